<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Words</name>
    <message>
        <source>Enter Your Quarter</source>
        <translation>Ingrese su trimestre</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>The button that starts a run; the other sentences name it too.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>What a screen reader calls the entry for the term.</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>The term to collect, as your LMS names it (for example Fall 2024). Enter starts the collection.</source>
        <translation>El periodo que se va a recopilar, tal como lo llama su LMS (por ejemplo, Fall 2024). Intro inicia la recopilación.</translation>
    </message>
    <message>
        <source>Collects the assignments of the term in the entry into assignments.csv.</source>
        <translation>Recopila las tareas del periodo escrito en assignments.csv.</translation>
    </message>
    <message>
        <source>Which LMS Tidewren is for, and how far a run has come.</source>
        <translation>Para qué LMS es Tidewren y hasta dónde ha llegado una recopilación.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>A pink sky over waves, for decoration.</source>
        <translation>Un cielo rosa sobre olas, como decoración.</translation>
    </message>
    <message>
        <source>Tidewren logo</source>
        <translation>Logotipo de Tidewren</translation>
    </message>
    <message>
        <source>Two white waves on a red disc.</source>
        <translation>Dos olas blancas sobre un disco rojo.</translation>
    </message>
    <message>
        <source>For %1</source>
        <extracomment>The status line between runs. %1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in the Chrome window</source>
        <extracomment>%1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Inicie sesión en %1 en la ventana de Chrome</translation>
    </message>
    <message>
        <source>Reading course %1 of %2: %3</source>
        <extracomment>%1 and %2 count the term&apos;s courses, %3 is the course&apos;s name.</extracomment>
        <translation>Leyendo el curso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Starting Chrome…</source>
        <translation>Iniciando Chrome…</translation>
    </message>
    <message>
        <source>Writing assignments.csv</source>
        <translation>Escribiendo assignments.csv</translation>
    </message>
    <message>
        <source>Finished processing</source>
        <translation>Procesamiento terminado</translation>
    </message>
    <message>
        <source>Data collection finished. Please view &apos;assignments.csv&apos;.</source>
        <translation>La recopilación de datos ha terminado. Consulte &apos;assignments.csv&apos;.</translation>
    </message>
    <message>
        <source>It is in this folder: %1</source>
        <extracomment>%1 is the folder assignments.csv was written in.</extracomment>
        <translation>Está en esta carpeta: %1</translation>
    </message>
    <message>
        <source>Open assignments.csv</source>
        <extracomment>The completion box&apos;s button that opens the file in the program the system has for it.</extracomment>
        <translation>Abrir assignments.csv</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Open it from its folder with a spreadsheet program.</source>
        <extracomment>%1 is the whole path of assignments.csv.</extracomment>
        <translation>Ningún programa de este equipo abrió %1. Ábralo desde su carpeta con un programa de hojas de cálculo.</translation>
    </message>
    <message>
        <source>Collection stopped</source>
        <translation>Recopilación detenida</translation>
    </message>
    <message>
        <source>The collection stopped:</source>
        <extracomment>The error follows after an empty line, in English.</extracomment>
        <translation>La recopilación se detuvo:</translation>
    </message>
    <message>
        <source>Your earlier assignments.csv was left as it was.</source>
        <translation>Su assignments.csv anterior quedó como estaba.</translation>
    </message>
    <message>
        <source>The term is still in the entry.</source>
        <extracomment>After an error that says what to do and to press Submit again.</extracomment>
        <translation>El periodo sigue en el campo de entrada.</translation>
    </message>
    <message>
        <source>The term is still in the entry; press Submit to try again.</source>
        <translation>El periodo sigue en el campo de entrada; pulse Enviar para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>an error of unknown kind</source>
        <extracomment>Quoted as the error when a run failed in a way the program does not know.</extracomment>
        <translation>un error de tipo desconocido</translation>
    </message>
    <message>
        <source>Tidewren cannot start</source>
        <translation>Tidewren no puede iniciarse</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; in the folder &apos;%2&apos; is damaged and cannot be read (%3). Put back the pictures that came with Tidewren, then start it again.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>La imagen &apos;%1&apos; de la carpeta &apos;%2&apos; está dañada y no se puede leer (%3). Vuelva a poner las imágenes que venían con Tidewren y luego inícielo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot load the picture &apos;%1&apos; from the folder &apos;%2&apos;: %3. Start Tidewren from the folder that holds its &apos;assets&apos; folder.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>No se puede cargar la imagen &apos;%1&apos; de la carpeta &apos;%2&apos;: %3. Inicie Tidewren desde la carpeta que contiene su carpeta &apos;assets&apos;.</translation>
    </message>
</context>
</TS>
