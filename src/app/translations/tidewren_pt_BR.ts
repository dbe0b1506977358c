<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Words</name>
    <message>
        <source>Enter Your Quarter</source>
        <translation>Digite seu período</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>The button that starts a run; the other sentences name it too.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>What a screen reader calls the entry for the term.</extracomment>
        <translation>Período</translation>
    </message>
    <message>
        <source>The term to collect, as your LMS names it (for example Fall 2024). Enter starts the collection.</source>
        <translation>O período a coletar, como o seu LMS o chama (por exemplo, Fall 2024). Enter inicia a coleta.</translation>
    </message>
    <message>
        <source>Collects the assignments of the term in the entry into assignments.csv.</source>
        <translation>Coleta as tarefas do período digitado em assignments.csv.</translation>
    </message>
    <message>
        <source>Which LMS Tidewren is for, and how far a run has come.</source>
        <translation>Para qual LMS o Tidewren é feito e até onde uma coleta chegou.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <source>A pink sky over waves, for decoration.</source>
        <translation>Um céu rosa sobre ondas, como decoração.</translation>
    </message>
    <message>
        <source>Tidewren logo</source>
        <translation>Logotipo do Tidewren</translation>
    </message>
    <message>
        <source>Two white waves on a red disc.</source>
        <translation>Duas ondas brancas sobre um disco vermelho.</translation>
    </message>
    <message>
        <source>For %1</source>
        <extracomment>The status line between runs. %1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in the Chrome window</source>
        <extracomment>%1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Entre em %1 na janela do Chrome</translation>
    </message>
    <message>
        <source>Reading course %1 of %2: %3</source>
        <extracomment>%1 and %2 count the term&apos;s courses, %3 is the course&apos;s name.</extracomment>
        <translation>Lendo o curso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Starting Chrome…</source>
        <translation>Iniciando o Chrome…</translation>
    </message>
    <message>
        <source>Writing assignments.csv</source>
        <translation>Gravando assignments.csv</translation>
    </message>
    <message>
        <source>Finished processing</source>
        <translation>Processamento concluído</translation>
    </message>
    <message>
        <source>Data collection finished. Please view &apos;assignments.csv&apos;.</source>
        <translation>A coleta de dados foi concluída. Consulte &apos;assignments.csv&apos;.</translation>
    </message>
    <message>
        <source>It is in this folder: %1</source>
        <extracomment>%1 is the folder assignments.csv was written in.</extracomment>
        <translation>Ele está nesta pasta: %1</translation>
    </message>
    <message>
        <source>Open assignments.csv</source>
        <extracomment>The completion box&apos;s button that opens the file in the program the system has for it.</extracomment>
        <translation>Abrir assignments.csv</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Open it from its folder with a spreadsheet program.</source>
        <extracomment>%1 is the whole path of assignments.csv.</extracomment>
        <translation>Nenhum programa deste computador abriu %1. Abra-o a partir da pasta dele com um programa de planilhas.</translation>
    </message>
    <message>
        <source>Collection stopped</source>
        <translation>Coleta interrompida</translation>
    </message>
    <message>
        <source>The collection stopped:</source>
        <extracomment>The error follows after an empty line, in English.</extracomment>
        <translation>A coleta parou:</translation>
    </message>
    <message>
        <source>Your earlier assignments.csv was left as it was.</source>
        <translation>Seu assignments.csv anterior ficou como estava.</translation>
    </message>
    <message>
        <source>The term is still in the entry.</source>
        <extracomment>After an error that says what to do and to press Submit again.</extracomment>
        <translation>O período continua no campo de entrada.</translation>
    </message>
    <message>
        <source>The term is still in the entry; press Submit to try again.</source>
        <translation>O período continua no campo de entrada; clique em Enviar para tentar de novo.</translation>
    </message>
    <message>
        <source>an error of unknown kind</source>
        <extracomment>Quoted as the error when a run failed in a way the program does not know.</extracomment>
        <translation>um erro de tipo desconhecido</translation>
    </message>
    <message>
        <source>Tidewren cannot start</source>
        <translation>O Tidewren não pode ser iniciado</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; in the folder &apos;%2&apos; is damaged and cannot be read (%3). Put back the pictures that came with Tidewren, then start it again.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>A imagem &apos;%1&apos; na pasta &apos;%2&apos; está danificada e não pode ser lida (%3). Coloque de volta as imagens que vieram com o Tidewren e inicie-o novamente.</translation>
    </message>
    <message>
        <source>Cannot load the picture &apos;%1&apos; from the folder &apos;%2&apos;: %3. Start Tidewren from the folder that holds its &apos;assets&apos; folder.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>Não é possível carregar a imagem &apos;%1&apos; da pasta &apos;%2&apos;: %3. Inicie o Tidewren a partir da pasta que contém a pasta &apos;assets&apos; dele.</translation>
    </message>
</context>
</TS>
