<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Words</name>
    <message>
        <source>Enter Your Quarter</source>
        <translation>Saisissez votre trimestre</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>The button that starts a run; the other sentences name it too.</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>What a screen reader calls the entry for the term.</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>The term to collect, as your LMS names it (for example Fall 2024). Enter starts the collection.</source>
        <translation>Le trimestre à collecter, tel que votre LMS le nomme (par exemple Fall 2024). Entrée lance la collecte.</translation>
    </message>
    <message>
        <source>Collects the assignments of the term in the entry into assignments.csv.</source>
        <translation>Collecte les devoirs du trimestre saisi dans assignments.csv.</translation>
    </message>
    <message>
        <source>Which LMS Tidewren is for, and how far a run has come.</source>
        <translation>Le LMS auquel Tidewren est destiné, et où en est une collecte.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>A pink sky over waves, for decoration.</source>
        <translation>Un ciel rose au-dessus de vagues, pour la décoration.</translation>
    </message>
    <message>
        <source>Tidewren logo</source>
        <translation>Logo de Tidewren</translation>
    </message>
    <message>
        <source>Two white waves on a red disc.</source>
        <translation>Deux vagues blanches sur un disque rouge.</translation>
    </message>
    <message>
        <source>For %1</source>
        <extracomment>The status line between runs. %1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Pour %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in the Chrome window</source>
        <extracomment>%1 is the LMS&apos;s host, as canvas.example.edu.</extracomment>
        <translation>Connectez-vous à %1 dans la fenêtre de Chrome</translation>
    </message>
    <message>
        <source>Reading course %1 of %2: %3</source>
        <extracomment>%1 and %2 count the term&apos;s courses, %3 is the course&apos;s name.</extracomment>
        <translation>Lecture du cours %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Starting Chrome…</source>
        <translation>Démarrage de Chrome…</translation>
    </message>
    <message>
        <source>Writing assignments.csv</source>
        <translation>Écriture du fichier assignments.csv</translation>
    </message>
    <message>
        <source>Finished processing</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>Data collection finished. Please view &apos;assignments.csv&apos;.</source>
        <translation>La collecte des données est terminée. Veuillez consulter &apos;assignments.csv&apos;.</translation>
    </message>
    <message>
        <source>It is in this folder: %1</source>
        <extracomment>%1 is the folder assignments.csv was written in.</extracomment>
        <translation>Il se trouve dans ce dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open assignments.csv</source>
        <extracomment>The completion box&apos;s button that opens the file in the program the system has for it.</extracomment>
        <translation>Ouvrir assignments.csv</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Open it from its folder with a spreadsheet program.</source>
        <extracomment>%1 is the whole path of assignments.csv.</extracomment>
        <translation>Aucun programme de cet ordinateur n’a ouvert %1. Ouvrez-le depuis son dossier avec un tableur.</translation>
    </message>
    <message>
        <source>Collection stopped</source>
        <translation>Collecte interrompue</translation>
    </message>
    <message>
        <source>The collection stopped:</source>
        <extracomment>The error follows after an empty line, in English.</extracomment>
        <translation>La collecte s’est arrêtée&#xa0;:</translation>
    </message>
    <message>
        <source>Your earlier assignments.csv was left as it was.</source>
        <translation>Votre fichier assignments.csv précédent est resté tel quel.</translation>
    </message>
    <message>
        <source>The term is still in the entry.</source>
        <extracomment>After an error that says what to do and to press Submit again.</extracomment>
        <translation>Le trimestre est toujours dans le champ de saisie.</translation>
    </message>
    <message>
        <source>The term is still in the entry; press Submit to try again.</source>
        <translation>Le trimestre est toujours dans le champ de saisie&#xa0;; cliquez sur Valider pour réessayer.</translation>
    </message>
    <message>
        <source>an error of unknown kind</source>
        <extracomment>Quoted as the error when a run failed in a way the program does not know.</extracomment>
        <translation>une erreur de nature inconnue</translation>
    </message>
    <message>
        <source>Tidewren cannot start</source>
        <translation>Tidewren ne peut pas démarrer</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; in the folder &apos;%2&apos; is damaged and cannot be read (%3). Put back the pictures that came with Tidewren, then start it again.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>L’image &apos;%1&apos; du dossier &apos;%2&apos; est endommagée et ne peut pas être lue (%3). Remettez les images fournies avec Tidewren, puis relancez-le.</translation>
    </message>
    <message>
        <source>Cannot load the picture &apos;%1&apos; from the folder &apos;%2&apos;: %3. Start Tidewren from the folder that holds its &apos;assets&apos; folder.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 its folder, %3 what Qt said of it.</extracomment>
        <translation>Impossible de charger l’image &apos;%1&apos; depuis le dossier &apos;%2&apos;&#xa0;: %3. Lancez Tidewren depuis le dossier qui contient son dossier &apos;assets&apos;.</translation>
    </message>
</context>
</TS>
