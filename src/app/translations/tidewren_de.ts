<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>The term to collect, as your LMS names it (for example Fall 2024). Enter starts the collection.</source>
        <translation>Das Semester, dessen Aufgaben gesammelt werden, so wie Ihr LMS es nennt (zum Beispiel Fall 2024). Die Eingabetaste startet die Sammlung.</translation>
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
</context>
</TS>
