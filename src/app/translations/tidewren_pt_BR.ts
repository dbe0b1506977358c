<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Sentences</name>
    <message>
        <source>course %1</source>
        <extracomment>%1 is the course&apos;s title, in double quotes.</extracomment>
        <translation>curso %1</translation>
    </message>
    <message>
        <source>the %1 course of the term (its link has no title)</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>%1º curso do período (o link dele não tem título)</translation>
    </message>
    <message>
        <source>The %1 course of the term</source>
        <extracomment>How the completion box names a course whose title cannot be read. %1 is its place on the course list, as a number (English: 3rd).</extracomment>
        <translation>O %1º curso do período</translation>
    </message>
    <message>
        <source>assignment %1</source>
        <extracomment>%1 is the assignment&apos;s name, in double quotes.</extracomment>
        <translation>tarefa %1</translation>
    </message>
    <message>
        <source>the %1 assignment on the Assignments page</source>
        <extracomment>%1 is the row&apos;s place on the page, as a number (English: 3rd).</extracomment>
        <translation>%1ª tarefa da página Tarefas</translation>
    </message>
    <message>
        <source>opening the course list %1</source>
        <extracomment>%1 is the course list&apos;s address.</extracomment>
        <translation>ao abrir a lista de cursos %1</translation>
    </message>
    <message>
        <source>waiting for you to sign in in the browser window</source>
        <translation>ao aguardar que você entre na sua conta na janela do navegador</translation>
    </message>
    <message>
        <source>reading the All Courses list</source>
        <translation>ao ler a lista Todos os cursos</translation>
    </message>
    <message>
        <source>looking for the link of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>ao procurar o link do %1º curso do período</translation>
    </message>
    <message>
        <source>reading the title of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>ao ler o título do %1º curso do período</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ao abrir o %1</translation>
    </message>
    <message>
        <source>opening the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ao abrir a página Tarefas do %1</translation>
    </message>
    <message>
        <source>choosing every grading period on the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ao escolher todos os períodos de avaliação na página Tarefas do %1</translation>
    </message>
    <message>
        <source>reading the assignments of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ao ler as tarefas do %1</translation>
    </message>
    <message>
        <source>looking for the assignment lists of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ao procurar as listas de tarefas do %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <extracomment>%1 is an assignment on the page.</extracomment>
        <translation>ao ler a %1</translation>
    </message>
    <message>
        <source>looking for the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>ao procurar o link da %1</translation>
    </message>
    <message>
        <source>reading the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>ao ler o link da %1</translation>
    </message>
    <message>
        <source>looking for the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>ao procurar a data de entrega da %1</translation>
    </message>
    <message>
        <source>reading the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>ao ler a data de entrega da %1</translation>
    </message>
    <message>
        <source>the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>na data de entrega da %1</translation>
    </message>
    <message>
        <source>its Assignments page is hidden or empty</source>
        <translation>a página Tarefas dele está oculta ou vazia</translation>
    </message>
    <message>
        <source>its page kept changing while it was read; run Tidewren again</source>
        <translation>a página dele não parou de mudar enquanto era lida; execute o Tidewren novamente</translation>
    </message>
    <message>
        <source>its pages changed while Tidewren opened them; run Tidewren again</source>
        <translation>as páginas dele mudaram enquanto o Tidewren as abria; execute o Tidewren novamente</translation>
    </message>
    <message>
        <source>it has no link on your course list (it is not published yet, or closed to students)</source>
        <translation>ele não tem link na sua lista de cursos (ainda não foi publicado ou está fechado para os alunos)</translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s, so it was not read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>a página Tarefas dele não terminou de carregar em %1 s, por isso ele não foi lido</translation>
    </message>
    <message>
        <source>its Assignments page showed none of its assignments within %1 s, so none was read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>a página Tarefas dele não mostrou nenhuma das tarefas em %1 s, por isso nenhuma foi lida</translation>
    </message>
    <message numerus="yes">
        <source>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</source>
        <extracomment>%1 is how many assignments the page did not show, %n how many the LMS lists for the course, %2 a number of seconds.</extracomment>
        <translation>
            <numerusform>a página Tarefas dele não mostrou em %2 s %1 de %n tarefa que o LMS lista para ele; as linhas mostradas foram mantidas</numerusform>
            <numerusform>a página Tarefas dele não mostrou em %2 s %1 das %n tarefas que o LMS lista para ele; as linhas mostradas foram mantidas</numerusform>
        </translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>a página Tarefas dele não terminou de carregar em %1 s; as linhas dele estão como a página as mostrou</translation>
    </message>
    <message>
        <source>its Assignments page did not show all of its assignments within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>a página Tarefas dele não mostrou todas as tarefas em %1 s; as linhas dele estão como a página as mostrou</translation>
    </message>
    <message>
        <source>its grades did not arrive within %1 s; the Points shown may be the points possible</source>
        <extracomment>%1 is a number of seconds. Points is the name of a column of assignments.csv.</extracomment>
        <translation>as notas dele não chegaram em %1 s; os valores de Points mostrados podem ser os pontos possíveis</translation>
    </message>
    <message numerus="yes">
        <source>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</source>
        <extracomment>%n is a number of assignments.</extracomment>
        <translation>
            <numerusform>%n das tarefas dele está oculta pelos próprios filtros da página, por isso não foi lida</numerusform>
            <numerusform>%n das tarefas dele estão ocultas pelos próprios filtros da página, por isso não foram lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</source>
        <extracomment>%1 says why, %n is a number of assignments. Days Left is the name of a column of assignments.csv.</extracomment>
        <translation>
            <numerusform>não foi possível ler as datas de entrega dele (%1), por isso Days Left está vazio em %n das tarefas dele</numerusform>
            <numerusform>não foi possível ler as datas de entrega dele (%1), por isso Days Left está vazio em %n das tarefas dele</numerusform>
        </translation>
    </message>
    <message>
        <source>Your course list shows no course, so there is nothing to collect. Check that you signed in with your student account.</source>
        <translation>Sua lista de cursos não mostra nenhum curso, então não há nada a coletar. Verifique se você entrou com a sua conta de aluno.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed.</extracomment>
        <translation>Nenhum curso da sua lista de cursos contém &apos;%1&apos;. Digite o período como está escrito lá; maiúsculas e minúsculas fazem diferença.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Terms shown there: %2. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed, %2 the terms the course list shows, listed.</extracomment>
        <translation>Nenhum curso da sua lista de cursos contém &apos;%1&apos;. Períodos mostrados lá: %2. Digite o período como está escrito lá; maiúsculas e minúsculas fazem diferença.</translation>
    </message>
    <message>
        <source>The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS&apos;s.</source>
        <extracomment>%1 is the LMS&apos;s address.</extracomment>
        <translation>Não foi possível acessar o LMS em %1: o Chrome mostra a própria página de erro em vez da página do LMS.</translation>
    </message>
    <message>
        <source>Check your internet connection and that %1 opens in Chrome, then press Submit again.</source>
        <extracomment>%1 is the LMS&apos;s address, or another site&apos;s (https://host).</extracomment>
        <translation>Verifique sua conexão com a internet e se %1 abre no Chrome; depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>(Detail: %1)</source>
        <extracomment>Ends the text that the LMS could not be reached: %1 is what the walk saw when it found Chrome&apos;s error page (one of the sentences that follow).</extracomment>
        <translation>(Detalhe: %1)</translation>
    </message>
    <message>
        <source>the Assignments page of %1 has no assignment list</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>a página Tarefas do %1 não tem lista de tarefas</translation>
    </message>
    <message>
        <source>the Assignments page of %1 did not finish loading</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>a página Tarefas do %1 não terminou de carregar</translation>
    </message>
    <message>
        <source>%1 (%2) has a blank points line (line %3 of its text)</source>
        <extracomment>%1 is an assignment, %2 its place on the page, %3 a line number.</extracomment>
        <translation>a %1 (%2) tem uma linha de pontos em branco (linha %3 do texto dela)</translation>
    </message>
    <message>
        <source>%1 has no link whose text is its name</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>a %1 não tem nenhum link cujo texto seja o nome dela</translation>
    </message>
    <message>
        <source>cannot read due date %1: %2</source>
        <extracomment>%1 is the due text the page shows, in double quotes; %2 why it cannot be read.</extracomment>
        <translation>não é possível ler a data de entrega %1: %2</translation>
    </message>
    <message>
        <source>expected a month and a day such as &quot;Jan 10&quot;</source>
        <extracomment>An English due text that is not a date; the example stays in English.</extracomment>
        <translation>esperava-se um mês e um dia, como &quot;Jan 10&quot;</translation>
    </message>
    <message>
        <source>that day does not exist in the calendar</source>
        <translation>esse dia não existe no calendário</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments does not hold it</source>
        <translation>a lista de tarefas do curso no próprio LMS não contém a tarefa</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments gives it no date</source>
        <translation>a lista de tarefas do curso no próprio LMS não dá nenhuma data para a tarefa</translation>
    </message>
    <message>
        <source>the page did not answer Tidewren&apos;s question for the due dates</source>
        <translation>a página não respondeu à consulta do Tidewren pelas datas de entrega</translation>
    </message>
    <message>
        <source>the page&apos;s script failed: %1</source>
        <extracomment>%1 is the script&apos;s error, in the browser&apos;s words.</extracomment>
        <translation>o script da página falhou: %1</translation>
    </message>
    <message>
        <source>the page&apos;s script answered something Tidewren does not understand</source>
        <translation>o script da página respondeu algo que o Tidewren não entende</translation>
    </message>
    <message>
        <source>the page is not a course&apos;s</source>
        <translation>a página não é de um curso</translation>
    </message>
    <message>
        <source>the page does not say the student&apos;s time zone</source>
        <translation>a página não informa o fuso horário do aluno</translation>
    </message>
    <message>
        <source>the browser does not know the time zone %1</source>
        <extracomment>%1 is a time zone&apos;s name (Europe/Berlin), or the next sentence.</extracomment>
        <translation>o navegador não conhece o fuso horário %1</translation>
    </message>
    <message>
        <source>it names</source>
        <extracomment>Stands for a time zone&apos;s name the page did not give.</extracomment>
        <translation>indicado pela página</translation>
    </message>
    <message>
        <source>the LMS&apos;s list</source>
        <extracomment>Stands for the address of the LMS&apos;s list where the page did not give it.</extracomment>
        <translation>a lista do LMS</translation>
    </message>
    <message>
        <source>the LMS answered %1 to %2</source>
        <extracomment>%1 is an HTTP status (404), %2 an address on the LMS.</extracomment>
        <translation>o LMS respondeu %1 para %2</translation>
    </message>
    <message>
        <source>the LMS asked Tidewren to slow down; wait a few minutes, then run Tidewren again</source>
        <translation>o LMS pediu ao Tidewren que fosse mais devagar; espere alguns minutos e execute o Tidewren de novo</translation>
    </message>
    <message>
        <source>the LMS&apos;s answer to %1 is not a JSON list</source>
        <extracomment>%1 is an address on the LMS.</extracomment>
        <translation>a resposta do LMS para %1 não é uma lista JSON</translation>
    </message>
    <message>
        <source>the LMS&apos;s list at %1 has more than %2 pages</source>
        <extracomment>%1 is an address on the LMS, %2 a number of pages.</extracomment>
        <translation>a resposta do LMS para %1 tem mais de %2 páginas</translation>
    </message>
    <message>
        <source>the LMS&apos;s next page of %1 is on another site (%2)</source>
        <extracomment>%1 is an address on the LMS, %2 another site&apos;s address.</extracomment>
        <translation>a próxima página da resposta do LMS para %1 está em outro site (%2)</translation>
    </message>
    <message>
        <source>the LMS did not send its list of due dates within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>o LMS não enviou a lista de datas de entrega em %1 s</translation>
    </message>
    <message>
        <source>%1, and %2 to %3</source>
        <extracomment>%1 is a first failure, %2 an HTTP status (404), %3 an address on the LMS.</extracomment>
        <translation>%1, e %2 para %3</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 and %2 are two failures.</extracomment>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>without a reason</source>
        <extracomment>Stands for the reason of a script&apos;s failure where the page gave none.</extracomment>
        <translation>sem motivo informado</translation>
    </message>
    <message>
        <source>the LMS wrote a due date as %1, which is not a date and time with its time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>o LMS escreveu uma data de entrega como %1, que não é uma data e hora com fuso horário</translation>
    </message>
    <message>
        <source>the browser could not place the due date %1 in the student&apos;s time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>o navegador não conseguiu converter a data de entrega %1 para o fuso horário do aluno</translation>
    </message>
    <message>
        <source>the LMS wrote a due date that is not a text</source>
        <translation>o LMS escreveu uma data de entrega que não é um texto</translation>
    </message>
    <message>
        <source>could not write %1 in %2: %3</source>
        <extracomment>%1 is the file&apos;s name (assignments.csv), %2 its folder, %3 why.</extracomment>
        <translation>não foi possível gravar %1 em %2: %3</translation>
    </message>
    <message>
        <source>there is a folder of that name there.</source>
        <translation>já existe uma pasta com esse nome lá.</translation>
    </message>
    <message>
        <source>Rename or move that folder, then press Submit again</source>
        <translation>Renomeie ou mova essa pasta e depois clique em Enviar novamente</translation>
    </message>
    <message>
        <source>access was denied.</source>
        <translation>o acesso foi negado.</translation>
    </message>
    <message>
        <source>If the file is open in another program, such as a spreadsheet, close it; otherwise run the tool from a folder you may write to. Then press Submit again</source>
        <translation>Se o arquivo estiver aberto em outro programa, como uma planilha, feche-o; caso contrário, execute a ferramenta a partir de uma pasta em que você possa gravar. Depois, clique em Enviar novamente</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>o disco está cheio.</translation>
    </message>
    <message>
        <source>Free some space and press Submit again</source>
        <translation>Libere algum espaço e clique em Enviar novamente</translation>
    </message>
    <message>
        <source>the folder is on a read-only disk. Run the tool from another folder</source>
        <translation>a pasta está em um disco somente leitura. Execute a ferramenta a partir de outra pasta</translation>
    </message>
    <message>
        <source>it is a link to a file elsewhere, and the folder takes no new file to put in its place.</source>
        <translation>é um link para um arquivo em outro lugar, e a pasta não aceita nenhum arquivo novo para ficar no lugar dele.</translation>
    </message>
    <message>
        <source>Replace the link with a copy of the file, or run the tool from a folder you may write to, then press Submit again</source>
        <translation>Substitua o link por uma cópia do arquivo ou execute a ferramenta a partir de uma pasta em que você possa gravar e depois clique em Enviar novamente</translation>
    </message>
    <message>
        <source>another Tidewren is writing its files there.</source>
        <translation>outro Tidewren está gravando os arquivos dele lá.</translation>
    </message>
    <message>
        <source>Wait until it has finished, then press Submit again</source>
        <translation>Aguarde até que ele termine e depois clique em Enviar novamente</translation>
    </message>
    <message>
        <source>%1 is no longer the earlier one, and Tidewren could not put the earlier one back: %2</source>
        <extracomment>After a file could not be written: %1 is a file the run had written or begun to write (assignments.csv), %2 why the earlier file could not be put back.</extracomment>
        <translation>%1 não é mais o arquivo anterior, e o Tidewren não conseguiu restaurar o anterior: %2</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with. What to do follows the colon.</extracomment>
        <translation>O ChromeDriver e o Chrome têm versões principais diferentes: este ChromeDriver funciona apenas com o Chrome %1. Os dois precisam ter a mesma versão principal:</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1, but Chrome is %2. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with, %2 the installed Chrome&apos;s. What to do follows the colon.</extracomment>
        <translation>O ChromeDriver e o Chrome têm versões principais diferentes: este ChromeDriver funciona apenas com o Chrome %1, mas o Chrome instalado é o %2. Os dois precisam ter a mesma versão principal:</translation>
    </message>
    <message>
        <source>update them together (on Debian: %1), then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is a command to type.</extracomment>
        <translation>atualize os dois juntos (no Debian: %1); depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>put the %1 of your Chrome&apos;s major version on PATH, or take the other one off PATH so that Tidewren gets the right one itself, then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is the driver&apos;s file name.</extracomment>
        <translation>coloque no PATH o %1 da versão principal do seu Chrome ou tire o outro do PATH para que o próprio Tidewren obtenha o correto; depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>Chrome was not found.</source>
        <translation>O Chrome não foi encontrado.</translation>
    </message>
    <message>
        <source>Install Chromium (on Debian: %1), then press Submit again.</source>
        <extracomment>%1 is a command to type.</extracomment>
        <translation>Instale o Chromium (no Debian: %1); depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>Install Google Chrome, then press Submit again.</source>
        <translation>Instale o Google Chrome; depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>Chrome could not start.</source>
        <translation>Não foi possível iniciar o Chrome.</translation>
    </message>
    <message>
        <source>Chrome could not start. %1</source>
        <extracomment>%1 is what is known of why, in a sentence or two.</extracomment>
        <translation>Não foi possível iniciar o Chrome. %1</translation>
    </message>
    <message>
        <source>Check that Chrome opens by itself on this computer, then press Submit again.</source>
        <translation>Verifique se o Chrome abre neste computador quando você o inicia por conta própria; depois, clique em Enviar novamente.</translation>
    </message>
    <message>
        <source>There is no display to show Chrome&apos;s window on (DISPLAY is not set): run Tidewren in a desktop session.</source>
        <translation>Não há nenhuma tela para mostrar a janela do Chrome (a variável DISPLAY não está definida): execute o Tidewren em uma sessão de área de trabalho.</translation>
    </message>
    <message>
        <source>The temporary folder %1 has too long a path for Chrome&apos;s lock file: set TMPDIR to a shorter folder.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>A pasta temporária %1 tem um caminho longo demais para o arquivo de bloqueio do Chrome: defina TMPDIR como uma pasta de caminho mais curto.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences, one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>What ChromeDriver reported when the browser went away, in brackets after the sentence.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>the site at %1 did not answer for %2 (%3 had still not loaded).</source>
        <extracomment>%1 is the site (https://host), %2 how long it was waited for (&quot;5 minutes&quot;), %3 the page&apos;s address.</extracomment>
        <translation>o site em %1 não respondeu por %2 (a página %3 ainda não tinha carregado).</translation>
    </message>
    <message>
        <source>the site did not answer for %1 (the page that the click opened had still not loaded).</source>
        <extracomment>%1 is how long it was waited for (&quot;5 minutes&quot;).</extracomment>
        <translation>o site não respondeu por %1 (a página aberta pelo clique ainda não tinha carregado).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached: %2 (Chrome says %3).</source>
        <extracomment>%1 is the site (https://host), %2 why, a clause with &quot;it&quot; for the site (&quot;it did not answer&quot;), %3 Chrome&apos;s code for the failure.</extracomment>
        <translation>não foi possível acessar o site em %1: %2 (o Chrome informa %3).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached (Chrome says %2).</source>
        <extracomment>%1 is the site (https://host), %2 Chrome&apos;s code for the failure.</extracomment>
        <translation>não foi possível acessar o site em %1 (o Chrome informa %2).</translation>
    </message>
    <message>
        <source>it refused the connection; it may be down</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>ele recusou a conexão; talvez esteja fora do ar</translation>
    </message>
    <message>
        <source>its name could not be looked up</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>não foi possível resolver o nome dele</translation>
    </message>
    <message>
        <source>this computer is not connected to the internet</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>este computador não está conectado à internet</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>ele não respondeu</translation>
    </message>
    <message>
        <source>it cannot be reached from this network</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>ele não pode ser acessado a partir desta rede</translation>
    </message>
    <message>
        <source>the network changed while Chrome was connecting</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>a rede mudou enquanto o Chrome se conectava</translation>
    </message>
    <message>
        <source>the connection to it was cut off</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>a conexão com ele foi interrompida</translation>
    </message>
    <message>
        <source>the proxy server could not connect to it</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>o servidor proxy não conseguiu se conectar a ele</translation>
    </message>
    <message>
        <source>the proxy server does not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>o servidor proxy não responde</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>o certificado dele não é confiável</translation>
    </message>
    <message>
        <source>the secure connection to it failed</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>a conexão segura com ele falhou</translation>
    </message>
    <message>
        <source>Check your internet connection, then press Submit again.</source>
        <translation>Verifique sua conexão com a internet; depois, clique em Enviar novamente.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the browser window was closed or Chrome stopped;</source>
        <translation>a janela do navegador foi fechada ou o Chrome parou;</translation>
    </message>
    <message>
        <source>press Submit to start the run again</source>
        <extracomment>Follows &quot;the browser window was closed or Chrome stopped;&quot;.</extracomment>
        <translation>clique em Enviar para iniciar a coleta novamente</translation>
    </message>
    <message>
        <source>the browser session has ended</source>
        <translation>a sessão do navegador terminou</translation>
    </message>
    <message>
        <source>the browser has no address any more</source>
        <translation>o navegador não tem mais um endereço</translation>
    </message>
    <message>
        <source>ChromeDriver: %1</source>
        <extracomment>%1 is what ChromeDriver said, mostly in its own words (English).</extracomment>
        <translation>ChromeDriver: %1</translation>
    </message>
    <message>
        <source>ChromeDriver does not answer (%1)</source>
        <extracomment>%1 is the reason, as the network library gives it (English).</extracomment>
        <translation>o ChromeDriver não responde (%1)</translation>
    </message>
    <message>
        <source>ChromeDriver gave an answer to %1 that this program cannot read (%2); check that chromedriver is a W3C driver</source>
        <extracomment>%1 is the command sent (&quot;GET /session/.../url&quot;), %2 what is wrong with the answer (English).</extracomment>
        <translation>o ChromeDriver deu uma resposta a %1 que este programa não consegue ler (%2); verifique se o chromedriver é um driver W3C</translation>
    </message>
    <message>
        <source>cannot create a temporary folder for Chrome in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar uma pasta temporária para o Chrome em %1: %2</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>a coleta foi interrompida</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, but the list of ChromeDriver downloads could not be used: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 what was wrong with the list.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1, mas não foi possível usar a lista de downloads do ChromeDriver: %2.</translation>
    </message>
    <message>
        <source>Press Submit again later; if this keeps happening, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Clique em Enviar novamente mais tarde; se isso continuar acontecendo, coloque o %1 %2 no PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and did not download it: %2. Instead, put %3 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why, %3 the driver&apos;s file name.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1 e não o baixou: %2. Em vez disso, coloque o %3 %1 no PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2. A network that inspects HTTPS traffic, as some school and company networks do, can cause this.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1 e não conseguiu baixá-lo: %2. Uma rede que inspeciona o tráfego HTTPS, como fazem algumas redes de escolas e empresas, pode causar isso.</translation>
    </message>
    <message>
        <source>On another network press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Em outra rede, clique em Enviar novamente ou coloque o %1 %2 no PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1 e não conseguiu baixá-lo: %2.</translation>
    </message>
    <message>
        <source>Connect to the internet and press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Conecte-se à internet e clique em Enviar novamente, ou coloque o %1 %2 no PATH.</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form (it nests deeper than any real one)</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>a lista de versões do Chrome for Testing não está no formato esperado (ela tem mais níveis aninhados do que qualquer lista real)</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>a lista de versões do Chrome for Testing não está no formato esperado</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of builds is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>a lista de builds do Chrome for Testing não está no formato esperado</translation>
    </message>
    <message>
        <source>the address %1 is not an https address</source>
        <extracomment>Why a download was refused; %1 is an address.</extracomment>
        <translation>o endereço %1 não é um endereço https</translation>
    </message>
    <message>
        <source>the address %1 is on %2, and Tidewren downloads ChromeDriver only from %3</source>
        <extracomment>Why a download was refused; %1 is an address, %2 its host, %3 the hosts Tidewren downloads from, listed.</extracomment>
        <translation>o endereço %1 está em %2, e o Tidewren só baixa o ChromeDriver de %3</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 seconds</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds.</extracomment>
        <translation>nenhuma resposta de %1 em %2 segundos</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (nothing in %2 seconds, where at least %3 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds, %3 a number of kilobytes.</extracomment>
        <translation>o download de %1 foi lento demais (nada em %2 segundos, quando são necessários pelo menos %3 KB por segundo)</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (%2 bytes in %3 seconds, where at least %4 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of bytes, %3 a number of seconds, %4 a number of kilobytes.</extracomment>
        <translation>o download de %1 foi lento demais (%2 bytes em %3 segundos, quando são necessários pelo menos %4 KB por segundo)</translation>
    </message>
    <message>
        <source>%1 redirected the download to the unencrypted address %2, which Tidewren refuses</source>
        <extracomment>Why a download was refused; %1 is a host, %2 an address starting with http://.</extracomment>
        <translation>%1 redirecionou o download para o endereço não criptografado %2, que o Tidewren recusa</translation>
    </message>
    <message>
        <source>%1 sent the download round in a loop of redirects (%2 again)</source>
        <extracomment>Why a download failed; %1 is a host, %2 an address.</extracomment>
        <translation>%1 mandou o download para um ciclo de redirecionamentos (%2 de novo)</translation>
    </message>
    <message>
        <source>%1 redirected the download: %2</source>
        <extracomment>Why a download was refused; %1 is a host, %2 why the address it sent the download to is refused (one of the sentences above).</extracomment>
        <translation>%1 redirecionou o download: %2</translation>
    </message>
    <message>
        <source>%1 redirected the download more than %2 times</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number.</extracomment>
        <translation>%1 redirecionou o download mais de %2 vezes</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 for %3</source>
        <extracomment>Why a download failed; %1 is a host, %2 its HTTP status with the server&apos;s own words for it (&quot;404 Not Found&quot;), %3 an address.</extracomment>
        <translation>%1 respondeu HTTP %2 para %3</translation>
    </message>
    <message>
        <source>%1 is larger than expected (over %2 MB)</source>
        <extracomment>Why a download failed; %1 is an address, %2 a number of megabytes.</extracomment>
        <translation>%1 é maior do que o esperado (mais de %2 MB)</translation>
    </message>
    <message>
        <source>the certificate of %1 was not trusted (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 what the network library found wrong with its certificate (English).</extracomment>
        <translation>o certificado de %1 não foi considerado confiável (%2)</translation>
    </message>
    <message>
        <source>the download from %1 broke off (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 the network library&apos;s reason (English).</extracomment>
        <translation>o download de %1 foi interrompido (%2)</translation>
    </message>
    <message>
        <source>the zip is damaged (%1)</source>
        <extracomment>Why a downloaded zip failed its check; %1 is the unpacking library&apos;s reason (English).</extracomment>
        <translation>o zip está danificado (%1)</translation>
    </message>
    <message>
        <source>the zip is damaged (unreadable)</source>
        <extracomment>Why a downloaded zip failed its check.</extracomment>
        <translation>o zip está danificado (ilegível)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 in the zip is implausibly large</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>%1 no zip é grande demais para ser plausível</translation>
    </message>
    <message>
        <source>the zip holds no %1</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>o zip não contém %1</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 (%2), but the ChromeDriver downloads (Chrome for Testing) list none for %3 yet; they usually follow a new Chrome within days.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 its whole version, %3 the system&apos;s name in the downloads&apos; list (&quot;linux64&quot;).</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1 (%2), mas os downloads do ChromeDriver (Chrome for Testing) ainda não oferecem nenhum para %3; eles costumam sair poucos dias depois de um novo Chrome.</translation>
    </message>
    <message>
        <source>Press Submit again later, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Clique em Enviar novamente mais tarde ou coloque o %1 %2 no PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, and none is published for this system (%2, %3). Install ChromeDriver %1 and put it on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version; %2 and %3 name this system and its processor.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1, e nenhum é publicado para este sistema (%2, %3). Instale o ChromeDriver %1 e coloque-o no PATH.</translation>
    </message>
    <message>
        <source>Tidewren downloaded ChromeDriver %1 for your Chrome %2, but the download failed its check: %3. Nothing of it was kept.</source>
        <extracomment>%1 is the driver&apos;s version, %2 Chrome&apos;s major version, %3 what was wrong.</extracomment>
        <translation>O Tidewren baixou o ChromeDriver %1 para o seu Chrome %2, mas o download não passou na verificação: %3. Nada dele foi mantido.</translation>
    </message>
    <message>
        <source>Press Submit again; if this happens again, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Clique em Enviar novamente; se isso acontecer de novo, coloque o %1 %2 no PATH.</translation>
    </message>
    <message>
        <source>the driver in it did not answer when asked its version (%1) within %2 seconds</source>
        <extracomment>Why a downloaded driver failed its check. %1 is a command, %2 a number of seconds.</extracomment>
        <translation>o driver contido nele não respondeu em %2 segundos quando sua versão foi consultada (%1)</translation>
    </message>
    <message>
        <source>the driver in it reports version %1</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>o driver contido nele informa a versão %1</translation>
    </message>
    <message>
        <source>the driver in it does not run on this system</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>o driver contido nele não funciona neste sistema</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not keep it in %2: %3. Check that this folder can be written, or put %4 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 a folder, %3 why, %4 the driver&apos;s file name.</extracomment>
        <translation>O Tidewren precisa do ChromeDriver %1 para o seu Chrome %1 e não conseguiu guardá-lo em %2: %3. Verifique se é possível gravar nessa pasta ou coloque o %4 %1 no PATH.</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <extracomment>Why a driver could not be kept in a folder.</extracomment>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>a damaged %1 cannot be replaced</source>
        <extracomment>Why a driver could not be kept in a folder; %1 is a folder.</extracomment>
        <translation>não é possível substituir a pasta danificada %1</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome (%1) is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %2 that matches it on PATH.</source>
        <extracomment>%1 is the Chrome program&apos;s file, %2 the driver&apos;s file name.</extracomment>
        <translation>O Tidewren não consegue saber qual é a versão do seu Chrome (%1), por isso não pode escolher um ChromeDriver para ele. Verifique se o Chrome inicia ou coloque no PATH o %2 correspondente a ele.</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %1 that matches it on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name.</extracomment>
        <translation>O Tidewren não consegue saber qual é a versão do seu Chrome, por isso não pode escolher um ChromeDriver para ele. Verifique se o Chrome inicia ou coloque no PATH o %1 correspondente a ele.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) was gone when Tidewren started it; antivirus software may have removed it.</source>
        <extracomment>%1 is the driver&apos;s file.</extracomment>
        <translation>O ChromeDriver (%1) tinha sumido quando o Tidewren foi iniciá-lo; talvez um antivírus o tenha removido.</translation>
    </message>
    <message>
        <source>Press Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.</source>
        <translation>Clique em Enviar novamente: o Tidewren então procura o ChromeDriver de novo e o baixa, se for preciso.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) could not be started: %2. Check that it is executable and built for this system.</source>
        <extracomment>%1 is the driver&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível iniciar o ChromeDriver (%1): %2. Verifique se ele é executável e feito para este sistema.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) stopped before it was ready. %2</source>
        <extracomment>%1 is the driver&apos;s file, %2 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>O ChromeDriver (%1) parou antes de ficar pronto. %2</translation>
    </message>
    <message>
        <source>ChromeDriver stopped before it was ready. %1</source>
        <extracomment>%1 is what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>O ChromeDriver parou antes de ficar pronto. %1</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) did not report its port within %2 seconds. %3</source>
        <extracomment>%1 is the driver&apos;s file, %2 a number of seconds, %3 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>O ChromeDriver (%1) não informou a porta dele em %2 segundos. %3</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <extracomment>Of ChromeDriver.</extracomment>
        <translation>Ele não produziu nenhuma saída.</translation>
    </message>
    <message>
        <source>Its output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed, in its own words.</extracomment>
        <translation>Saída dele: %1</translation>
    </message>
    <message>
        <source>Its error output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed as errors, in its own words.</extracomment>
        <translation>Saída de erro dele: %1</translation>
    </message>
    <message>
        <source>Its output: %1
Its error output: %2</source>
        <extracomment>Of ChromeDriver; %1 and %2 are the ends of what it printed, then of what it printed as errors.</extracomment>
        <translation>Saída dele: %1
Saída de erro dele: %2</translation>
    </message>
    <message>
        <source>ChromeDriver did not become ready within %1 seconds;</source>
        <extracomment>%1 is a number of seconds. What to do follows the semicolon.</extracomment>
        <translation>O ChromeDriver não ficou pronto em %1 segundos;</translation>
    </message>
    <message>
        <source>close other Chrome windows it may be driving and press Submit again</source>
        <extracomment>Follows &quot;ChromeDriver did not become ready within %1 seconds;&quot;.</extracomment>
        <translation>feche outras janelas do Chrome que ele possa estar controlando e clique em Enviar novamente</translation>
    </message>
    <message>
        <source>cannot make a pipe to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível criar um pipe para vigiar o ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot start a process to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível iniciar um processo para vigiar o ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot make a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason. A job object is what Windows calls a group of processes that end together.</extracomment>
        <translation>não é possível criar um objeto de trabalho para o ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot set up a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível configurar um objeto de trabalho para o ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot open ChromeDriver&apos;s process: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível abrir o processo do ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot tie ChromeDriver to Tidewren&apos;s life (job object): %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível vincular o ChromeDriver ao tempo de vida do Tidewren (objeto de trabalho): %1</translation>
    </message>
    <message>
        <source>An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what it left: %1. Such a folder holds a signed-in browser profile: close any Chrome window that Tidewren opened, then delete the folder.</source>
        <extracomment>%1 is the list of folders, each as &quot;folder (why)&quot;.</extracomment>
        <translation>Uma execução anterior do Tidewren terminou sem fazer a limpeza, e o Tidewren não conseguiu remover o que ela deixou: %1. Uma pasta assim contém um perfil de navegador conectado à sua conta: feche todas as janelas do Chrome que o Tidewren abriu e depois exclua a pasta.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Where something failed, then what failed there: %1 is a place (&quot;opening course &quot;Biology&quot;&quot;) or a host, %2 what failed (for a host, the network library&apos;s words, English).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason why it could not be removed.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (a Chrome that used it would not end)</source>
        <extracomment>%1 is a folder that could not be removed.</extracomment>
        <translation>%1 (um Chrome que a usava não foi encerrado)</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list gives its assignment %1 the address of another, %2, so Tidewren trusts neither its due date nor its status</source>
        <extracomment>%1 is an assignment&apos;s number in the LMS, %2 the address of another assignment, each in double quotes.</extracomment>
        <translation>a própria lista do LMS dá à tarefa %1 o endereço de outra, %2, então o Tidewren não confia nem na data de entrega nem no status dela</translation>
    </message>
    <message>
        <source>the LMS&apos;s record of its assignments could not be read (%1), so its rows keep what its page shows, without a Status and without a calendar event</source>
        <extracomment>%1 says why. Status is the name of a column of assignments.csv.</extracomment>
        <translation>o registro do LMS das tarefas dele não pôde ser lido (%1), então as linhas dele mantêm o que a página mostra, sem Status e sem evento no calendário</translation>
    </message>
    <message>
        <source>Since the last run:</source>
        <extracomment>Above the lines that count what changed since the earlier assignments.csv.</extracomment>
        <translation>Desde a última execução:</translation>
    </message>
    <message numerus="yes">
        <source>%n new assignments</source>
        <extracomment>%n is a number of assignments that were not in the earlier file.</extracomment>
        <translation>
            <numerusform>%n tarefa nova</numerusform>
            <numerusform>%n tarefas novas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments with a new due date</source>
        <extracomment>%n is a number of assignments whose due date the LMS now gives another.</extracomment>
        <translation>
            <numerusform>%n tarefa com nova data de entrega</numerusform>
            <numerusform>%n tarefas com nova data de entrega</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments graded, or now missing, late or excused</source>
        <extracomment>%n is a number of assignments whose Status (a column of assignments.csv) is now Graded, Missing, Late or Excused.</extracomment>
        <translation>
            <numerusform>%n tarefa avaliada, ou agora pendente, atrasada ou dispensada</numerusform>
            <numerusform>%n tarefas avaliadas, ou agora pendentes, atrasadas ou dispensadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments no longer listed</source>
        <extracomment>%n is a number of assignments of the earlier file that the LMS no longer lists.</extracomment>
        <translation>
            <numerusform>%n tarefa que não aparece mais</numerusform>
            <numerusform>%n tarefas que não aparecem mais</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrome stopped answering;</source>
        <translation>o Chrome parou de responder;</translation>
    </message>
    <message>
        <source>close every Chrome window, or end Chrome in the Task Manager, then press Submit to start the run again</source>
        <extracomment>Follows &quot;Chrome stopped answering;&quot;.</extracomment>
        <translation>feche todas as janelas do Chrome, ou encerre o Chrome no Gerenciador de Tarefas, e clique em Enviar para iniciar a coleta novamente</translation>
    </message>
    <message>
        <source>The Chrome profile that keeps you signed in (%1) is in use by another Tidewren run or by the Chrome window it opened.</source>
        <extracomment>%1 is the folder of the kept profile.</extracomment>
        <translation>O perfil do Chrome que mantém você conectado (%1) está em uso por outra execução do Tidewren ou pela janela do Chrome que ela abriu.</translation>
    </message>
    <message>
        <source>Close the other Tidewren window and the Chrome window it opened, then press Submit again.</source>
        <translation>Feche a outra janela do Tidewren e a janela do Chrome que ela abriu e pressione Enviar novamente.</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the Chrome profile that keeps you signed in: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar a pasta %1 para o perfil do Chrome que mantém você conectado: %2</translation>
    </message>
    <message>
        <source>cannot move the Chrome profile %1, which Chrome cannot open, to %2: %3</source>
        <extracomment>%1 is the folder of the profile, %2 where it was to go, %3 the system&apos;s reason.</extracomment>
        <translation>não é possível mover o perfil do Chrome %1, que o Chrome não consegue abrir, para %2: %3</translation>
    </message>
    <message>
        <source>Chrome could not open the profile that kept you signed in, so Tidewren moved it to %1 and started Chrome on a new one: sign in once more. You may delete the old folder.</source>
        <extracomment>%1 is the folder the old profile was moved to.</extracomment>
        <translation>O Chrome não conseguiu abrir o perfil que mantinha você conectado, então o Tidewren o moveu para %1 e iniciou o Chrome com um novo: entre mais uma vez. Você pode excluir a pasta antiga.</translation>
    </message>
    <message>
        <source>Tidewren could not delete the Chrome profile that kept you signed in (%1: %2). To sign out, delete that folder yourself.</source>
        <extracomment>%1 is the folder of the kept profile, %2 why it could not be deleted.</extracomment>
        <translation>O Tidewren não conseguiu excluir o perfil do Chrome que mantinha você conectado (%1: %2). Para sair, exclua essa pasta você mesmo.</translation>
    </message>
    <message>
        <source>another Tidewren run or its Chrome window uses it</source>
        <extracomment>Why the kept profile could not be deleted.</extracomment>
        <translation>outra execução do Tidewren ou a janela do Chrome dela o está usando</translation>
    </message>
</context>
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
        <source>The term to collect, as your LMS names it (for example Fall 2026). Enter starts the collection.</source>
        <translation>O período a coletar, como o seu LMS o chama (por exemplo, Fall 2026). Enter inicia a coleta.</translation>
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
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the completion box: %1 is a course, %2 why it was not read whole.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Assignments without a due time, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those without a due date and time that the calendar file (assignments.ics) could hold.</extracomment>
        <translation>Tarefas sem horário de entrega, só em assignments.csv e não em assignments.ics: %1</translation>
    </message>
    <message>
        <source>Open in calendar</source>
        <extracomment>The completion box&apos;s button that opens assignments.ics, the assignments&apos; due dates as calendar events, in the calendar program the system has.</extracomment>
        <translation>Abrir no calendário</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Import it into your calendar (Google Calendar, Outlook, Apple Calendar) from its folder.</source>
        <extracomment>%1 is the whole path of assignments.ics, the assignments&apos; due dates as calendar events.</extracomment>
        <translation>Nenhum programa deste computador abriu %1. Importe-o a partir da pasta dele para o seu calendário (Google Agenda, Outlook, Calendário da Apple).</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>a place in a list</comment>
        <extracomment>A place in a list, counted from 1, as the sentences of the catalogue take it: a language that writes the ending in those sentences (&quot;der %1. Kurs&quot;) keeps the number bare here; French writes it here, for sentences that speak of a masculine noun (1er, 2e).</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments with a due date but no due time from the LMS, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those whose due date the page shows but whose due time the LMS&apos;s own record did not give, so the calendar file (assignments.ics) cannot hold them.</extracomment>
        <translation>Tarefas com data de entrega mas sem horário do LMS, só em assignments.csv e não em assignments.ics: %1</translation>
    </message>
    <message>
        <source>Stay signed in on this computer</source>
        <extracomment>The check box under the window&apos;s card; also what a screen reader calls it.</extracomment>
        <translation>Manter conectado neste computador</translation>
    </message>
    <message>
        <source>Keeps Chrome&apos;s profile with your sign-in to the LMS in your account on this computer, so that the next run needs no sign-in. Untick it to sign out: the next run deletes the profile. Not for a shared computer.</source>
        <translation>Guarda o perfil do Chrome com o seu acesso ao LMS na sua conta deste computador, para que a próxima execução não precise de login. Desmarque para sair: a próxima execução exclui o perfil. Não é para um computador compartilhado.</translation>
    </message>
</context>
</TS>
