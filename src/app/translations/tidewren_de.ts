<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sentences</name>
    <message>
        <source>course %1</source>
        <extracomment>%1 is the course&apos;s title, in double quotes.</extracomment>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <source>the %1 course of the term (its link has no title)</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>Kurs an %1. Stelle des Semesters (sein Link hat keinen Titel)</translation>
    </message>
    <message>
        <source>The %1 course of the term</source>
        <extracomment>How the completion box names a course whose title cannot be read. %1 is its place on the course list, as a number (English: 3rd).</extracomment>
        <translation>Der %1. Kurs des Semesters</translation>
    </message>
    <message>
        <source>assignment %1</source>
        <extracomment>%1 is the assignment&apos;s name, in double quotes.</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>the %1 assignment on the Assignments page</source>
        <extracomment>%1 is the row&apos;s place on the page, as a number (English: 3rd).</extracomment>
        <translation>Aufgabe an %1. Stelle auf der Seite „Aufgaben“</translation>
    </message>
    <message>
        <source>opening the course list %1</source>
        <extracomment>%1 is the course list&apos;s address.</extracomment>
        <translation>beim Öffnen der Kursliste %1</translation>
    </message>
    <message>
        <source>waiting for you to sign in in the browser window</source>
        <translation>beim Warten auf Ihre Anmeldung im Browserfenster</translation>
    </message>
    <message>
        <source>reading the All Courses list</source>
        <translation>beim Lesen der Liste „Alle Kurse“</translation>
    </message>
    <message>
        <source>looking for the link of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>bei der Suche nach dem Link des %1. Kurses des Semesters</translation>
    </message>
    <message>
        <source>reading the title of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>beim Lesen des Titels des %1. Kurses des Semesters</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>beim Öffnen von %1</translation>
    </message>
    <message>
        <source>opening the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>beim Öffnen der Seite „Aufgaben“ von %1</translation>
    </message>
    <message>
        <source>choosing every grading period on the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>beim Auswählen aller Benotungszeiträume auf der Seite „Aufgaben“ von %1</translation>
    </message>
    <message>
        <source>reading the assignments of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>beim Lesen der Aufgaben von %1</translation>
    </message>
    <message>
        <source>looking for the assignment lists of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>bei der Suche nach den Aufgabenlisten von %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <extracomment>%1 is an assignment on the page.</extracomment>
        <translation>beim Lesen von %1</translation>
    </message>
    <message>
        <source>looking for the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>bei der Suche nach dem Link von %1</translation>
    </message>
    <message>
        <source>reading the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>beim Lesen des Links von %1</translation>
    </message>
    <message>
        <source>looking for the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>bei der Suche nach dem Fälligkeitsdatum von %1</translation>
    </message>
    <message>
        <source>reading the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>beim Lesen des Fälligkeitsdatums von %1</translation>
    </message>
    <message>
        <source>the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>beim Fälligkeitsdatum von %1</translation>
    </message>
    <message>
        <source>its Assignments page is hidden or empty</source>
        <translation>seine Seite „Aufgaben“ ist ausgeblendet oder leer</translation>
    </message>
    <message>
        <source>its page kept changing while it was read; run Tidewren again</source>
        <translation>seine Seite hat sich beim Lesen ständig verändert; führen Sie Tidewren erneut aus</translation>
    </message>
    <message>
        <source>its pages changed while Tidewren opened them; run Tidewren again</source>
        <translation>seine Seiten haben sich verändert, während Tidewren sie öffnete; führen Sie Tidewren erneut aus</translation>
    </message>
    <message>
        <source>it has no link on your course list (it is not published yet, or closed to students)</source>
        <translation>er hat keinen Link in Ihrer Kursliste (er ist noch nicht veröffentlicht oder für Studierende geschlossen)</translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s, so it was not read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>seine Seite „Aufgaben“ wurde nicht innerhalb von %1 s fertig geladen, daher wurde er nicht gelesen</translation>
    </message>
    <message>
        <source>its Assignments page showed none of its assignments within %1 s, so none was read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>seine Seite „Aufgaben“ zeigte innerhalb von %1 s keine seiner Aufgaben, daher wurde keine gelesen</translation>
    </message>
    <message numerus="yes">
        <source>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</source>
        <extracomment>%1 is how many assignments the page did not show, %n how many the LMS lists for the course, %2 a number of seconds.</extracomment>
        <translation>
            <numerusform>seine Seite „Aufgaben“ zeigte innerhalb von %2 s %1 von %n Aufgabe nicht, die das LMS für ihn führt; die gezeigten Zeilen sind behalten</numerusform>
            <numerusform>seine Seite „Aufgaben“ zeigte innerhalb von %2 s %1 der %n Aufgaben nicht, die das LMS für ihn führt; die gezeigten Zeilen sind behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>seine Seite „Aufgaben“ wurde nicht innerhalb von %1 s fertig geladen; seine Zeilen sind so, wie die Seite sie zeigte</translation>
    </message>
    <message>
        <source>its Assignments page did not show all of its assignments within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>seine Seite „Aufgaben“ hat nicht innerhalb von %1 s alle seine Aufgaben angezeigt; seine Zeilen sind so, wie die Seite sie zeigte</translation>
    </message>
    <message>
        <source>its grades did not arrive within %1 s; the Points shown may be the points possible</source>
        <extracomment>%1 is a number of seconds. Points is the name of a column of assignments.csv.</extracomment>
        <translation>seine Noten sind nicht innerhalb von %1 s eingetroffen; die unter „Points“ angezeigten Werte sind womöglich die erreichbaren Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</source>
        <extracomment>%n is a number of assignments.</extracomment>
        <translation>
            <numerusform>%n seiner Aufgaben wird von den eigenen Filtern der Seite ausgeblendet und wurde daher nicht gelesen</numerusform>
            <numerusform>%n seiner Aufgaben werden von den eigenen Filtern der Seite ausgeblendet und wurden daher nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</source>
        <extracomment>%1 says why, %n is a number of assignments. Days Left is the name of a column of assignments.csv.</extracomment>
        <translation>
            <numerusform>seine Fälligkeitsdaten konnten nicht gelesen werden (%1), daher ist „Days Left“ bei %n seiner Aufgaben leer</numerusform>
            <numerusform>seine Fälligkeitsdaten konnten nicht gelesen werden (%1), daher ist „Days Left“ bei %n seiner Aufgaben leer</numerusform>
        </translation>
    </message>
    <message>
        <source>Your course list shows no course, so there is nothing to collect. Check that you signed in with your student account.</source>
        <translation>Ihre Kursliste zeigt keinen Kurs, es gibt also nichts zu sammeln. Prüfen Sie, ob Sie sich mit Ihrem Studierendenkonto angemeldet haben.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed.</extracomment>
        <translation>Kein Kurs in Ihrer Kursliste enthält &apos;%1&apos;. Geben Sie das Semester so ein, wie es dort geschrieben ist; Groß- und Kleinschreibung zählt.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Terms shown there: %2. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed, %2 the terms the course list shows, listed.</extracomment>
        <translation>Kein Kurs in Ihrer Kursliste enthält &apos;%1&apos;. Dort angezeigte Semester: %2. Geben Sie das Semester so ein, wie es dort geschrieben ist; Groß- und Kleinschreibung zählt.</translation>
    </message>
    <message>
        <source>The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS&apos;s.</source>
        <extracomment>%1 is the LMS&apos;s address.</extracomment>
        <translation>Das LMS unter %1 war nicht erreichbar: Chrome zeigt statt der Seite des LMS seine eigene Fehlerseite.</translation>
    </message>
    <message>
        <source>Check your internet connection and that %1 opens in Chrome, then press Submit again.</source>
        <extracomment>%1 is the LMS&apos;s address, or another site&apos;s (https://host).</extracomment>
        <translation>Prüfen Sie Ihre Internetverbindung und ob sich %1 in Chrome öffnen lässt, und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>(Detail: %1)</source>
        <extracomment>Ends the text that the LMS could not be reached: %1 is what the walk saw when it found Chrome&apos;s error page (one of the sentences that follow).</extracomment>
        <translation>(Detail: %1)</translation>
    </message>
    <message>
        <source>the Assignments page of %1 has no assignment list</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>die Seite „Aufgaben“ von %1 hat keine Aufgabenliste</translation>
    </message>
    <message>
        <source>the Assignments page of %1 did not finish loading</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>die Seite „Aufgaben“ von %1 wurde nicht fertig geladen</translation>
    </message>
    <message>
        <source>%1 (%2) has a blank points line (line %3 of its text)</source>
        <extracomment>%1 is an assignment, %2 its place on the page, %3 a line number.</extracomment>
        <translation>%1 (%2) hat eine leere Punktezeile (Zeile %3 ihres Textes)</translation>
    </message>
    <message>
        <source>%1 has no link whose text is its name</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>%1 hat keinen Link, dessen Text ihr Name ist</translation>
    </message>
    <message>
        <source>cannot read due date %1: %2</source>
        <extracomment>%1 is the due text the page shows, in double quotes; %2 why it cannot be read.</extracomment>
        <translation>das Fälligkeitsdatum %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>expected a month and a day such as &quot;Jan 10&quot;</source>
        <extracomment>An English due text that is not a date; the example stays in English.</extracomment>
        <translation>erwartet wurden ein Monat und ein Tag wie &quot;Jan 10&quot;</translation>
    </message>
    <message>
        <source>that day does not exist in the calendar</source>
        <translation>diesen Tag gibt es im Kalender nicht</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments does not hold it</source>
        <translation>die eigene Aufgabenliste des LMS für den Kurs enthält die Aufgabe nicht</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments gives it no date</source>
        <translation>die eigene Aufgabenliste des LMS für den Kurs nennt für die Aufgabe kein Datum</translation>
    </message>
    <message>
        <source>the page did not answer Tidewren&apos;s question for the due dates</source>
        <translation>die Seite hat Tidewrens Anfrage nach den Fälligkeitsdaten nicht beantwortet</translation>
    </message>
    <message>
        <source>the page&apos;s script failed: %1</source>
        <extracomment>%1 is the script&apos;s error, in the browser&apos;s words.</extracomment>
        <translation>das Skript der Seite ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the page&apos;s script answered something Tidewren does not understand</source>
        <translation>das Skript der Seite hat etwas geantwortet, das Tidewren nicht versteht</translation>
    </message>
    <message>
        <source>the page is not a course&apos;s</source>
        <translation>die Seite gehört zu keinem Kurs</translation>
    </message>
    <message>
        <source>the page does not say the student&apos;s time zone</source>
        <translation>die Seite gibt Ihre Zeitzone nicht an</translation>
    </message>
    <message>
        <source>the browser does not know the time zone %1</source>
        <extracomment>%1 is a time zone&apos;s name (Europe/Berlin), or the next sentence.</extracomment>
        <translation>der Browser kennt die Zeitzone %1 nicht</translation>
    </message>
    <message>
        <source>it names</source>
        <extracomment>Stands for a time zone&apos;s name the page did not give.</extracomment>
        <translation>der Seite</translation>
    </message>
    <message>
        <source>the LMS&apos;s list</source>
        <extracomment>Stands for the address of the LMS&apos;s list where the page did not give it.</extracomment>
        <translation>die Liste des LMS</translation>
    </message>
    <message>
        <source>the LMS answered %1 to %2</source>
        <extracomment>%1 is an HTTP status (404), %2 an address on the LMS.</extracomment>
        <translation>das LMS antwortete auf %2 mit %1</translation>
    </message>
    <message>
        <source>the LMS asked Tidewren to slow down; wait a few minutes, then run Tidewren again</source>
        <translation>das LMS hat Tidewren gebeten, langsamer zu machen; warten Sie ein paar Minuten und starten Sie Tidewren dann erneut</translation>
    </message>
    <message>
        <source>the LMS&apos;s answer to %1 is not a JSON list</source>
        <extracomment>%1 is an address on the LMS.</extracomment>
        <translation>die Antwort des LMS auf %1 ist keine JSON-Liste</translation>
    </message>
    <message>
        <source>the LMS&apos;s list at %1 has more than %2 pages</source>
        <extracomment>%1 is an address on the LMS, %2 a number of pages.</extracomment>
        <translation>die Antwort des LMS auf %1 hat mehr als %2 Seiten</translation>
    </message>
    <message>
        <source>the LMS&apos;s next page of %1 is on another site (%2)</source>
        <extracomment>%1 is an address on the LMS, %2 another site&apos;s address.</extracomment>
        <translation>die nächste Seite der Antwort des LMS auf %1 liegt auf einer anderen Website (%2)</translation>
    </message>
    <message>
        <source>the LMS did not send its list of due dates within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>das LMS hat seine Liste der Fälligkeitsdaten nicht innerhalb von %1 s gesendet</translation>
    </message>
    <message>
        <source>%1, and %2 to %3</source>
        <extracomment>%1 is a first failure, %2 an HTTP status (404), %3 an address on the LMS.</extracomment>
        <translation>%1 und auf %3 mit %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 and %2 are two failures.</extracomment>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>without a reason</source>
        <extracomment>Stands for the reason of a script&apos;s failure where the page gave none.</extracomment>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>the LMS wrote a due date as %1, which is not a date and time with its time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>das LMS gab ein Fälligkeitsdatum als %1 an, was kein Datum mit Uhrzeit und Zeitzone ist</translation>
    </message>
    <message>
        <source>the browser could not place the due date %1 in the student&apos;s time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>der Browser konnte das Fälligkeitsdatum %1 nicht in Ihre Zeitzone umrechnen</translation>
    </message>
    <message>
        <source>the LMS wrote a due date that is not a text</source>
        <translation>das LMS gab ein Fälligkeitsdatum an, das kein Text ist</translation>
    </message>
    <message>
        <source>could not write %1 in %2: %3</source>
        <extracomment>%1 is the file&apos;s name (assignments.csv), %2 its folder, %3 why.</extracomment>
        <translation>%1 konnte nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>there is a folder of that name there.</source>
        <translation>dort gibt es einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>Rename or move that folder, then press Submit again</source>
        <translation>Benennen Sie diesen Ordner um oder verschieben Sie ihn, und klicken Sie dann erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>access was denied.</source>
        <translation>der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>If the file is open in another program, such as a spreadsheet, close it; otherwise run the tool from a folder you may write to. Then press Submit again</source>
        <translation>Wenn die Datei in einem anderen Programm geöffnet ist, etwa in einer Tabellenkalkulation, schließen Sie sie; andernfalls starten Sie das Programm aus einem Ordner, in den Sie schreiben dürfen. Klicken Sie dann erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Free some space and press Submit again</source>
        <translation>Geben Sie etwas Speicherplatz frei und klicken Sie dann erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>the folder is on a read-only disk. Run the tool from another folder</source>
        <translation>der Ordner liegt auf einem schreibgeschützten Datenträger. Starten Sie das Programm aus einem anderen Ordner</translation>
    </message>
    <message>
        <source>it is a link to a file elsewhere, and the folder takes no new file to put in its place.</source>
        <translation>es handelt sich um einen Link auf eine Datei an anderer Stelle, und der Ordner nimmt keine neue Datei auf, die ihn ersetzen könnte.</translation>
    </message>
    <message>
        <source>Replace the link with a copy of the file, or run the tool from a folder you may write to, then press Submit again</source>
        <translation>Ersetzen Sie den Link durch eine Kopie der Datei oder starten Sie das Programm aus einem Ordner, in den Sie schreiben dürfen, und klicken Sie dann erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>another Tidewren is writing its files there.</source>
        <translation>ein anderes Tidewren schreibt dort gerade seine Dateien.</translation>
    </message>
    <message>
        <source>Wait until it has finished, then press Submit again</source>
        <translation>Warten Sie, bis es fertig ist, und klicken Sie dann erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>%1 is no longer the earlier one, and Tidewren could not put the earlier one back: %2</source>
        <extracomment>After a file could not be written: %1 is a file the run had written or begun to write (assignments.csv), %2 why the earlier file could not be put back.</extracomment>
        <translation>%1 ist nicht mehr die frühere Datei, und Tidewren konnte die frühere nicht wiederherstellen: %2</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with. What to do follows the colon.</extracomment>
        <translation>ChromeDriver und Chrome haben unterschiedliche Hauptversionen: Dieser ChromeDriver funktioniert nur mit Chrome %1. Beide brauchen dieselbe Hauptversion:</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1, but Chrome is %2. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with, %2 the installed Chrome&apos;s. What to do follows the colon.</extracomment>
        <translation>ChromeDriver und Chrome haben unterschiedliche Hauptversionen: Dieser ChromeDriver funktioniert nur mit Chrome %1, installiert ist aber Chrome %2. Beide brauchen dieselbe Hauptversion:</translation>
    </message>
    <message>
        <source>update them together (on Debian: %1), then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is a command to type.</extracomment>
        <translation>Aktualisieren Sie beide gemeinsam (unter Debian: %1) und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>put the %1 of your Chrome&apos;s major version on PATH, or take the other one off PATH so that Tidewren gets the right one itself, then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is the driver&apos;s file name.</extracomment>
        <translation>Legen Sie den %1 der Hauptversion Ihres Chrome in einem Ordner aus PATH ab oder entfernen Sie den anderen aus PATH, damit Tidewren selbst den richtigen holt, und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>Chrome was not found.</source>
        <translation>Chrome wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Install Chromium (on Debian: %1), then press Submit again.</source>
        <extracomment>%1 is a command to type.</extracomment>
        <translation>Installieren Sie Chromium (unter Debian: %1) und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>Install Google Chrome, then press Submit again.</source>
        <translation>Installieren Sie Google Chrome und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>Chrome could not start.</source>
        <translation>Chrome konnte nicht starten.</translation>
    </message>
    <message>
        <source>Chrome could not start. %1</source>
        <extracomment>%1 is what is known of why, in a sentence or two.</extracomment>
        <translation>Chrome konnte nicht starten. %1</translation>
    </message>
    <message>
        <source>Check that Chrome opens by itself on this computer, then press Submit again.</source>
        <translation>Prüfen Sie, ob sich Chrome auf diesem Computer auch ohne Tidewren öffnen lässt, und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message>
        <source>There is no display to show Chrome&apos;s window on (DISPLAY is not set): run Tidewren in a desktop session.</source>
        <translation>Es gibt keine Anzeige, auf der das Chrome-Fenster erscheinen könnte (DISPLAY ist nicht gesetzt): Starten Sie Tidewren in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>The temporary folder %1 has too long a path for Chrome&apos;s lock file: set TMPDIR to a shorter folder.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Der temporäre Ordner %1 hat einen zu langen Pfad für die Sperrdatei von Chrome: Setzen Sie TMPDIR auf einen Ordner mit kürzerem Pfad.</translation>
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
        <translation>die Website unter %1 hat %2 lang nicht geantwortet (%3 war noch immer nicht geladen).</translation>
    </message>
    <message>
        <source>the site did not answer for %1 (the page that the click opened had still not loaded).</source>
        <extracomment>%1 is how long it was waited for (&quot;5 minutes&quot;).</extracomment>
        <translation>die Website hat %1 lang nicht geantwortet (die Seite, die der Klick geöffnet hat, war noch immer nicht geladen).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached: %2 (Chrome says %3).</source>
        <extracomment>%1 is the site (https://host), %2 why, a clause with &quot;it&quot; for the site (&quot;it did not answer&quot;), %3 Chrome&apos;s code for the failure.</extracomment>
        <translation>die Website unter %1 war nicht erreichbar: %2 (Chrome meldet %3).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached (Chrome says %2).</source>
        <extracomment>%1 is the site (https://host), %2 Chrome&apos;s code for the failure.</extracomment>
        <translation>die Website unter %1 war nicht erreichbar (Chrome meldet %2).</translation>
    </message>
    <message>
        <source>it refused the connection; it may be down</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>sie hat die Verbindung abgelehnt; sie ist womöglich außer Betrieb</translation>
    </message>
    <message>
        <source>its name could not be looked up</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>ihr Name konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>this computer is not connected to the internet</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>dieser Computer ist nicht mit dem Internet verbunden</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>sie hat nicht geantwortet</translation>
    </message>
    <message>
        <source>it cannot be reached from this network</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>sie ist von diesem Netzwerk aus nicht erreichbar</translation>
    </message>
    <message>
        <source>the network changed while Chrome was connecting</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>das Netzwerk hat sich geändert, während Chrome die Verbindung aufbaute</translation>
    </message>
    <message>
        <source>the connection to it was cut off</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>die Verbindung zu ihr wurde unterbrochen</translation>
    </message>
    <message>
        <source>the proxy server could not connect to it</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>der Proxyserver konnte keine Verbindung zu ihr herstellen</translation>
    </message>
    <message>
        <source>the proxy server does not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>der Proxyserver antwortet nicht</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>ihrem Zertifikat wird nicht vertraut</translation>
    </message>
    <message>
        <source>the secure connection to it failed</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>die sichere Verbindung zu ihr ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check your internet connection, then press Submit again.</source>
        <translation>Prüfen Sie Ihre Internetverbindung und klicken Sie dann erneut auf „Absenden“.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>the browser window was closed or Chrome stopped;</source>
        <translation>das Browserfenster wurde geschlossen oder Chrome hat sich beendet;</translation>
    </message>
    <message>
        <source>press Submit to start the run again</source>
        <extracomment>Follows &quot;the browser window was closed or Chrome stopped;&quot;.</extracomment>
        <translation>klicken Sie auf „Absenden“, um die Sammlung neu zu starten</translation>
    </message>
    <message>
        <source>the browser session has ended</source>
        <translation>die Browsersitzung ist beendet</translation>
    </message>
    <message>
        <source>the browser has no address any more</source>
        <translation>der Browser hat keine Adresse mehr</translation>
    </message>
    <message>
        <source>ChromeDriver: %1</source>
        <extracomment>%1 is what ChromeDriver said, mostly in its own words (English).</extracomment>
        <translation>ChromeDriver: %1</translation>
    </message>
    <message>
        <source>ChromeDriver does not answer (%1)</source>
        <extracomment>%1 is the reason, as the network library gives it (English).</extracomment>
        <translation>ChromeDriver antwortet nicht (%1)</translation>
    </message>
    <message>
        <source>ChromeDriver gave an answer to %1 that this program cannot read (%2); check that chromedriver is a W3C driver</source>
        <extracomment>%1 is the command sent (&quot;GET /session/.../url&quot;), %2 what is wrong with the answer (English).</extracomment>
        <translation>ChromeDriver hat auf %1 eine Antwort gegeben, die dieses Programm nicht lesen kann (%2); prüfen Sie, ob chromedriver ein W3C-Treiber ist</translation>
    </message>
    <message>
        <source>cannot create a temporary folder for Chrome in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>in %1 kann kein temporärer Ordner für Chrome angelegt werden: %2</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>die Sammlung wurde gestoppt</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, but the list of ChromeDriver downloads could not be used: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 what was wrong with the list.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1, aber die Liste der ChromeDriver-Downloads konnte nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Press Submit again later; if this keeps happening, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Klicken Sie später erneut auf „Absenden“; wenn dies weiterhin geschieht, legen Sie %1 %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and did not download it: %2. Instead, put %3 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why, %3 the driver&apos;s file name.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1 und hat ihn nicht heruntergeladen: %2. Legen Sie stattdessen %3 %1 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2. A network that inspects HTTPS traffic, as some school and company networks do, can cause this.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1 und konnte ihn nicht herunterladen: %2. Das kann an einem Netzwerk liegen, das HTTPS-Verkehr untersucht, wie es manche Schul- und Firmennetzwerke tun.</translation>
    </message>
    <message>
        <source>On another network press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Klicken Sie in einem anderen Netzwerk erneut auf „Absenden“ oder legen Sie %1 %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1 und konnte ihn nicht herunterladen: %2.</translation>
    </message>
    <message>
        <source>Connect to the internet and press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Verbinden Sie sich mit dem Internet und klicken Sie erneut auf „Absenden“ oder legen Sie %1 %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form (it nests deeper than any real one)</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>die Versionsliste von Chrome for Testing hat nicht die erwartete Form (sie ist tiefer verschachtelt als jede echte)</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>die Versionsliste von Chrome for Testing hat nicht die erwartete Form</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of builds is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>die Build-Liste von Chrome for Testing hat nicht die erwartete Form</translation>
    </message>
    <message>
        <source>the address %1 is not an https address</source>
        <extracomment>Why a download was refused; %1 is an address.</extracomment>
        <translation>die Adresse %1 ist keine https-Adresse</translation>
    </message>
    <message>
        <source>the address %1 is on %2, and Tidewren downloads ChromeDriver only from %3</source>
        <extracomment>Why a download was refused; %1 is an address, %2 its host, %3 the hosts Tidewren downloads from, listed.</extracomment>
        <translation>die Adresse %1 liegt auf %2, und Tidewren lädt ChromeDriver nur von %3 herunter</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 seconds</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds.</extracomment>
        <translation>keine Antwort von %1 innerhalb von %2 Sekunden</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (nothing in %2 seconds, where at least %3 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds, %3 a number of kilobytes.</extracomment>
        <translation>der Download von %1 war zu langsam (nichts in %2 Sekunden, wo mindestens %3 KB pro Sekunde nötig sind)</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (%2 bytes in %3 seconds, where at least %4 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of bytes, %3 a number of seconds, %4 a number of kilobytes.</extracomment>
        <translation>der Download von %1 war zu langsam (%2 Bytes in %3 Sekunden, wo mindestens %4 KB pro Sekunde nötig sind)</translation>
    </message>
    <message>
        <source>%1 redirected the download to the unencrypted address %2, which Tidewren refuses</source>
        <extracomment>Why a download was refused; %1 is a host, %2 an address starting with http://.</extracomment>
        <translation>%1 hat den Download an die unverschlüsselte Adresse %2 umgeleitet, was Tidewren ablehnt</translation>
    </message>
    <message>
        <source>%1 sent the download round in a loop of redirects (%2 again)</source>
        <extracomment>Why a download failed; %1 is a host, %2 an address.</extracomment>
        <translation>%1 hat den Download in eine Schleife von Umleitungen geschickt (erneut %2)</translation>
    </message>
    <message>
        <source>%1 redirected the download: %2</source>
        <extracomment>Why a download was refused; %1 is a host, %2 why the address it sent the download to is refused (one of the sentences above).</extracomment>
        <translation>%1 hat den Download umgeleitet: %2</translation>
    </message>
    <message>
        <source>%1 redirected the download more than %2 times</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number.</extracomment>
        <translation>%1 hat den Download mehr als %2-mal umgeleitet</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 for %3</source>
        <extracomment>Why a download failed; %1 is a host, %2 its HTTP status with the server&apos;s own words for it (&quot;404 Not Found&quot;), %3 an address.</extracomment>
        <translation>%1 hat auf %3 mit HTTP %2 geantwortet</translation>
    </message>
    <message>
        <source>%1 is larger than expected (over %2 MB)</source>
        <extracomment>Why a download failed; %1 is an address, %2 a number of megabytes.</extracomment>
        <translation>%1 ist größer als erwartet (über %2 MB)</translation>
    </message>
    <message>
        <source>the certificate of %1 was not trusted (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 what the network library found wrong with its certificate (English).</extracomment>
        <translation>dem Zertifikat von %1 wurde nicht vertraut (%2)</translation>
    </message>
    <message>
        <source>the download from %1 broke off (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 the network library&apos;s reason (English).</extracomment>
        <translation>der Download von %1 brach ab (%2)</translation>
    </message>
    <message>
        <source>the zip is damaged (%1)</source>
        <extracomment>Why a downloaded zip failed its check; %1 is the unpacking library&apos;s reason (English).</extracomment>
        <translation>das ZIP-Archiv ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the zip is damaged (unreadable)</source>
        <extracomment>Why a downloaded zip failed its check.</extracomment>
        <translation>das ZIP-Archiv ist beschädigt (unlesbar)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 in the zip is implausibly large</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>%1 im ZIP-Archiv ist unplausibel groß</translation>
    </message>
    <message>
        <source>the zip holds no %1</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>das ZIP-Archiv enthält kein %1</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 (%2), but the ChromeDriver downloads (Chrome for Testing) list none for %3 yet; they usually follow a new Chrome within days.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 its whole version, %3 the system&apos;s name in the downloads&apos; list (&quot;linux64&quot;).</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1 (%2), aber die ChromeDriver-Downloads (Chrome for Testing) führen noch keinen für %3; sie folgen einer neuen Chrome-Version meist innerhalb weniger Tage.</translation>
    </message>
    <message>
        <source>Press Submit again later, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Klicken Sie später erneut auf „Absenden“ oder legen Sie %1 %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, and none is published for this system (%2, %3). Install ChromeDriver %1 and put it on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version; %2 and %3 name this system and its processor.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1, aber für dieses System (%2, %3) wird keiner veröffentlicht. Installieren Sie ChromeDriver %1 und legen Sie ihn in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren downloaded ChromeDriver %1 for your Chrome %2, but the download failed its check: %3. Nothing of it was kept.</source>
        <extracomment>%1 is the driver&apos;s version, %2 Chrome&apos;s major version, %3 what was wrong.</extracomment>
        <translation>Tidewren hat ChromeDriver %1 für Ihr Chrome %2 heruntergeladen, aber der Download hat die Prüfung nicht bestanden: %3. Nichts davon wurde behalten.</translation>
    </message>
    <message>
        <source>Press Submit again; if this happens again, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Klicken Sie erneut auf „Absenden“; wenn das wieder geschieht, legen Sie %1 %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>the driver in it did not answer when asked its version (%1) within %2 seconds</source>
        <extracomment>Why a downloaded driver failed its check. %1 is a command, %2 a number of seconds.</extracomment>
        <translation>der Treiber darin hat auf die Frage nach seiner Version (%1) nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the driver in it reports version %1</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>der Treiber darin meldet die Version %1</translation>
    </message>
    <message>
        <source>the driver in it does not run on this system</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>der Treiber darin läuft auf diesem System nicht</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not keep it in %2: %3. Check that this folder can be written, or put %4 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 a folder, %3 why, %4 the driver&apos;s file name.</extracomment>
        <translation>Tidewren braucht ChromeDriver %1 für Ihr Chrome %1 und konnte ihn nicht in %2 ablegen: %3. Prüfen Sie, ob in diesen Ordner geschrieben werden kann, oder legen Sie %4 %1 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <extracomment>Why a driver could not be kept in a folder.</extracomment>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a damaged %1 cannot be replaced</source>
        <extracomment>Why a driver could not be kept in a folder; %1 is a folder.</extracomment>
        <translation>der beschädigte Ordner %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome (%1) is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %2 that matches it on PATH.</source>
        <extracomment>%1 is the Chrome program&apos;s file, %2 the driver&apos;s file name.</extracomment>
        <translation>Tidewren kann nicht feststellen, welche Version Ihr Chrome (%1) hat, und kann daher keinen ChromeDriver dafür auswählen. Prüfen Sie, ob Chrome startet, oder legen Sie den passenden %2 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %1 that matches it on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name.</extracomment>
        <translation>Tidewren kann nicht feststellen, welche Version Ihr Chrome hat, und kann daher keinen ChromeDriver dafür auswählen. Prüfen Sie, ob Chrome startet, oder legen Sie den passenden %1 in einem Ordner aus PATH ab.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) was gone when Tidewren started it; antivirus software may have removed it.</source>
        <extracomment>%1 is the driver&apos;s file.</extracomment>
        <translation>ChromeDriver (%1) war nicht mehr vorhanden, als Tidewren ihn starten wollte; womöglich hat ein Virenschutzprogramm ihn entfernt.</translation>
    </message>
    <message>
        <source>Press Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.</source>
        <translation>Klicken Sie erneut auf „Absenden“: Tidewren sucht dann erneut nach ChromeDriver und lädt ihn bei Bedarf herunter.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) could not be started: %2. Check that it is executable and built for this system.</source>
        <extracomment>%1 is the driver&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>ChromeDriver (%1) konnte nicht gestartet werden: %2. Prüfen Sie, ob die Datei ausführbar und für dieses System gebaut ist.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) stopped before it was ready. %2</source>
        <extracomment>%1 is the driver&apos;s file, %2 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) wurde beendet, bevor er bereit war. %2</translation>
    </message>
    <message>
        <source>ChromeDriver stopped before it was ready. %1</source>
        <extracomment>%1 is what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver wurde beendet, bevor er bereit war. %1</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) did not report its port within %2 seconds. %3</source>
        <extracomment>%1 is the driver&apos;s file, %2 a number of seconds, %3 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) hat seinen Port nicht innerhalb von %2 Sekunden gemeldet. %3</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <extracomment>Of ChromeDriver.</extracomment>
        <translation>Er hat nichts ausgegeben.</translation>
    </message>
    <message>
        <source>Its output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed, in its own words.</extracomment>
        <translation>Seine Ausgabe: %1</translation>
    </message>
    <message>
        <source>Its error output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed as errors, in its own words.</extracomment>
        <translation>Seine Fehlerausgabe: %1</translation>
    </message>
    <message>
        <source>Its output: %1
Its error output: %2</source>
        <extracomment>Of ChromeDriver; %1 and %2 are the ends of what it printed, then of what it printed as errors.</extracomment>
        <translation>Seine Ausgabe: %1
Seine Fehlerausgabe: %2</translation>
    </message>
    <message>
        <source>ChromeDriver did not become ready within %1 seconds;</source>
        <extracomment>%1 is a number of seconds. What to do follows the semicolon.</extracomment>
        <translation>ChromeDriver war nicht innerhalb von %1 Sekunden bereit;</translation>
    </message>
    <message>
        <source>close other Chrome windows it may be driving and press Submit again</source>
        <extracomment>Follows &quot;ChromeDriver did not become ready within %1 seconds;&quot;.</extracomment>
        <translation>schließen Sie andere Chrome-Fenster, die er womöglich steuert, und klicken Sie erneut auf „Absenden“</translation>
    </message>
    <message>
        <source>cannot make a pipe to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>zur Überwachung von ChromeDriver kann keine Pipe angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot start a process to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>zur Überwachung von ChromeDriver kann kein Prozess gestartet werden: %1</translation>
    </message>
    <message>
        <source>cannot make a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason. A job object is what Windows calls a group of processes that end together.</extracomment>
        <translation>für ChromeDriver kann kein Auftragsobjekt angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot set up a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>das Auftragsobjekt für ChromeDriver kann nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>cannot open ChromeDriver&apos;s process: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>der Prozess von ChromeDriver kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot tie ChromeDriver to Tidewren&apos;s life (job object): %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>ChromeDriver kann nicht an die Laufzeit von Tidewren gebunden werden (Auftragsobjekt): %1</translation>
    </message>
    <message>
        <source>An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what it left: %1. Such a folder holds a signed-in browser profile: close any Chrome window that Tidewren opened, then delete the folder.</source>
        <extracomment>%1 is the list of folders, each as &quot;folder (why)&quot;.</extracomment>
        <translation>Eine frühere Sammlung von Tidewren endete, ohne aufzuräumen, und Tidewren konnte ihre Überreste nicht entfernen: %1. Ein solcher Ordner enthält ein angemeldetes Browserprofil: Schließen Sie alle Chrome-Fenster, die Tidewren geöffnet hat, und löschen Sie dann den Ordner.</translation>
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
        <translation>%1 (ein Chrome, das ihn verwendete, ließ sich nicht beenden)</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list gives its assignment %1 the address of another, %2, so Tidewren trusts neither its due date nor its status</source>
        <extracomment>%1 is an assignment&apos;s number in the LMS, %2 the address of another assignment, each in double quotes.</extracomment>
        <translation>die eigene Liste des LMS gibt seiner Aufgabe %1 die Adresse einer anderen, %2; Tidewren vertraut daher weder ihrem Fälligkeitsdatum noch ihrem Status</translation>
    </message>
    <message>
        <source>the LMS&apos;s record of its assignments could not be read (%1), so its rows keep what its page shows, without a Status and without a calendar event</source>
        <extracomment>%1 says why. Status is the name of a column of assignments.csv.</extracomment>
        <translation>die Aufzeichnungen des LMS zu seinen Aufgaben ließen sich nicht lesen (%1); seine Zeilen behalten, was seine Seite zeigt, ohne Status und ohne Kalendereintrag</translation>
    </message>
    <message>
        <source>Since the last run:</source>
        <extracomment>Above the lines that count what changed since the earlier assignments.csv.</extracomment>
        <translation>Seit dem letzten Lauf:</translation>
    </message>
    <message numerus="yes">
        <source>%n new assignments</source>
        <extracomment>%n is a number of assignments that were not in the earlier file.</extracomment>
        <translation>
            <numerusform>%n neue Aufgabe</numerusform>
            <numerusform>%n neue Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments with a new due date</source>
        <extracomment>%n is a number of assignments whose due date the LMS now gives another.</extracomment>
        <translation>
            <numerusform>%n Aufgabe mit neuem Fälligkeitsdatum</numerusform>
            <numerusform>%n Aufgaben mit neuem Fälligkeitsdatum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments graded, or now missing, late or excused</source>
        <extracomment>%n is a number of assignments whose Status (a column of assignments.csv) is now Graded, Missing, Late or Excused.</extracomment>
        <translation>
            <numerusform>%n Aufgabe bewertet oder jetzt fehlend, verspätet oder entschuldigt</numerusform>
            <numerusform>%n Aufgaben bewertet oder jetzt fehlend, verspätet oder entschuldigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments no longer listed</source>
        <extracomment>%n is a number of assignments of the earlier file that the LMS no longer lists.</extracomment>
        <translation>
            <numerusform>%n Aufgabe nicht mehr aufgeführt</numerusform>
            <numerusform>%n Aufgaben nicht mehr aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrome stopped answering;</source>
        <translation>Chrome antwortet nicht mehr;</translation>
    </message>
    <message>
        <source>close every Chrome window, or end Chrome in the Task Manager, then press Submit to start the run again</source>
        <extracomment>Follows &quot;Chrome stopped answering;&quot;.</extracomment>
        <translation>schließen Sie alle Chrome-Fenster oder beenden Sie Chrome im Task-Manager und klicken Sie dann auf „Absenden“, um die Sammlung neu zu starten</translation>
    </message>
    <message>
        <source>The Chrome profile that keeps you signed in (%1) is in use by another Tidewren run or by the Chrome window it opened.</source>
        <extracomment>%1 is the folder of the kept profile.</extracomment>
        <translation>Das Chrome-Profil, das Sie angemeldet hält (%1), wird von einem anderen Tidewren-Lauf oder dem Chrome-Fenster verwendet, das dieser geöffnet hat.</translation>
    </message>
    <message>
        <source>Close the other Tidewren window and the Chrome window it opened, then press Submit again.</source>
        <translation>Schließen Sie das andere Tidewren-Fenster und das Chrome-Fenster, das es geöffnet hat, und klicken Sie dann erneut auf Absenden.</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the Chrome profile that keeps you signed in: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>der Ordner %1 für das Chrome-Profil, das Sie angemeldet hält, kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot move the Chrome profile %1, which Chrome cannot open, to %2: %3</source>
        <extracomment>%1 is the folder of the profile, %2 where it was to go, %3 the system&apos;s reason.</extracomment>
        <translation>das Chrome-Profil %1, das Chrome nicht öffnen kann, lässt sich nicht nach %2 verschieben: %3</translation>
    </message>
    <message>
        <source>Chrome could not open the profile that kept you signed in, so Tidewren moved it to %1 and started Chrome on a new one: sign in once more. You may delete the old folder.</source>
        <extracomment>%1 is the folder the old profile was moved to.</extracomment>
        <translation>Chrome konnte das Profil, das Sie angemeldet hielt, nicht öffnen. Tidewren hat es daher nach %1 verschoben und Chrome mit einem neuen gestartet: Melden Sie sich noch einmal an. Den alten Ordner können Sie löschen.</translation>
    </message>
    <message>
        <source>Tidewren could not delete the Chrome profile that kept you signed in (%1: %2). To sign out, delete that folder yourself.</source>
        <extracomment>%1 is the folder of the kept profile, %2 why it could not be deleted.</extracomment>
        <translation>Tidewren konnte das Chrome-Profil, das Sie angemeldet hielt, nicht löschen (%1: %2). Um sich abzumelden, löschen Sie diesen Ordner selbst.</translation>
    </message>
    <message>
        <source>another Tidewren run or its Chrome window uses it</source>
        <extracomment>Why the kept profile could not be deleted.</extracomment>
        <translation>ein anderer Tidewren-Lauf oder sein Chrome-Fenster verwendet es</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Enter Your Quarter</source>
        <translation>Ihr Semester eingeben</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>The button that starts a run; the other sentences name it too.</extracomment>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>What a screen reader calls the entry for the term.</extracomment>
        <translation>Semester</translation>
    </message>
    <message>
        <source>The term to collect, as your LMS names it (for example Fall 2026). Enter starts the collection.</source>
        <translation>Das Semester, dessen Aufgaben gesammelt werden, so wie Ihr LMS es nennt (zum Beispiel Fall 2026). Die Eingabetaste startet die Sammlung.</translation>
    </message>
    <message>
        <source>Collects the assignments of the term in the entry into assignments.csv.</source>
        <translation>Sammelt die Aufgaben des eingegebenen Semesters in assignments.csv.</translation>
    </message>
    <message>
        <source>Which LMS Tidewren is for, and how far a run has come.</source>
        <translation>Für welches LMS Tidewren gedacht ist und wie weit eine Sammlung gekommen ist.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>A pink sky over waves, for decoration.</source>
        <translation>Ein rosa Himmel über Wellen, zur Zierde.</translation>
    </message>
    <message>
        <source>Tidewren logo</source>
        <translation>Tidewren-Logo</translation>
    </message>
    <message>
        <source>Two white waves on a red disc.</source>
        <translation>Zwei weiße Wellen auf einer roten Scheibe.</translation>
    </message>
    <message>
        <source>For %1</source>
        <extracomment>The status line between runs. %1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Für %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in the Chrome window</source>
        <extracomment>%1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Melden Sie sich im Chrome-Fenster bei %1 an</translation>
    </message>
    <message>
        <source>Reading course %1 of %2: %3</source>
        <extracomment>%1 and %2 count the term&apos;s courses, %3 is the course&apos;s name.</extracomment>
        <translation>Kurs %1 von %2 wird gelesen: %3</translation>
    </message>
    <message>
        <source>Starting Chrome…</source>
        <translation>Chrome wird gestartet…</translation>
    </message>
    <message>
        <source>Writing assignments.csv</source>
        <translation>assignments.csv wird geschrieben</translation>
    </message>
    <message>
        <source>Finished processing</source>
        <translation>Verarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>Data collection finished. Please view &apos;assignments.csv&apos;.</source>
        <translation>Die Datensammlung ist abgeschlossen. Bitte sehen Sie sich &apos;assignments.csv&apos; an.</translation>
    </message>
    <message>
        <source>It is in this folder: %1</source>
        <extracomment>%1 is the folder assignments.csv was written in.</extracomment>
        <translation>Die Datei liegt in diesem Ordner: %1</translation>
    </message>
    <message>
        <source>Open assignments.csv</source>
        <extracomment>The completion box&apos;s button that opens the file in the program the system has for it.</extracomment>
        <translation>assignments.csv öffnen</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Open it from its folder with a spreadsheet program.</source>
        <extracomment>%1 is the whole path of assignments.csv.</extracomment>
        <translation>Kein Programm auf diesem Computer hat %1 geöffnet. Öffnen Sie die Datei aus ihrem Ordner mit einer Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Collection stopped</source>
        <translation>Sammlung abgebrochen</translation>
    </message>
    <message>
        <source>The collection stopped:</source>
        <extracomment>The error follows after an empty line, in English.</extracomment>
        <translation>Die Sammlung wurde abgebrochen:</translation>
    </message>
    <message>
        <source>Your earlier assignments.csv was left as it was.</source>
        <translation>Ihre bisherige assignments.csv ist unverändert geblieben.</translation>
    </message>
    <message>
        <source>The term is still in the entry.</source>
        <extracomment>After an error that says what to do and to press Submit again.</extracomment>
        <translation>Das Semester steht noch im Eingabefeld.</translation>
    </message>
    <message>
        <source>The term is still in the entry; press Submit to try again.</source>
        <translation>Das Semester steht noch im Eingabefeld; klicken Sie auf „Absenden“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>an error of unknown kind</source>
        <extracomment>Quoted as the error when a run failed in a way the program does not know.</extracomment>
        <translation>ein Fehler unbekannter Art</translation>
    </message>
    <message>
        <source>Tidewren cannot start</source>
        <translation>Tidewren kann nicht starten</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; in the folder &apos;%2&apos; is damaged and cannot be read (%3). Put back the pictures that came with Tidewren, then start it again.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>Das Bild &apos;%1&apos; im Ordner &apos;%2&apos; ist beschädigt und kann nicht gelesen werden (%3). Legen Sie die Bilder zurück, die mit Tidewren geliefert wurden, und starten Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Cannot load the picture &apos;%1&apos; from the folder &apos;%2&apos;: %3. Start Tidewren from the folder that holds its &apos;assets&apos; folder.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>Das Bild &apos;%1&apos; kann nicht aus dem Ordner &apos;%2&apos; geladen werden: %3. Starten Sie Tidewren aus dem Ordner, der seinen Ordner &apos;assets&apos; enthält.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the completion box: %1 is a course, %2 why it was not read whole.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Assignments without a due time, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those without a due date and time that the calendar file (assignments.ics) could hold.</extracomment>
        <translation>Aufgaben ohne Fälligkeitszeit, nur in assignments.csv und nicht in assignments.ics: %1</translation>
    </message>
    <message>
        <source>Open in calendar</source>
        <extracomment>The completion box&apos;s button that opens assignments.ics, the assignments&apos; due dates as calendar events, in the calendar program the system has.</extracomment>
        <translation>Im Kalender öffnen</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Import it into your calendar (Google Calendar, Outlook, Apple Calendar) from its folder.</source>
        <extracomment>%1 is the whole path of assignments.ics, the assignments&apos; due dates as calendar events.</extracomment>
        <translation>Kein Programm auf diesem Computer hat %1 geöffnet. Importieren Sie die Datei aus ihrem Ordner in Ihren Kalender (Google Kalender, Outlook, Apple Kalender).</translation>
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
        <translation>Aufgaben mit Fälligkeitsdatum, aber ohne Uhrzeit vom LMS, nur in assignments.csv und nicht in assignments.ics: %1</translation>
    </message>
    <message>
        <source>Stay signed in on this computer</source>
        <extracomment>The check box under the window&apos;s card; also what a screen reader calls it.</extracomment>
        <translation>Auf diesem Computer angemeldet bleiben</translation>
    </message>
    <message>
        <source>Keeps Chrome&apos;s profile with your sign-in to the LMS in your account on this computer, so that the next run needs no sign-in. Untick it to sign out: the next run deletes the profile. Not for a shared computer.</source>
        <translation>Bewahrt das Chrome-Profil mit Ihrer Anmeldung beim LMS in Ihrem Benutzerkonto auf diesem Computer auf, damit der nächste Lauf keine Anmeldung braucht. Entfernen Sie das Häkchen, um sich abzumelden: Der nächste Lauf löscht das Profil. Nicht für einen gemeinsam genutzten Computer.</translation>
    </message>
</context>
</TS>
