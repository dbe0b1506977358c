<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>%1.º curso del periodo (su enlace no tiene título)</translation>
    </message>
    <message>
        <source>The %1 course of the term</source>
        <extracomment>How the completion box names a course whose title cannot be read. %1 is its place on the course list, as a number (English: 3rd).</extracomment>
        <translation>El %1.º curso del periodo</translation>
    </message>
    <message>
        <source>assignment %1</source>
        <extracomment>%1 is the assignment&apos;s name, in double quotes.</extracomment>
        <translation>tarea %1</translation>
    </message>
    <message>
        <source>the %1 assignment on the Assignments page</source>
        <extracomment>%1 is the row&apos;s place on the page, as a number (English: 3rd).</extracomment>
        <translation>%1.ª tarea de la página Tareas</translation>
    </message>
    <message>
        <source>opening the course list %1</source>
        <extracomment>%1 is the course list&apos;s address.</extracomment>
        <translation>al abrir la lista de cursos %1</translation>
    </message>
    <message>
        <source>waiting for you to sign in in the browser window</source>
        <translation>al esperar a que inicie sesión en la ventana del navegador</translation>
    </message>
    <message>
        <source>reading the All Courses list</source>
        <translation>al leer la lista Todos los cursos</translation>
    </message>
    <message>
        <source>looking for the link of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>al buscar el enlace del %1.º curso del periodo</translation>
    </message>
    <message>
        <source>reading the title of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>al leer el título del %1.º curso del periodo</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>al abrir el %1</translation>
    </message>
    <message>
        <source>opening the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>al abrir la página Tareas del %1</translation>
    </message>
    <message>
        <source>choosing every grading period on the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>al elegir todos los periodos de calificación en la página Tareas del %1</translation>
    </message>
    <message>
        <source>reading the assignments of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>al leer las tareas del %1</translation>
    </message>
    <message>
        <source>looking for the assignment lists of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>al buscar las listas de tareas del %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <extracomment>%1 is an assignment on the page.</extracomment>
        <translation>al leer la %1</translation>
    </message>
    <message>
        <source>looking for the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>al buscar el enlace de la %1</translation>
    </message>
    <message>
        <source>reading the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>al leer el enlace de la %1</translation>
    </message>
    <message>
        <source>looking for the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>al buscar la fecha de entrega de la %1</translation>
    </message>
    <message>
        <source>reading the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>al leer la fecha de entrega de la %1</translation>
    </message>
    <message>
        <source>the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>la fecha de entrega de la %1</translation>
    </message>
    <message>
        <source>its Assignments page is hidden or empty</source>
        <translation>su página Tareas está oculta o vacía</translation>
    </message>
    <message>
        <source>its page kept changing while it was read; run Tidewren again</source>
        <translation>su página siguió cambiando mientras se leía; ejecute Tidewren de nuevo</translation>
    </message>
    <message>
        <source>its pages changed while Tidewren opened them; run Tidewren again</source>
        <translation>sus páginas cambiaron mientras Tidewren las abría; ejecute Tidewren de nuevo</translation>
    </message>
    <message>
        <source>it has no link on your course list (it is not published yet, or closed to students)</source>
        <translation>no tiene enlace en su lista de cursos (aún no está publicado o está cerrado para los estudiantes)</translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s, so it was not read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>su página Tareas no terminó de cargarse en %1 s, así que no se leyó</translation>
    </message>
    <message>
        <source>its Assignments page showed none of its assignments within %1 s, so none was read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>su página Tareas no mostró ninguna de sus tareas en %1 s, así que no se leyó ninguna</translation>
    </message>
    <message numerus="yes">
        <source>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</source>
        <extracomment>%1 is how many assignments the page did not show, %n how many the LMS lists for the course, %2 a number of seconds.</extracomment>
        <translation>
            <numerusform>su página Tareas no mostró en %2 s %1 de la %n tarea que el LMS tiene para él; se conservan las filas que mostró</numerusform>
            <numerusform>su página Tareas no mostró en %2 s %1 de las %n tareas que el LMS tiene para él; se conservan las filas que mostró</numerusform>
        </translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>su página Tareas no terminó de cargarse en %1 s; sus filas se tomaron tal como las mostraba la página</translation>
    </message>
    <message>
        <source>its Assignments page did not show all of its assignments within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>su página Tareas no mostró todas sus tareas en %1 s; sus filas se tomaron tal como las mostraba la página</translation>
    </message>
    <message>
        <source>its grades did not arrive within %1 s; the Points shown may be the points possible</source>
        <extracomment>%1 is a number of seconds. Points is the name of a column of assignments.csv.</extracomment>
        <translation>sus calificaciones no llegaron en %1 s; los valores de Points pueden ser los puntos posibles</translation>
    </message>
    <message numerus="yes">
        <source>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</source>
        <extracomment>%n is a number of assignments.</extracomment>
        <translation>
            <numerusform>%n de sus tareas está oculta por los filtros de la propia página, así que no se leyó</numerusform>
            <numerusform>%n de sus tareas están ocultas por los filtros de la propia página, así que no se leyeron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</source>
        <extracomment>%1 says why, %n is a number of assignments. Days Left is the name of a column of assignments.csv.</extracomment>
        <translation>
            <numerusform>no se pudieron leer sus fechas de entrega (%1), así que Days Left está vacío en %n de sus tareas</numerusform>
            <numerusform>no se pudieron leer sus fechas de entrega (%1), así que Days Left está vacío en %n de sus tareas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your course list shows no course, so there is nothing to collect. Check that you signed in with your student account.</source>
        <translation>Su lista de cursos no muestra ningún curso, así que no hay nada que recopilar. Compruebe que inició sesión con su cuenta de estudiante.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed.</extracomment>
        <translation>Ningún curso de su lista de cursos contiene &apos;%1&apos;. Escriba el periodo tal como aparece allí; se distinguen mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Terms shown there: %2. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed, %2 the terms the course list shows, listed.</extracomment>
        <translation>Ningún curso de su lista de cursos contiene &apos;%1&apos;. Periodos que aparecen allí: %2. Escriba el periodo tal como aparece allí; se distinguen mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS&apos;s.</source>
        <extracomment>%1 is the LMS&apos;s address.</extracomment>
        <translation>No se pudo acceder al LMS en %1: Chrome muestra su propia página de error en lugar de la del LMS.</translation>
    </message>
    <message>
        <source>Check your internet connection and that %1 opens in Chrome, then press Submit again.</source>
        <extracomment>%1 is the LMS&apos;s address, or another site&apos;s (https://host).</extracomment>
        <translation>Compruebe su conexión a internet y que %1 se abre en Chrome; luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>(Detail: %1)</source>
        <extracomment>Ends the text that the LMS could not be reached: %1 is what the walk saw when it found Chrome&apos;s error page (one of the sentences that follow).</extracomment>
        <translation>(Detalle: %1)</translation>
    </message>
    <message>
        <source>the Assignments page of %1 has no assignment list</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>la página Tareas del %1 no tiene ninguna lista de tareas</translation>
    </message>
    <message>
        <source>the Assignments page of %1 did not finish loading</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>la página Tareas del %1 no terminó de cargarse</translation>
    </message>
    <message>
        <source>%1 (%2) has a blank points line (line %3 of its text)</source>
        <extracomment>%1 is an assignment, %2 its place on the page, %3 a line number.</extracomment>
        <translation>la %1 (%2) tiene la línea de puntos vacía (línea %3 de su texto)</translation>
    </message>
    <message>
        <source>%1 has no link whose text is its name</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>la %1 no tiene ningún enlace cuyo texto sea su nombre</translation>
    </message>
    <message>
        <source>cannot read due date %1: %2</source>
        <extracomment>%1 is the due text the page shows, in double quotes; %2 why it cannot be read.</extracomment>
        <translation>no se puede leer la fecha de entrega %1: %2</translation>
    </message>
    <message>
        <source>expected a month and a day such as &quot;Jan 10&quot;</source>
        <extracomment>An English due text that is not a date; the example stays in English.</extracomment>
        <translation>se esperaba un mes y un día, como &quot;Jan 10&quot;</translation>
    </message>
    <message>
        <source>that day does not exist in the calendar</source>
        <translation>ese día no existe en el calendario</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments does not hold it</source>
        <translation>la propia lista de tareas del curso en el LMS no la incluye</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments gives it no date</source>
        <translation>la propia lista de tareas del curso en el LMS no le asigna ninguna fecha</translation>
    </message>
    <message>
        <source>the page did not answer Tidewren&apos;s question for the due dates</source>
        <translation>la página no respondió a la consulta de Tidewren sobre las fechas de entrega</translation>
    </message>
    <message>
        <source>the page&apos;s script failed: %1</source>
        <extracomment>%1 is the script&apos;s error, in the browser&apos;s words.</extracomment>
        <translation>el script de la página falló: %1</translation>
    </message>
    <message>
        <source>the page&apos;s script answered something Tidewren does not understand</source>
        <translation>el script de la página respondió algo que Tidewren no entiende</translation>
    </message>
    <message>
        <source>the page is not a course&apos;s</source>
        <translation>la página no es la de un curso</translation>
    </message>
    <message>
        <source>the page does not say the student&apos;s time zone</source>
        <translation>la página no indica la zona horaria del estudiante</translation>
    </message>
    <message>
        <source>the browser does not know the time zone %1</source>
        <extracomment>%1 is a time zone&apos;s name (Europe/Berlin), or the next sentence.</extracomment>
        <translation>el navegador no conoce la zona horaria %1</translation>
    </message>
    <message>
        <source>it names</source>
        <extracomment>Stands for a time zone&apos;s name the page did not give.</extracomment>
        <translation>que indica</translation>
    </message>
    <message>
        <source>the LMS&apos;s list</source>
        <extracomment>Stands for the address of the LMS&apos;s list where the page did not give it.</extracomment>
        <translation>la lista del LMS</translation>
    </message>
    <message>
        <source>the LMS answered %1 to %2</source>
        <extracomment>%1 is an HTTP status (404), %2 an address on the LMS.</extracomment>
        <translation>el LMS respondió %1 a %2</translation>
    </message>
    <message>
        <source>the LMS asked Tidewren to slow down; wait a few minutes, then run Tidewren again</source>
        <translation>el LMS pidió a Tidewren que fuera más despacio; espere unos minutos y vuelva a ejecutar Tidewren</translation>
    </message>
    <message>
        <source>the LMS&apos;s answer to %1 is not a JSON list</source>
        <extracomment>%1 is an address on the LMS.</extracomment>
        <translation>la respuesta del LMS a %1 no es una lista JSON</translation>
    </message>
    <message>
        <source>the LMS&apos;s list at %1 has more than %2 pages</source>
        <extracomment>%1 is an address on the LMS, %2 a number of pages.</extracomment>
        <translation>la lista del LMS en %1 tiene más de %2 páginas</translation>
    </message>
    <message>
        <source>the LMS&apos;s next page of %1 is on another site (%2)</source>
        <extracomment>%1 is an address on the LMS, %2 another site&apos;s address.</extracomment>
        <translation>la siguiente página de %1 en el LMS está en otro sitio (%2)</translation>
    </message>
    <message>
        <source>the LMS did not send its list of due dates within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>el LMS no envió su lista de fechas de entrega en %1 s</translation>
    </message>
    <message>
        <source>%1, and %2 to %3</source>
        <extracomment>%1 is a first failure, %2 an HTTP status (404), %3 an address on the LMS.</extracomment>
        <translation>%1, y %2 a %3</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 and %2 are two failures.</extracomment>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>without a reason</source>
        <extracomment>Stands for the reason of a script&apos;s failure where the page gave none.</extracomment>
        <translation>sin indicar el motivo</translation>
    </message>
    <message>
        <source>the LMS wrote a due date as %1, which is not a date and time with its time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>el LMS escribió una fecha de entrega como %1, que no es una fecha y hora con su zona horaria</translation>
    </message>
    <message>
        <source>the browser could not place the due date %1 in the student&apos;s time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>el navegador no pudo convertir la fecha de entrega %1 a la zona horaria del estudiante</translation>
    </message>
    <message>
        <source>the LMS wrote a due date that is not a text</source>
        <translation>el LMS escribió una fecha de entrega que no es un texto</translation>
    </message>
    <message>
        <source>could not write %1 in %2: %3</source>
        <extracomment>%1 is the file&apos;s name (assignments.csv), %2 its folder, %3 why.</extracomment>
        <translation>no se pudo escribir %1 en %2: %3</translation>
    </message>
    <message>
        <source>there is a folder of that name there.</source>
        <translation>allí hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Rename or move that folder, then press Submit again</source>
        <translation>Cambie el nombre de esa carpeta o muévala y luego vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>access was denied.</source>
        <translation>se denegó el acceso.</translation>
    </message>
    <message>
        <source>If the file is open in another program, such as a spreadsheet, close it; otherwise run the tool from a folder you may write to. Then press Submit again</source>
        <translation>Si el archivo está abierto en otro programa, como una hoja de cálculo, ciérrelo; si no, ejecute la herramienta desde una carpeta en la que pueda escribir. Luego vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>Free some space and press Submit again</source>
        <translation>Libere algo de espacio y vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>the folder is on a read-only disk. Run the tool from another folder</source>
        <translation>la carpeta está en un disco de solo lectura. Ejecute la herramienta desde otra carpeta</translation>
    </message>
    <message>
        <source>it is a link to a file elsewhere, and the folder takes no new file to put in its place.</source>
        <translation>es un enlace a un archivo de otro lugar, y la carpeta no admite ningún archivo nuevo que ocupe su lugar.</translation>
    </message>
    <message>
        <source>Replace the link with a copy of the file, or run the tool from a folder you may write to, then press Submit again</source>
        <translation>Sustituya el enlace por una copia del archivo o ejecute la herramienta desde una carpeta en la que pueda escribir, y luego vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>another Tidewren is writing its files there.</source>
        <translation>otro Tidewren está escribiendo sus archivos allí.</translation>
    </message>
    <message>
        <source>Wait until it has finished, then press Submit again</source>
        <translation>Espere a que termine y luego vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>%1 is no longer the earlier one, and Tidewren could not put the earlier one back: %2</source>
        <extracomment>After a file could not be written: %1 is a file the run had written or begun to write (assignments.csv), %2 why the earlier file could not be put back.</extracomment>
        <translation>%1 ya no es el archivo anterior, y Tidewren no pudo restaurar el anterior: %2</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with. What to do follows the colon.</extracomment>
        <translation>ChromeDriver y Chrome tienen versiones principales distintas: este ChromeDriver solo funciona con Chrome %1. Ambos necesitan la misma versión principal:</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1, but Chrome is %2. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with, %2 the installed Chrome&apos;s. What to do follows the colon.</extracomment>
        <translation>ChromeDriver y Chrome tienen versiones principales distintas: este ChromeDriver solo funciona con Chrome %1, pero Chrome es la %2. Ambos necesitan la misma versión principal:</translation>
    </message>
    <message>
        <source>update them together (on Debian: %1), then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is a command to type.</extracomment>
        <translation>actualícelos a la vez (en Debian: %1) y luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>put the %1 of your Chrome&apos;s major version on PATH, or take the other one off PATH so that Tidewren gets the right one itself, then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is the driver&apos;s file name.</extracomment>
        <translation>ponga en el PATH el %1 de la versión principal de su Chrome, o quite el otro del PATH para que Tidewren obtenga por sí mismo el correcto, y luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>Chrome was not found.</source>
        <translation>No se encontró Chrome.</translation>
    </message>
    <message>
        <source>Install Chromium (on Debian: %1), then press Submit again.</source>
        <extracomment>%1 is a command to type.</extracomment>
        <translation>Instale Chromium (en Debian: %1) y luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>Install Google Chrome, then press Submit again.</source>
        <translation>Instale Google Chrome y luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>Chrome could not start.</source>
        <translation>Chrome no pudo iniciarse.</translation>
    </message>
    <message>
        <source>Chrome could not start. %1</source>
        <extracomment>%1 is what is known of why, in a sentence or two.</extracomment>
        <translation>Chrome no pudo iniciarse. %1</translation>
    </message>
    <message>
        <source>Check that Chrome opens by itself on this computer, then press Submit again.</source>
        <translation>Compruebe que Chrome se abre por sí solo en este equipo y luego vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <source>There is no display to show Chrome&apos;s window on (DISPLAY is not set): run Tidewren in a desktop session.</source>
        <translation>No hay ninguna pantalla en la que mostrar la ventana de Chrome (DISPLAY no está definida): ejecute Tidewren en una sesión de escritorio.</translation>
    </message>
    <message>
        <source>The temporary folder %1 has too long a path for Chrome&apos;s lock file: set TMPDIR to a shorter folder.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>La carpeta temporal %1 tiene una ruta demasiado larga para el archivo de bloqueo de Chrome: asigne a TMPDIR una carpeta con una ruta más corta.</translation>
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
        <translation>el sitio en %1 no respondió durante %2 (%3 aún no se había cargado).</translation>
    </message>
    <message>
        <source>the site did not answer for %1 (the page that the click opened had still not loaded).</source>
        <extracomment>%1 is how long it was waited for (&quot;5 minutes&quot;).</extracomment>
        <translation>el sitio no respondió durante %1 (la página que abrió el clic aún no se había cargado).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached: %2 (Chrome says %3).</source>
        <extracomment>%1 is the site (https://host), %2 why, a clause with &quot;it&quot; for the site (&quot;it did not answer&quot;), %3 Chrome&apos;s code for the failure.</extracomment>
        <translation>no se pudo acceder al sitio en %1: %2 (Chrome indica %3).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached (Chrome says %2).</source>
        <extracomment>%1 is the site (https://host), %2 Chrome&apos;s code for the failure.</extracomment>
        <translation>no se pudo acceder al sitio en %1 (Chrome indica %2).</translation>
    </message>
    <message>
        <source>it refused the connection; it may be down</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>rechazó la conexión; puede que esté fuera de servicio</translation>
    </message>
    <message>
        <source>its name could not be looked up</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>no se pudo resolver su nombre</translation>
    </message>
    <message>
        <source>this computer is not connected to the internet</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>este equipo no está conectado a internet</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>no respondió</translation>
    </message>
    <message>
        <source>it cannot be reached from this network</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>no es accesible desde esta red</translation>
    </message>
    <message>
        <source>the network changed while Chrome was connecting</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>la red cambió mientras Chrome se conectaba</translation>
    </message>
    <message>
        <source>the connection to it was cut off</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>se cortó la conexión con él</translation>
    </message>
    <message>
        <source>the proxy server could not connect to it</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>el servidor proxy no pudo conectarse con él</translation>
    </message>
    <message>
        <source>the proxy server does not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>el servidor proxy no responde</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>su certificado no es de confianza</translation>
    </message>
    <message>
        <source>the secure connection to it failed</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>falló la conexión segura con él</translation>
    </message>
    <message>
        <source>Check your internet connection, then press Submit again.</source>
        <translation>Compruebe su conexión a internet y luego vuelva a pulsar Enviar.</translation>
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
        <translation>se cerró la ventana del navegador o Chrome se detuvo;</translation>
    </message>
    <message>
        <source>press Submit to start the run again</source>
        <extracomment>Follows &quot;the browser window was closed or Chrome stopped;&quot;.</extracomment>
        <translation>pulse Enviar para volver a iniciar la recopilación</translation>
    </message>
    <message>
        <source>the browser session has ended</source>
        <translation>la sesión del navegador ha terminado</translation>
    </message>
    <message>
        <source>the browser has no address any more</source>
        <translation>el navegador ya no tiene ninguna dirección</translation>
    </message>
    <message>
        <source>ChromeDriver: %1</source>
        <extracomment>%1 is what ChromeDriver said, mostly in its own words (English).</extracomment>
        <translation>ChromeDriver: %1</translation>
    </message>
    <message>
        <source>ChromeDriver does not answer (%1)</source>
        <extracomment>%1 is the reason, as the network library gives it (English).</extracomment>
        <translation>ChromeDriver no responde (%1)</translation>
    </message>
    <message>
        <source>ChromeDriver gave an answer to %1 that this program cannot read (%2); check that chromedriver is a W3C driver</source>
        <extracomment>%1 is the command sent (&quot;GET /session/.../url&quot;), %2 what is wrong with the answer (English).</extracomment>
        <translation>ChromeDriver dio a %1 una respuesta que este programa no puede leer (%2); compruebe que chromedriver es un controlador W3C</translation>
    </message>
    <message>
        <source>cannot create a temporary folder for Chrome in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear una carpeta temporal para Chrome en %1: %2</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>se detuvo la recopilación</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, but the list of ChromeDriver downloads could not be used: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 what was wrong with the list.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1, pero no se pudo usar la lista de descargas de ChromeDriver: %2.</translation>
    </message>
    <message>
        <source>Press Submit again later; if this keeps happening, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Vuelva a pulsar Enviar más tarde; si esto sigue ocurriendo, ponga %1 %2 en el PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and did not download it: %2. Instead, put %3 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why, %3 the driver&apos;s file name.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1 y no lo descargó: %2. En su lugar, ponga %3 %1 en el PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2. A network that inspects HTTPS traffic, as some school and company networks do, can cause this.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1 y no pudo descargarlo: %2. Esto puede deberse a una red que inspecciona el tráfico HTTPS, como hacen algunas redes de centros educativos y de empresas.</translation>
    </message>
    <message>
        <source>On another network press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Vuelva a pulsar Enviar desde otra red, o ponga %1 %2 en el PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1 y no pudo descargarlo: %2.</translation>
    </message>
    <message>
        <source>Connect to the internet and press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Conéctese a internet y vuelva a pulsar Enviar, o ponga %1 %2 en el PATH.</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form (it nests deeper than any real one)</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la lista de versiones de Chrome for Testing no tiene la forma esperada (está anidada a más profundidad que cualquier lista real)</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la lista de versiones de Chrome for Testing no tiene la forma esperada</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of builds is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la lista de compilaciones de Chrome for Testing no tiene la forma esperada</translation>
    </message>
    <message>
        <source>the address %1 is not an https address</source>
        <extracomment>Why a download was refused; %1 is an address.</extracomment>
        <translation>la dirección %1 no es una dirección https</translation>
    </message>
    <message>
        <source>the address %1 is on %2, and Tidewren downloads ChromeDriver only from %3</source>
        <extracomment>Why a download was refused; %1 is an address, %2 its host, %3 the hosts Tidewren downloads from, listed.</extracomment>
        <translation>la dirección %1 está en %2, y Tidewren solo descarga ChromeDriver de %3</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 seconds</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds.</extracomment>
        <translation>sin respuesta de %1 en %2 segundos</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (nothing in %2 seconds, where at least %3 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds, %3 a number of kilobytes.</extracomment>
        <translation>la descarga desde %1 fue demasiado lenta (nada en %2 segundos, cuando se necesitan al menos %3 KB por segundo)</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (%2 bytes in %3 seconds, where at least %4 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of bytes, %3 a number of seconds, %4 a number of kilobytes.</extracomment>
        <translation>la descarga desde %1 fue demasiado lenta (%2 bytes en %3 segundos, cuando se necesitan al menos %4 KB por segundo)</translation>
    </message>
    <message>
        <source>%1 redirected the download to the unencrypted address %2, which Tidewren refuses</source>
        <extracomment>Why a download was refused; %1 is a host, %2 an address starting with http://.</extracomment>
        <translation>%1 redirigió la descarga a la dirección sin cifrar %2, que Tidewren rechaza</translation>
    </message>
    <message>
        <source>%1 sent the download round in a loop of redirects (%2 again)</source>
        <extracomment>Why a download failed; %1 is a host, %2 an address.</extracomment>
        <translation>%1 envió la descarga a un bucle de redirecciones (%2 otra vez)</translation>
    </message>
    <message>
        <source>%1 redirected the download: %2</source>
        <extracomment>Why a download was refused; %1 is a host, %2 why the address it sent the download to is refused (one of the sentences above).</extracomment>
        <translation>%1 redirigió la descarga: %2</translation>
    </message>
    <message>
        <source>%1 redirected the download more than %2 times</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number.</extracomment>
        <translation>%1 redirigió la descarga más de %2 veces</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 for %3</source>
        <extracomment>Why a download failed; %1 is a host, %2 its HTTP status with the server&apos;s own words for it (&quot;404 Not Found&quot;), %3 an address.</extracomment>
        <translation>%1 respondió HTTP %2 a %3</translation>
    </message>
    <message>
        <source>%1 is larger than expected (over %2 MB)</source>
        <extracomment>Why a download failed; %1 is an address, %2 a number of megabytes.</extracomment>
        <translation>%1 es más grande de lo esperado (más de %2 MB)</translation>
    </message>
    <message>
        <source>the certificate of %1 was not trusted (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 what the network library found wrong with its certificate (English).</extracomment>
        <translation>el certificado de %1 no era de confianza (%2)</translation>
    </message>
    <message>
        <source>the download from %1 broke off (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 the network library&apos;s reason (English).</extracomment>
        <translation>la descarga desde %1 se interrumpió (%2)</translation>
    </message>
    <message>
        <source>the zip is damaged (%1)</source>
        <extracomment>Why a downloaded zip failed its check; %1 is the unpacking library&apos;s reason (English).</extracomment>
        <translation>el zip está dañado (%1)</translation>
    </message>
    <message>
        <source>the zip is damaged (unreadable)</source>
        <extracomment>Why a downloaded zip failed its check.</extracomment>
        <translation>el zip está dañado (ilegible)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 in the zip is implausibly large</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>%1 del zip es inverosímilmente grande</translation>
    </message>
    <message>
        <source>the zip holds no %1</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>el zip no contiene %1</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 (%2), but the ChromeDriver downloads (Chrome for Testing) list none for %3 yet; they usually follow a new Chrome within days.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 its whole version, %3 the system&apos;s name in the downloads&apos; list (&quot;linux64&quot;).</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1 (%2), pero las descargas de ChromeDriver (Chrome for Testing) aún no incluyen ninguno para %3; suelen publicarse pocos días después de una nueva versión de Chrome.</translation>
    </message>
    <message>
        <source>Press Submit again later, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Vuelva a pulsar Enviar más tarde, o ponga %1 %2 en el PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, and none is published for this system (%2, %3). Install ChromeDriver %1 and put it on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version; %2 and %3 name this system and its processor.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1, y no hay ninguno publicado para este sistema (%2, %3). Instale ChromeDriver %1 y póngalo en el PATH.</translation>
    </message>
    <message>
        <source>Tidewren downloaded ChromeDriver %1 for your Chrome %2, but the download failed its check: %3. Nothing of it was kept.</source>
        <extracomment>%1 is the driver&apos;s version, %2 Chrome&apos;s major version, %3 what was wrong.</extracomment>
        <translation>Tidewren descargó ChromeDriver %1 para su Chrome %2, pero la descarga no superó la comprobación: %3. No se conservó nada de ella.</translation>
    </message>
    <message>
        <source>Press Submit again; if this happens again, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Vuelva a pulsar Enviar; si vuelve a ocurrir, ponga %1 %2 en el PATH.</translation>
    </message>
    <message>
        <source>the driver in it did not answer when asked its version (%1) within %2 seconds</source>
        <extracomment>Why a downloaded driver failed its check. %1 is a command, %2 a number of seconds.</extracomment>
        <translation>el controlador que contiene no respondió en %2 segundos cuando se le preguntó su versión (%1)</translation>
    </message>
    <message>
        <source>the driver in it reports version %1</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>el controlador que contiene indica la versión %1</translation>
    </message>
    <message>
        <source>the driver in it does not run on this system</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>el controlador que contiene no funciona en este sistema</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not keep it in %2: %3. Check that this folder can be written, or put %4 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 a folder, %3 why, %4 the driver&apos;s file name.</extracomment>
        <translation>Tidewren necesita ChromeDriver %1 para su Chrome %1 y no pudo guardarlo en %2: %3. Compruebe que se puede escribir en esa carpeta, o ponga %4 %1 en el PATH.</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <extracomment>Why a driver could not be kept in a folder.</extracomment>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>a damaged %1 cannot be replaced</source>
        <extracomment>Why a driver could not be kept in a folder; %1 is a folder.</extracomment>
        <translation>no se puede reemplazar la carpeta dañada %1</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome (%1) is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %2 that matches it on PATH.</source>
        <extracomment>%1 is the Chrome program&apos;s file, %2 the driver&apos;s file name.</extracomment>
        <translation>Tidewren no puede determinar qué versión tiene su Chrome (%1), así que no puede elegir un ChromeDriver para él. Compruebe que Chrome se inicia, o ponga en el PATH el %2 que le corresponda.</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %1 that matches it on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name.</extracomment>
        <translation>Tidewren no puede determinar qué versión tiene su Chrome, así que no puede elegir un ChromeDriver para él. Compruebe que Chrome se inicia, o ponga en el PATH el %1 que le corresponda.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) was gone when Tidewren started it; antivirus software may have removed it.</source>
        <extracomment>%1 is the driver&apos;s file.</extracomment>
        <translation>ChromeDriver (%1) había desaparecido cuando Tidewren fue a iniciarlo; puede que un programa antivirus lo haya eliminado.</translation>
    </message>
    <message>
        <source>Press Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.</source>
        <translation>Vuelva a pulsar Enviar: Tidewren buscará ChromeDriver de nuevo y lo descargará si es necesario.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) could not be started: %2. Check that it is executable and built for this system.</source>
        <extracomment>%1 is the driver&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo iniciar ChromeDriver (%1): %2. Compruebe que es ejecutable y que está compilado para este sistema.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) stopped before it was ready. %2</source>
        <extracomment>%1 is the driver&apos;s file, %2 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) se detuvo antes de estar listo. %2</translation>
    </message>
    <message>
        <source>ChromeDriver stopped before it was ready. %1</source>
        <extracomment>%1 is what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver se detuvo antes de estar listo. %1</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) did not report its port within %2 seconds. %3</source>
        <extracomment>%1 is the driver&apos;s file, %2 a number of seconds, %3 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) no indicó su puerto en %2 segundos. %3</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <extracomment>Of ChromeDriver.</extracomment>
        <translation>No mostró ninguna salida.</translation>
    </message>
    <message>
        <source>Its output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed, in its own words.</extracomment>
        <translation>Su salida: %1</translation>
    </message>
    <message>
        <source>Its error output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed as errors, in its own words.</extracomment>
        <translation>Su salida de errores: %1</translation>
    </message>
    <message>
        <source>Its output: %1
Its error output: %2</source>
        <extracomment>Of ChromeDriver; %1 and %2 are the ends of what it printed, then of what it printed as errors.</extracomment>
        <translation>Su salida: %1
Su salida de errores: %2</translation>
    </message>
    <message>
        <source>ChromeDriver did not become ready within %1 seconds;</source>
        <extracomment>%1 is a number of seconds. What to do follows the semicolon.</extracomment>
        <translation>ChromeDriver no estuvo listo en %1 segundos;</translation>
    </message>
    <message>
        <source>close other Chrome windows it may be driving and press Submit again</source>
        <extracomment>Follows &quot;ChromeDriver did not become ready within %1 seconds;&quot;.</extracomment>
        <translation>cierre las demás ventanas de Chrome que pueda estar controlando y vuelva a pulsar Enviar</translation>
    </message>
    <message>
        <source>cannot make a pipe to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede crear una tubería para vigilar ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot start a process to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede iniciar un proceso para vigilar ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot make a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason. A job object is what Windows calls a group of processes that end together.</extracomment>
        <translation>no se puede crear un objeto de trabajo para ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot set up a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede configurar un objeto de trabajo para ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot open ChromeDriver&apos;s process: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede abrir el proceso de ChromeDriver: %1</translation>
    </message>
    <message>
        <source>cannot tie ChromeDriver to Tidewren&apos;s life (job object): %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede hacer que ChromeDriver termine junto con Tidewren (objeto de trabajo): %1</translation>
    </message>
    <message>
        <source>An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what it left: %1. Such a folder holds a signed-in browser profile: close any Chrome window that Tidewren opened, then delete the folder.</source>
        <extracomment>%1 is the list of folders, each as &quot;folder (why)&quot;.</extracomment>
        <translation>Una ejecución anterior de Tidewren terminó sin limpiar lo que dejó, y Tidewren no pudo eliminarlo: %1. Una carpeta así contiene un perfil de navegador con la sesión iniciada: cierre todas las ventanas de Chrome que abrió Tidewren y luego elimine la carpeta.</translation>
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
        <translation>%1 (un Chrome que la usaba no se cerraba)</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list gives its assignment %1 the address of another, %2, so Tidewren trusts neither its due date nor its status</source>
        <extracomment>%1 is an assignment&apos;s number in the LMS, %2 the address of another assignment, each in double quotes.</extracomment>
        <translation>la propia lista del LMS da a su tarea %1 la dirección de otra, %2, así que Tidewren no se fía ni de su fecha de entrega ni de su estado</translation>
    </message>
    <message>
        <source>the LMS&apos;s record of its assignments could not be read (%1), so its rows keep what its page shows, without a Status and without a calendar event</source>
        <extracomment>%1 says why. Status is the name of a column of assignments.csv.</extracomment>
        <translation>no se pudo leer el registro del LMS de sus tareas (%1), así que sus filas conservan lo que muestra su página, sin Status y sin evento en el calendario</translation>
    </message>
    <message>
        <source>Since the last run:</source>
        <extracomment>Above the lines that count what changed since the earlier assignments.csv.</extracomment>
        <translation>Desde la última ejecución:</translation>
    </message>
    <message numerus="yes">
        <source>%n new assignments</source>
        <extracomment>%n is a number of assignments that were not in the earlier file.</extracomment>
        <translation>
            <numerusform>%n tarea nueva</numerusform>
            <numerusform>%n tareas nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments with a new due date</source>
        <extracomment>%n is a number of assignments whose due date the LMS now gives another.</extracomment>
        <translation>
            <numerusform>%n tarea con nueva fecha de entrega</numerusform>
            <numerusform>%n tareas con nueva fecha de entrega</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments graded, or now missing, late or excused</source>
        <extracomment>%n is a number of assignments whose Status (a column of assignments.csv) is now Graded, Missing, Late or Excused.</extracomment>
        <translation>
            <numerusform>%n tarea calificada, o ahora pendiente, atrasada o justificada</numerusform>
            <numerusform>%n tareas calificadas, o ahora pendientes, atrasadas o justificadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments no longer listed</source>
        <extracomment>%n is a number of assignments of the earlier file that the LMS no longer lists.</extracomment>
        <translation>
            <numerusform>%n tarea que ya no aparece</numerusform>
            <numerusform>%n tareas que ya no aparecen</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrome stopped answering;</source>
        <translation>Chrome dejó de responder;</translation>
    </message>
    <message>
        <source>close every Chrome window, or end Chrome in the Task Manager, then press Submit to start the run again</source>
        <extracomment>Follows &quot;Chrome stopped answering;&quot;.</extracomment>
        <translation>cierre todas las ventanas de Chrome, o finalice Chrome en el Administrador de tareas, y luego pulse Enviar para volver a iniciar la recopilación</translation>
    </message>
    <message>
        <source>The Chrome profile that keeps you signed in (%1) is in use by another Tidewren run or by the Chrome window it opened.</source>
        <extracomment>%1 is the folder of the kept profile.</extracomment>
        <translation>El perfil de Chrome que mantiene tu sesión iniciada (%1) lo está usando otra ejecución de Tidewren o la ventana de Chrome que esta abrió.</translation>
    </message>
    <message>
        <source>Close the other Tidewren window and the Chrome window it opened, then press Submit again.</source>
        <translation>Cierra la otra ventana de Tidewren y la ventana de Chrome que abrió, y luego pulsa Enviar de nuevo.</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the Chrome profile that keeps you signed in: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta %1 para el perfil de Chrome que mantiene tu sesión iniciada: %2</translation>
    </message>
    <message>
        <source>cannot move the Chrome profile %1, which Chrome cannot open, to %2: %3</source>
        <extracomment>%1 is the folder of the profile, %2 where it was to go, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede mover el perfil de Chrome %1, que Chrome no puede abrir, a %2: %3</translation>
    </message>
    <message>
        <source>Chrome could not open the profile that kept you signed in, so Tidewren moved it to %1 and started Chrome on a new one: sign in once more. You may delete the old folder.</source>
        <extracomment>%1 is the folder the old profile was moved to.</extracomment>
        <translation>Chrome no pudo abrir el perfil que mantenía tu sesión iniciada, así que Tidewren lo movió a %1 e inició Chrome con uno nuevo: inicia sesión una vez más. Puedes eliminar la carpeta antigua.</translation>
    </message>
    <message>
        <source>Tidewren could not delete the Chrome profile that kept you signed in (%1: %2). To sign out, delete that folder yourself.</source>
        <extracomment>%1 is the folder of the kept profile, %2 why it could not be deleted.</extracomment>
        <translation>Tidewren no pudo eliminar el perfil de Chrome que mantenía tu sesión iniciada (%1: %2). Para cerrar la sesión, elimina tú mismo esa carpeta.</translation>
    </message>
    <message>
        <source>another Tidewren run or its Chrome window uses it</source>
        <extracomment>Why the kept profile could not be deleted.</extracomment>
        <translation>lo usa otra ejecución de Tidewren o su ventana de Chrome</translation>
    </message>
</context>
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
        <source>The term to collect, as your LMS names it (for example Fall 2026). Enter starts the collection.</source>
        <translation>El periodo que se va a recopilar, tal como lo llama su LMS (por ejemplo, Fall 2026). Intro inicia la recopilación.</translation>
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
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the completion box: %1 is a course, %2 why it was not read whole.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Assignments without a due time, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those without a due date and time that the calendar file (assignments.ics) could hold.</extracomment>
        <translation>Tareas sin hora de entrega, solo en assignments.csv y no en assignments.ics: %1</translation>
    </message>
    <message>
        <source>Open in calendar</source>
        <extracomment>The completion box&apos;s button that opens assignments.ics, the assignments&apos; due dates as calendar events, in the calendar program the system has.</extracomment>
        <translation>Abrir en el calendario</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Import it into your calendar (Google Calendar, Outlook, Apple Calendar) from its folder.</source>
        <extracomment>%1 is the whole path of assignments.ics, the assignments&apos; due dates as calendar events.</extracomment>
        <translation>Ningún programa de este equipo abrió %1. Impórtelo desde su carpeta en su calendario (Google Calendar, Outlook, Calendario de Apple).</translation>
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
        <translation>Tareas con fecha de entrega pero sin hora del LMS, solo en assignments.csv y no en assignments.ics: %1</translation>
    </message>
    <message>
        <source>Stay signed in on this computer</source>
        <extracomment>The check box under the window&apos;s card; also what a screen reader calls it.</extracomment>
        <translation>Mantener la sesión iniciada en este equipo</translation>
    </message>
    <message>
        <source>Keeps Chrome&apos;s profile with your sign-in to the LMS in your account on this computer, so that the next run needs no sign-in. Untick it to sign out: the next run deletes the profile. Not for a shared computer.</source>
        <translation>Guarda el perfil de Chrome con tu inicio de sesión en el LMS en tu cuenta de este equipo, para que la próxima ejecución no necesite iniciar sesión. Desmárcalo para cerrar la sesión: la próxima ejecución elimina el perfil. No es para un equipo compartido.</translation>
    </message>
</context>
</TS>
