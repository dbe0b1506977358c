<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Sentences</name>
    <message>
        <source>course %1</source>
        <extracomment>%1 is the course&apos;s title, in double quotes.</extracomment>
        <translation>cours %1</translation>
    </message>
    <message>
        <source>the %1 course of the term (its link has no title)</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>%1 cours du trimestre (son lien n’a pas de titre)</translation>
    </message>
    <message>
        <source>The %1 course of the term</source>
        <extracomment>How the completion box names a course whose title cannot be read. %1 is its place on the course list, as a number (English: 3rd).</extracomment>
        <translation>Le %1 cours du trimestre</translation>
    </message>
    <message>
        <source>assignment %1</source>
        <extracomment>%1 is the assignment&apos;s name, in double quotes.</extracomment>
        <translation>devoir %1</translation>
    </message>
    <message>
        <source>the %1 assignment on the Assignments page</source>
        <extracomment>%1 is the row&apos;s place on the page, as a number (English: 3rd).</extracomment>
        <translation>%1 devoir de la page «&#xa0;Travaux&#xa0;»</translation>
    </message>
    <message>
        <source>opening the course list %1</source>
        <extracomment>%1 is the course list&apos;s address.</extracomment>
        <translation>ouverture de la liste des cours %1</translation>
    </message>
    <message>
        <source>waiting for you to sign in in the browser window</source>
        <translation>attente de votre connexion dans la fenêtre du navigateur</translation>
    </message>
    <message>
        <source>reading the All Courses list</source>
        <translation>lecture de la liste «&#xa0;Tous les cours&#xa0;»</translation>
    </message>
    <message>
        <source>looking for the link of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>recherche du lien du %1 cours du trimestre</translation>
    </message>
    <message>
        <source>reading the title of the %1 course of the term</source>
        <extracomment>%1 is the course&apos;s place on the course list, as a number (English: 3rd).</extracomment>
        <translation>lecture du titre du %1 cours du trimestre</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ouverture du %1</translation>
    </message>
    <message>
        <source>opening the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>ouverture de la page «&#xa0;Travaux&#xa0;» du %1</translation>
    </message>
    <message>
        <source>choosing every grading period on the Assignments page of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>sélection de toutes les périodes de notation sur la page «&#xa0;Travaux&#xa0;» du %1</translation>
    </message>
    <message>
        <source>reading the assignments of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>lecture des devoirs du %1</translation>
    </message>
    <message>
        <source>looking for the assignment lists of %1</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>recherche des listes de devoirs du %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <extracomment>%1 is an assignment on the page.</extracomment>
        <translation>lecture du %1</translation>
    </message>
    <message>
        <source>looking for the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>recherche du lien du %1</translation>
    </message>
    <message>
        <source>reading the link of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>lecture du lien du %1</translation>
    </message>
    <message>
        <source>looking for the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>recherche de la date d’échéance du %1</translation>
    </message>
    <message>
        <source>reading the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>lecture de la date d’échéance du %1</translation>
    </message>
    <message>
        <source>the due date of %1</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>la date d’échéance du %1</translation>
    </message>
    <message>
        <source>its Assignments page is hidden or empty</source>
        <translation>sa page «&#xa0;Travaux&#xa0;» est masquée ou vide</translation>
    </message>
    <message>
        <source>its page kept changing while it was read; run Tidewren again</source>
        <translation>sa page n’a cessé de changer pendant sa lecture&#xa0;; relancez Tidewren</translation>
    </message>
    <message>
        <source>its pages changed while Tidewren opened them; run Tidewren again</source>
        <translation>ses pages ont changé pendant que Tidewren les ouvrait&#xa0;; relancez Tidewren</translation>
    </message>
    <message>
        <source>it has no link on your course list (it is not published yet, or closed to students)</source>
        <translation>il n’a pas de lien dans votre liste de cours (il n’est pas encore publié, ou il est fermé aux étudiants)</translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s, so it was not read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>sa page «&#xa0;Travaux&#xa0;» n’a pas fini de se charger en %1&#xa0;s, il n’a donc pas été lu</translation>
    </message>
    <message>
        <source>its Assignments page showed none of its assignments within %1 s, so none was read</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>sa page «&#xa0;Travaux&#xa0;» n’a affiché aucun de ses travaux en %1&#xa0;s, aucun n’a donc été lu</translation>
    </message>
    <message numerus="yes">
        <source>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</source>
        <extracomment>%1 is how many assignments the page did not show, %n how many the LMS lists for the course, %2 a number of seconds.</extracomment>
        <translation>
            <numerusform>sa page «&#xa0;Travaux&#xa0;» n’a pas affiché en %2&#xa0;s %1 sur %n travail que le LMS liste pour lui&#xa0;; les lignes affichées sont gardées</numerusform>
            <numerusform>sa page «&#xa0;Travaux&#xa0;» n’a pas affiché en %2&#xa0;s %1 des %n travaux que le LMS liste pour lui&#xa0;; les lignes affichées sont gardées</numerusform>
        </translation>
    </message>
    <message>
        <source>its Assignments page did not finish loading within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>sa page «&#xa0;Travaux&#xa0;» n’a pas fini de se charger en %1&#xa0;s&#xa0;; ses lignes sont telles que la page les affichait</translation>
    </message>
    <message>
        <source>its Assignments page did not show all of its assignments within %1 s; its rows are as the page showed them</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>sa page «&#xa0;Travaux&#xa0;» n’a pas affiché tous ses devoirs en %1&#xa0;s&#xa0;; ses lignes sont telles que la page les affichait</translation>
    </message>
    <message>
        <source>its grades did not arrive within %1 s; the Points shown may be the points possible</source>
        <extracomment>%1 is a number of seconds. Points is the name of a column of assignments.csv.</extracomment>
        <translation>ses notes ne sont pas arrivées en %1&#xa0;s&#xa0;; la colonne Points indique peut-être les points possibles</translation>
    </message>
    <message numerus="yes">
        <source>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</source>
        <extracomment>%n is a number of assignments.</extracomment>
        <translation>
            <numerusform>%n de ses devoirs est masqué par les propres filtres de la page, il n’a donc pas été lu</numerusform>
            <numerusform>%n de ses devoirs sont masqués par les propres filtres de la page, ils n’ont donc pas été lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</source>
        <extracomment>%1 says why, %n is a number of assignments. Days Left is the name of a column of assignments.csv.</extracomment>
        <translation>
            <numerusform>ses dates d’échéance n’ont pas pu être lues (%1), la colonne Days Left est donc vide pour %n de ses devoirs</numerusform>
            <numerusform>ses dates d’échéance n’ont pas pu être lues (%1), la colonne Days Left est donc vide pour %n de ses devoirs</numerusform>
        </translation>
    </message>
    <message>
        <source>Your course list shows no course, so there is nothing to collect. Check that you signed in with your student account.</source>
        <translation>Votre liste de cours n’affiche aucun cours, il n’y a donc rien à collecter. Vérifiez que vous vous êtes connecté avec votre compte étudiant.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed.</extracomment>
        <translation>Aucun cours de votre liste de cours ne contient &apos;%1&apos;. Saisissez le trimestre tel qu’il y est écrit&#xa0;; les majuscules comptent.</translation>
    </message>
    <message>
        <source>No course on your course list has &apos;%1&apos; in it. Terms shown there: %2. Type the term as it is written there; capitals count.</source>
        <extracomment>%1 is the term the student typed, %2 the terms the course list shows, listed.</extracomment>
        <translation>Aucun cours de votre liste de cours ne contient &apos;%1&apos;. Trimestres qui y figurent&#xa0;: %2. Saisissez le trimestre tel qu’il y est écrit&#xa0;; les majuscules comptent.</translation>
    </message>
    <message>
        <source>The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS&apos;s.</source>
        <extracomment>%1 is the LMS&apos;s address.</extracomment>
        <translation>Le LMS à l’adresse %1 est injoignable&#xa0;: Chrome affiche sa propre page d’erreur au lieu de celle du LMS.</translation>
    </message>
    <message>
        <source>Check your internet connection and that %1 opens in Chrome, then press Submit again.</source>
        <extracomment>%1 is the LMS&apos;s address, or another site&apos;s (https://host).</extracomment>
        <translation>Vérifiez votre connexion Internet et que %1 s’ouvre dans Chrome, puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>(Detail: %1)</source>
        <extracomment>Ends the text that the LMS could not be reached: %1 is what the walk saw when it found Chrome&apos;s error page (one of the sentences that follow).</extracomment>
        <translation>(Détail&#xa0;: %1)</translation>
    </message>
    <message>
        <source>the Assignments page of %1 has no assignment list</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>la page «&#xa0;Travaux&#xa0;» du %1 n’a pas de liste de devoirs</translation>
    </message>
    <message>
        <source>the Assignments page of %1 did not finish loading</source>
        <extracomment>%1 is a course.</extracomment>
        <translation>la page «&#xa0;Travaux&#xa0;» du %1 n’a pas fini de se charger</translation>
    </message>
    <message>
        <source>%1 (%2) has a blank points line (line %3 of its text)</source>
        <extracomment>%1 is an assignment, %2 its place on the page, %3 a line number.</extracomment>
        <translation>le %1 (%2) a une ligne de points vide (ligne %3 de son texte)</translation>
    </message>
    <message>
        <source>%1 has no link whose text is its name</source>
        <extracomment>%1 is an assignment.</extracomment>
        <translation>le %1 n’a aucun lien dont le texte est son nom</translation>
    </message>
    <message>
        <source>cannot read due date %1: %2</source>
        <extracomment>%1 is the due text the page shows, in double quotes; %2 why it cannot be read.</extracomment>
        <translation>impossible de lire la date d’échéance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected a month and a day such as &quot;Jan 10&quot;</source>
        <extracomment>An English due text that is not a date; the example stays in English.</extracomment>
        <translation>un mois et un jour étaient attendus, comme &quot;Jan 10&quot;</translation>
    </message>
    <message>
        <source>that day does not exist in the calendar</source>
        <translation>ce jour n’existe pas dans le calendrier</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments does not hold it</source>
        <translation>la liste des devoirs du cours tenue par le LMS ne le contient pas</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list of the course&apos;s assignments gives it no date</source>
        <translation>la liste des devoirs du cours tenue par le LMS ne lui donne aucune date</translation>
    </message>
    <message>
        <source>the page did not answer Tidewren&apos;s question for the due dates</source>
        <translation>la page n’a pas répondu à la demande de Tidewren sur les dates d’échéance</translation>
    </message>
    <message>
        <source>the page&apos;s script failed: %1</source>
        <extracomment>%1 is the script&apos;s error, in the browser&apos;s words.</extracomment>
        <translation>le script de la page a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the page&apos;s script answered something Tidewren does not understand</source>
        <translation>le script de la page a donné une réponse que Tidewren ne comprend pas</translation>
    </message>
    <message>
        <source>the page is not a course&apos;s</source>
        <translation>la page n’est pas celle d’un cours</translation>
    </message>
    <message>
        <source>the page does not say the student&apos;s time zone</source>
        <translation>la page n’indique pas le fuseau horaire de l’étudiant</translation>
    </message>
    <message>
        <source>the browser does not know the time zone %1</source>
        <extracomment>%1 is a time zone&apos;s name (Europe/Berlin), or the next sentence.</extracomment>
        <translation>le navigateur ne connaît pas le fuseau horaire %1</translation>
    </message>
    <message>
        <source>it names</source>
        <extracomment>Stands for a time zone&apos;s name the page did not give.</extracomment>
        <translation>qu’elle indique</translation>
    </message>
    <message>
        <source>the LMS&apos;s list</source>
        <extracomment>Stands for the address of the LMS&apos;s list where the page did not give it.</extracomment>
        <translation>la liste du LMS</translation>
    </message>
    <message>
        <source>the LMS answered %1 to %2</source>
        <extracomment>%1 is an HTTP status (404), %2 an address on the LMS.</extracomment>
        <translation>le LMS a répondu %1 à %2</translation>
    </message>
    <message>
        <source>the LMS asked Tidewren to slow down; wait a few minutes, then run Tidewren again</source>
        <translation>le LMS a demandé à Tidewren de ralentir&#xa0;; attendez quelques minutes, puis relancez Tidewren</translation>
    </message>
    <message>
        <source>the LMS&apos;s answer to %1 is not a JSON list</source>
        <extracomment>%1 is an address on the LMS.</extracomment>
        <translation>la réponse du LMS à %1 n’est pas une liste JSON</translation>
    </message>
    <message>
        <source>the LMS&apos;s list at %1 has more than %2 pages</source>
        <extracomment>%1 is an address on the LMS, %2 a number of pages.</extracomment>
        <translation>la liste du LMS à %1 compte plus de %2 pages</translation>
    </message>
    <message>
        <source>the LMS&apos;s next page of %1 is on another site (%2)</source>
        <extracomment>%1 is an address on the LMS, %2 another site&apos;s address.</extracomment>
        <translation>la page suivante de %1 indiquée par le LMS est sur un autre site (%2)</translation>
    </message>
    <message>
        <source>the LMS did not send its list of due dates within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>le LMS n’a pas envoyé sa liste des dates d’échéance en %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1, and %2 to %3</source>
        <extracomment>%1 is a first failure, %2 an HTTP status (404), %3 an address on the LMS.</extracomment>
        <translation>%1, et %2 à %3</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 and %2 are two failures.</extracomment>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>without a reason</source>
        <extracomment>Stands for the reason of a script&apos;s failure where the page gave none.</extracomment>
        <translation>sans raison indiquée</translation>
    </message>
    <message>
        <source>the LMS wrote a due date as %1, which is not a date and time with its time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>le LMS a écrit une date d’échéance sous la forme %1, qui n’est pas une date et une heure avec leur fuseau horaire</translation>
    </message>
    <message>
        <source>the browser could not place the due date %1 in the student&apos;s time zone</source>
        <extracomment>%1 is what the LMS wrote (an excerpt, in double quotes).</extracomment>
        <translation>le navigateur n’a pas pu convertir la date d’échéance %1 dans le fuseau horaire de l’étudiant</translation>
    </message>
    <message>
        <source>the LMS wrote a due date that is not a text</source>
        <translation>le LMS a écrit une date d’échéance qui n’est pas du texte</translation>
    </message>
    <message>
        <source>could not write %1 in %2: %3</source>
        <extracomment>%1 is the file&apos;s name (assignments.csv), %2 its folder, %3 why.</extracomment>
        <translation>impossible d’écrire %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>there is a folder of that name there.</source>
        <translation>un dossier de ce nom s’y trouve déjà.</translation>
    </message>
    <message>
        <source>Rename or move that folder, then press Submit again</source>
        <translation>Renommez ou déplacez ce dossier, puis cliquez à nouveau sur Valider</translation>
    </message>
    <message>
        <source>access was denied.</source>
        <translation>l’accès a été refusé.</translation>
    </message>
    <message>
        <source>If the file is open in another program, such as a spreadsheet, close it; otherwise run the tool from a folder you may write to. Then press Submit again</source>
        <translation>Si le fichier est ouvert dans un autre programme, par exemple un tableur, fermez-le&#xa0;; sinon, lancez l’outil depuis un dossier où vous avez le droit d’écrire. Cliquez ensuite à nouveau sur Valider</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>Free some space and press Submit again</source>
        <translation>Libérez de l’espace et cliquez à nouveau sur Valider</translation>
    </message>
    <message>
        <source>the folder is on a read-only disk. Run the tool from another folder</source>
        <translation>le dossier se trouve sur un disque en lecture seule. Lancez l’outil depuis un autre dossier</translation>
    </message>
    <message>
        <source>it is a link to a file elsewhere, and the folder takes no new file to put in its place.</source>
        <translation>c’est un lien vers un fichier situé ailleurs, et le dossier n’accepte aucun nouveau fichier pour le remplacer.</translation>
    </message>
    <message>
        <source>Replace the link with a copy of the file, or run the tool from a folder you may write to, then press Submit again</source>
        <translation>Remplacez le lien par une copie du fichier, ou lancez l’outil depuis un dossier où vous avez le droit d’écrire, puis cliquez à nouveau sur Valider</translation>
    </message>
    <message>
        <source>another Tidewren is writing its files there.</source>
        <translation>un autre Tidewren est en train d’y écrire ses fichiers.</translation>
    </message>
    <message>
        <source>Wait until it has finished, then press Submit again</source>
        <translation>Attendez qu’il ait terminé, puis cliquez à nouveau sur Valider</translation>
    </message>
    <message>
        <source>%1 is no longer the earlier one, and Tidewren could not put the earlier one back: %2</source>
        <extracomment>After a file could not be written: %1 is a file the run had written or begun to write (assignments.csv), %2 why the earlier file could not be put back.</extracomment>
        <translation>%1 n’est plus le fichier précédent, et Tidewren n’a pas pu remettre le précédent en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with. What to do follows the colon.</extracomment>
        <translation>ChromeDriver et Chrome n’ont pas la même version majeure&#xa0;: ce ChromeDriver ne fonctionne qu’avec Chrome %1. Les deux doivent avoir la même version majeure&#xa0;:</translation>
    </message>
    <message>
        <source>ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with Chrome %1, but Chrome is %2. Both need the same major version:</source>
        <extracomment>%1 is the Chrome version that this ChromeDriver works with, %2 the installed Chrome&apos;s. What to do follows the colon.</extracomment>
        <translation>ChromeDriver et Chrome n’ont pas la même version majeure&#xa0;: ce ChromeDriver ne fonctionne qu’avec Chrome %1, mais Chrome est en version %2. Les deux doivent avoir la même version majeure&#xa0;:</translation>
    </message>
    <message>
        <source>update them together (on Debian: %1), then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is a command to type.</extracomment>
        <translation>mettez-les à jour ensemble (sous Debian&#xa0;: %1), puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>put the %1 of your Chrome&apos;s major version on PATH, or take the other one off PATH so that Tidewren gets the right one itself, then press Submit again.</source>
        <extracomment>Follows &quot;Both need the same major version:&quot;. %1 is the driver&apos;s file name.</extracomment>
        <translation>placez dans le PATH le %1 de la version majeure de votre Chrome, ou retirez l’autre du PATH pour que Tidewren obtienne lui-même le bon, puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>Chrome was not found.</source>
        <translation>Chrome est introuvable.</translation>
    </message>
    <message>
        <source>Install Chromium (on Debian: %1), then press Submit again.</source>
        <extracomment>%1 is a command to type.</extracomment>
        <translation>Installez Chromium (sous Debian&#xa0;: %1), puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>Install Google Chrome, then press Submit again.</source>
        <translation>Installez Google Chrome, puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>Chrome could not start.</source>
        <translation>Chrome n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Chrome could not start. %1</source>
        <extracomment>%1 is what is known of why, in a sentence or two.</extracomment>
        <translation>Chrome n’a pas pu démarrer. %1</translation>
    </message>
    <message>
        <source>Check that Chrome opens by itself on this computer, then press Submit again.</source>
        <translation>Vérifiez que Chrome s’ouvre quand vous le lancez vous-même sur cet ordinateur, puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message>
        <source>There is no display to show Chrome&apos;s window on (DISPLAY is not set): run Tidewren in a desktop session.</source>
        <translation>Aucun écran n’est disponible pour afficher la fenêtre de Chrome (DISPLAY n’est pas défini)&#xa0;: lancez Tidewren dans une session de bureau.</translation>
    </message>
    <message>
        <source>The temporary folder %1 has too long a path for Chrome&apos;s lock file: set TMPDIR to a shorter folder.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Le chemin du dossier temporaire %1 est trop long pour le fichier de verrouillage de Chrome&#xa0;: définissez TMPDIR sur un dossier au chemin plus court.</translation>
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
        <translation>le site à l’adresse %1 n’a pas répondu pendant %2 (la page %3 n’était toujours pas chargée).</translation>
    </message>
    <message>
        <source>the site did not answer for %1 (the page that the click opened had still not loaded).</source>
        <extracomment>%1 is how long it was waited for (&quot;5 minutes&quot;).</extracomment>
        <translation>le site n’a pas répondu pendant %1 (la page ouverte par le clic n’était toujours pas chargée).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached: %2 (Chrome says %3).</source>
        <extracomment>%1 is the site (https://host), %2 why, a clause with &quot;it&quot; for the site (&quot;it did not answer&quot;), %3 Chrome&apos;s code for the failure.</extracomment>
        <translation>le site à l’adresse %1 est injoignable&#xa0;: %2 (Chrome indique %3).</translation>
    </message>
    <message>
        <source>the site at %1 could not be reached (Chrome says %2).</source>
        <extracomment>%1 is the site (https://host), %2 Chrome&apos;s code for the failure.</extracomment>
        <translation>le site à l’adresse %1 est injoignable (Chrome indique %2).</translation>
    </message>
    <message>
        <source>it refused the connection; it may be down</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>il a refusé la connexion&#xa0;; il est peut-être hors service</translation>
    </message>
    <message>
        <source>its name could not be looked up</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>son nom n’a pas pu être résolu</translation>
    </message>
    <message>
        <source>this computer is not connected to the internet</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>cet ordinateur n’est pas connecté à Internet</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>il n’a pas répondu</translation>
    </message>
    <message>
        <source>it cannot be reached from this network</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>il est inaccessible depuis ce réseau</translation>
    </message>
    <message>
        <source>the network changed while Chrome was connecting</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>le réseau a changé pendant que Chrome se connectait</translation>
    </message>
    <message>
        <source>the connection to it was cut off</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>la connexion au site a été interrompue</translation>
    </message>
    <message>
        <source>the proxy server could not connect to it</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>le serveur proxy n’a pas pu s’y connecter</translation>
    </message>
    <message>
        <source>the proxy server does not answer</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>le serveur proxy ne répond pas</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>son certificat n’est pas reconnu comme fiable</translation>
    </message>
    <message>
        <source>the secure connection to it failed</source>
        <extracomment>Why a site could not be reached, after &quot;could not be reached:&quot;; &quot;it&quot; is the site.</extracomment>
        <translation>la connexion sécurisée au site a échoué</translation>
    </message>
    <message>
        <source>Check your internet connection, then press Submit again.</source>
        <translation>Vérifiez votre connexion Internet, puis cliquez à nouveau sur Valider.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n&#xa0;minute</numerusform>
            <numerusform>%n&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n&#xa0;seconde</numerusform>
            <numerusform>%n&#xa0;secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>the browser window was closed or Chrome stopped;</source>
        <translation>la fenêtre du navigateur a été fermée ou Chrome s’est arrêté&#xa0;;</translation>
    </message>
    <message>
        <source>press Submit to start the run again</source>
        <extracomment>Follows &quot;the browser window was closed or Chrome stopped;&quot;.</extracomment>
        <translation>cliquez sur Valider pour relancer la collecte</translation>
    </message>
    <message>
        <source>the browser session has ended</source>
        <translation>la session du navigateur a pris fin</translation>
    </message>
    <message>
        <source>the browser has no address any more</source>
        <translation>le navigateur n’a plus d’adresse</translation>
    </message>
    <message>
        <source>ChromeDriver: %1</source>
        <extracomment>%1 is what ChromeDriver said, mostly in its own words (English).</extracomment>
        <translation>ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>ChromeDriver does not answer (%1)</source>
        <extracomment>%1 is the reason, as the network library gives it (English).</extracomment>
        <translation>ChromeDriver ne répond pas (%1)</translation>
    </message>
    <message>
        <source>ChromeDriver gave an answer to %1 that this program cannot read (%2); check that chromedriver is a W3C driver</source>
        <extracomment>%1 is the command sent (&quot;GET /session/.../url&quot;), %2 what is wrong with the answer (English).</extracomment>
        <translation>ChromeDriver a donné à la commande %1 une réponse que ce programme ne peut pas lire (%2)&#xa0;; vérifiez que chromedriver est un pilote W3C</translation>
    </message>
    <message>
        <source>cannot create a temporary folder for Chrome in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer un dossier temporaire pour Chrome dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>la collecte a été interrompue</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, but the list of ChromeDriver downloads could not be used: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 what was wrong with the list.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1, mais la liste des téléchargements de ChromeDriver est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Press Submit again later; if this keeps happening, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Cliquez à nouveau sur Valider plus tard&#xa0;; si le problème persiste, placez %1 %2 dans le PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and did not download it: %2. Instead, put %3 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why, %3 the driver&apos;s file name.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1 et ne l’a pas téléchargé&#xa0;: %2. Placez plutôt %3 %1 dans le PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2. A network that inspects HTTPS traffic, as some school and company networks do, can cause this.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1 et n’a pas pu le télécharger&#xa0;: %2. Un réseau qui inspecte le trafic HTTPS, comme le font certains réseaux d’établissements scolaires et d’entreprises, peut en être la cause.</translation>
    </message>
    <message>
        <source>On another network press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Depuis un autre réseau, cliquez à nouveau sur Valider, ou placez %1 %2 dans le PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 why.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1 et n’a pas pu le télécharger&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Connect to the internet and press Submit again, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Connectez-vous à Internet et cliquez à nouveau sur Valider, ou placez %1 %2 dans le PATH.</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form (it nests deeper than any real one)</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la liste des versions de Chrome for Testing n’a pas la forme attendue (elle est plus profondément imbriquée que toute liste réelle)</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of versions is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la liste des versions de Chrome for Testing n’a pas la forme attendue</translation>
    </message>
    <message>
        <source>Chrome for Testing&apos;s list of builds is not in the expected form</source>
        <extracomment>Why a download failed.</extracomment>
        <translation>la liste des builds de Chrome for Testing n’a pas la forme attendue</translation>
    </message>
    <message>
        <source>the address %1 is not an https address</source>
        <extracomment>Why a download was refused; %1 is an address.</extracomment>
        <translation>l’adresse %1 n’est pas une adresse https</translation>
    </message>
    <message>
        <source>the address %1 is on %2, and Tidewren downloads ChromeDriver only from %3</source>
        <extracomment>Why a download was refused; %1 is an address, %2 its host, %3 the hosts Tidewren downloads from, listed.</extracomment>
        <translation>l’adresse %1 est sur %2, et Tidewren ne télécharge ChromeDriver que depuis %3</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 seconds</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds.</extracomment>
        <translation>aucune réponse de %1 en %2&#xa0;secondes</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (nothing in %2 seconds, where at least %3 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of seconds, %3 a number of kilobytes.</extracomment>
        <translation>le téléchargement depuis %1 était trop lent (rien en %2&#xa0;secondes, alors qu’il faut au moins %3&#xa0;Ko par seconde)</translation>
    </message>
    <message>
        <source>the download from %1 was too slow (%2 bytes in %3 seconds, where at least %4 KB a second are needed)</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number of bytes, %3 a number of seconds, %4 a number of kilobytes.</extracomment>
        <translation>le téléchargement depuis %1 était trop lent (%2&#xa0;octets en %3&#xa0;secondes, alors qu’il faut au moins %4&#xa0;Ko par seconde)</translation>
    </message>
    <message>
        <source>%1 redirected the download to the unencrypted address %2, which Tidewren refuses</source>
        <extracomment>Why a download was refused; %1 is a host, %2 an address starting with http://.</extracomment>
        <translation>%1 a redirigé le téléchargement vers l’adresse non chiffrée %2, ce que Tidewren refuse</translation>
    </message>
    <message>
        <source>%1 sent the download round in a loop of redirects (%2 again)</source>
        <extracomment>Why a download failed; %1 is a host, %2 an address.</extracomment>
        <translation>%1 a fait tourner le téléchargement dans une boucle de redirections (%2 à nouveau)</translation>
    </message>
    <message>
        <source>%1 redirected the download: %2</source>
        <extracomment>Why a download was refused; %1 is a host, %2 why the address it sent the download to is refused (one of the sentences above).</extracomment>
        <translation>%1 a redirigé le téléchargement&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 redirected the download more than %2 times</source>
        <extracomment>Why a download failed; %1 is a host, %2 a number.</extracomment>
        <translation>%1 a redirigé le téléchargement plus de %2&#xa0;fois</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 for %3</source>
        <extracomment>Why a download failed; %1 is a host, %2 its HTTP status with the server&apos;s own words for it (&quot;404 Not Found&quot;), %3 an address.</extracomment>
        <translation>%1 a répondu HTTP %2 pour %3</translation>
    </message>
    <message>
        <source>%1 is larger than expected (over %2 MB)</source>
        <extracomment>Why a download failed; %1 is an address, %2 a number of megabytes.</extracomment>
        <translation>%1 est plus gros que prévu (plus de %2&#xa0;Mo)</translation>
    </message>
    <message>
        <source>the certificate of %1 was not trusted (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 what the network library found wrong with its certificate (English).</extracomment>
        <translation>le certificat de %1 n’a pas été reconnu comme fiable (%2)</translation>
    </message>
    <message>
        <source>the download from %1 broke off (%2)</source>
        <extracomment>Why a download failed; %1 is a host, %2 the network library&apos;s reason (English).</extracomment>
        <translation>le téléchargement depuis %1 s’est interrompu (%2)</translation>
    </message>
    <message>
        <source>the zip is damaged (%1)</source>
        <extracomment>Why a downloaded zip failed its check; %1 is the unpacking library&apos;s reason (English).</extracomment>
        <translation>le zip est endommagé (%1)</translation>
    </message>
    <message>
        <source>the zip is damaged (unreadable)</source>
        <extracomment>Why a downloaded zip failed its check.</extracomment>
        <translation>le zip est endommagé (illisible)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 in the zip is implausibly large</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>%1 dans le zip est d’une taille invraisemblable</translation>
    </message>
    <message>
        <source>the zip holds no %1</source>
        <extracomment>Why a downloaded zip failed its check; %1 is a file&apos;s path in the zip.</extracomment>
        <translation>le zip ne contient pas de %1</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 (%2), but the ChromeDriver downloads (Chrome for Testing) list none for %3 yet; they usually follow a new Chrome within days.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 its whole version, %3 the system&apos;s name in the downloads&apos; list (&quot;linux64&quot;).</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1 (%2), mais les téléchargements de ChromeDriver (Chrome for Testing) n’en proposent encore aucun pour %3&#xa0;; ils suivent généralement une nouvelle version de Chrome en quelques jours.</translation>
    </message>
    <message>
        <source>Press Submit again later, or put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Cliquez à nouveau sur Valider plus tard, ou placez %1 %2 dans le PATH.</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1, and none is published for this system (%2, %3). Install ChromeDriver %1 and put it on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version; %2 and %3 name this system and its processor.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1, et aucun n’est publié pour ce système (%2, %3). Installez ChromeDriver %1 et placez-le dans le PATH.</translation>
    </message>
    <message>
        <source>Tidewren downloaded ChromeDriver %1 for your Chrome %2, but the download failed its check: %3. Nothing of it was kept.</source>
        <extracomment>%1 is the driver&apos;s version, %2 Chrome&apos;s major version, %3 what was wrong.</extracomment>
        <translation>Tidewren a téléchargé ChromeDriver %1 pour votre Chrome %2, mais le téléchargement n’a pas passé la vérification&#xa0;: %3. Rien n’en a été conservé.</translation>
    </message>
    <message>
        <source>Press Submit again; if this happens again, put %1 %2 on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name, %2 Chrome&apos;s major version.</extracomment>
        <translation>Cliquez à nouveau sur Valider&#xa0;; si cela se reproduit, placez %1 %2 dans le PATH.</translation>
    </message>
    <message>
        <source>the driver in it did not answer when asked its version (%1) within %2 seconds</source>
        <extracomment>Why a downloaded driver failed its check. %1 is a command, %2 a number of seconds.</extracomment>
        <translation>le pilote qu’il contient n’a pas répondu en %2&#xa0;secondes à la demande de sa version (%1)</translation>
    </message>
    <message>
        <source>the driver in it reports version %1</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>le pilote qu’il contient indique la version %1</translation>
    </message>
    <message>
        <source>the driver in it does not run on this system</source>
        <extracomment>Why a downloaded driver failed its check.</extracomment>
        <translation>le pilote qu’il contient ne fonctionne pas sur ce système</translation>
    </message>
    <message>
        <source>Tidewren needs ChromeDriver %1 for your Chrome %1 and could not keep it in %2: %3. Check that this folder can be written, or put %4 %1 on PATH.</source>
        <extracomment>%1 is Chrome&apos;s major version, %2 a folder, %3 why, %4 the driver&apos;s file name.</extracomment>
        <translation>Tidewren a besoin de ChromeDriver %1 pour votre Chrome %1 et n’a pas pu le conserver dans %2&#xa0;: %3. Vérifiez que ce dossier est accessible en écriture, ou placez %4 %1 dans le PATH.</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <extracomment>Why a driver could not be kept in a folder.</extracomment>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>a damaged %1 cannot be replaced</source>
        <extracomment>Why a driver could not be kept in a folder; %1 is a folder.</extracomment>
        <translation>le dossier endommagé %1 ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome (%1) is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %2 that matches it on PATH.</source>
        <extracomment>%1 is the Chrome program&apos;s file, %2 the driver&apos;s file name.</extracomment>
        <translation>Tidewren ne parvient pas à déterminer la version de votre Chrome (%1) et ne peut donc pas choisir de ChromeDriver pour lui. Vérifiez que Chrome démarre, ou placez dans le PATH le %2 qui lui correspond.</translation>
    </message>
    <message>
        <source>Tidewren cannot tell which version your Chrome is, so it cannot choose a ChromeDriver for it. Check that Chrome starts, or put the %1 that matches it on PATH.</source>
        <extracomment>%1 is the driver&apos;s file name.</extracomment>
        <translation>Tidewren ne parvient pas à déterminer la version de votre Chrome et ne peut donc pas choisir de ChromeDriver pour lui. Vérifiez que Chrome démarre, ou placez dans le PATH le %1 qui lui correspond.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) was gone when Tidewren started it; antivirus software may have removed it.</source>
        <extracomment>%1 is the driver&apos;s file.</extracomment>
        <translation>ChromeDriver (%1) avait disparu quand Tidewren l’a lancé&#xa0;; un antivirus l’a peut-être supprimé.</translation>
    </message>
    <message>
        <source>Press Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.</source>
        <translation>Cliquez à nouveau sur Valider&#xa0;: Tidewren recherchera alors de nouveau ChromeDriver et le téléchargera si nécessaire.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) could not be started: %2. Check that it is executable and built for this system.</source>
        <extracomment>%1 is the driver&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>ChromeDriver (%1) n’a pas pu être lancé&#xa0;: %2. Vérifiez qu’il est exécutable et compilé pour ce système.</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) stopped before it was ready. %2</source>
        <extracomment>%1 is the driver&apos;s file, %2 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) s’est arrêté avant d’être prêt. %2</translation>
    </message>
    <message>
        <source>ChromeDriver stopped before it was ready. %1</source>
        <extracomment>%1 is what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver s’est arrêté avant d’être prêt. %1</translation>
    </message>
    <message>
        <source>ChromeDriver (%1) did not report its port within %2 seconds. %3</source>
        <extracomment>%1 is the driver&apos;s file, %2 a number of seconds, %3 what it printed (one of the sentences &quot;It printed nothing.&quot; and &quot;Its output: ...&quot;).</extracomment>
        <translation>ChromeDriver (%1) n’a pas indiqué son port en %2&#xa0;secondes. %3</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <extracomment>Of ChromeDriver.</extracomment>
        <translation>Il n’a rien affiché.</translation>
    </message>
    <message>
        <source>Its output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed, in its own words.</extracomment>
        <translation>Sa sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its error output: %1</source>
        <extracomment>Of ChromeDriver; %1 is the end of what it printed as errors, in its own words.</extracomment>
        <translation>Sa sortie d’erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its output: %1
Its error output: %2</source>
        <extracomment>Of ChromeDriver; %1 and %2 are the ends of what it printed, then of what it printed as errors.</extracomment>
        <translation>Sa sortie&#xa0;: %1
Sa sortie d’erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>ChromeDriver did not become ready within %1 seconds;</source>
        <extracomment>%1 is a number of seconds. What to do follows the semicolon.</extracomment>
        <translation>ChromeDriver n’était toujours pas prêt au bout de %1&#xa0;secondes&#xa0;;</translation>
    </message>
    <message>
        <source>close other Chrome windows it may be driving and press Submit again</source>
        <extracomment>Follows &quot;ChromeDriver did not become ready within %1 seconds;&quot;.</extracomment>
        <translation>fermez les autres fenêtres de Chrome qu’il pilote peut-être et cliquez à nouveau sur Valider</translation>
    </message>
    <message>
        <source>cannot make a pipe to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de créer un tube pour surveiller ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot start a process to watch ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de lancer un processus pour surveiller ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot make a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason. A job object is what Windows calls a group of processes that end together.</extracomment>
        <translation>impossible de créer un objet de travail pour ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot set up a job object for ChromeDriver: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de configurer un objet de travail pour ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open ChromeDriver&apos;s process: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’ouvrir le processus de ChromeDriver&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot tie ChromeDriver to Tidewren&apos;s life (job object): %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de lier ChromeDriver à la durée de vie de Tidewren (objet de travail)&#xa0;: %1</translation>
    </message>
    <message>
        <source>An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what it left: %1. Such a folder holds a signed-in browser profile: close any Chrome window that Tidewren opened, then delete the folder.</source>
        <extracomment>%1 is the list of folders, each as &quot;folder (why)&quot;.</extracomment>
        <translation>Une collecte précédente de Tidewren s’est terminée sans faire le ménage, et Tidewren n’a pas pu supprimer ce qu’elle a laissé&#xa0;: %1. Un tel dossier contient un profil de navigateur où une session est ouverte&#xa0;: fermez toute fenêtre de Chrome ouverte par Tidewren, puis supprimez le dossier.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Where something failed, then what failed there: %1 is a place (&quot;opening course &quot;Biology&quot;&quot;) or a host, %2 what failed (for a host, the network library&apos;s words, English).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason why it could not be removed.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (a Chrome that used it would not end)</source>
        <extracomment>%1 is a folder that could not be removed.</extracomment>
        <translation>%1 (un Chrome qui l’utilisait ne voulait pas se fermer)</translation>
    </message>
    <message>
        <source>the LMS&apos;s own list gives its assignment %1 the address of another, %2, so Tidewren trusts neither its due date nor its status</source>
        <extracomment>%1 is an assignment&apos;s number in the LMS, %2 the address of another assignment, each in double quotes.</extracomment>
        <translation>la liste du LMS donne à son devoir %1 l&apos;adresse d&apos;un autre, %2 : Tidewren ne se fie donc ni à sa date limite ni à son statut</translation>
    </message>
    <message>
        <source>the LMS&apos;s record of its assignments could not be read (%1), so its rows keep what its page shows, without a Status and without a calendar event</source>
        <extracomment>%1 says why. Status is the name of a column of assignments.csv.</extracomment>
        <translation>le registre du LMS de ses devoirs n&apos;a pas pu être lu (%1) : ses lignes gardent ce que montre sa page, sans Status et sans événement dans le calendrier</translation>
    </message>
    <message>
        <source>Since the last run:</source>
        <extracomment>Above the lines that count what changed since the earlier assignments.csv.</extracomment>
        <translation>Depuis la dernière exécution&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n new assignments</source>
        <extracomment>%n is a number of assignments that were not in the earlier file.</extracomment>
        <translation>
            <numerusform>%n nouveau devoir</numerusform>
            <numerusform>%n nouveaux devoirs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments with a new due date</source>
        <extracomment>%n is a number of assignments whose due date the LMS now gives another.</extracomment>
        <translation>
            <numerusform>%n devoir avec une nouvelle date limite</numerusform>
            <numerusform>%n devoirs avec une nouvelle date limite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments graded, or now missing, late or excused</source>
        <extracomment>%n is a number of assignments whose Status (a column of assignments.csv) is now Graded, Missing, Late or Excused.</extracomment>
        <translation>
            <numerusform>%n devoir noté, ou désormais manquant, en retard ou excusé</numerusform>
            <numerusform>%n devoirs notés, ou désormais manquants, en retard ou excusés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments no longer listed</source>
        <extracomment>%n is a number of assignments of the earlier file that the LMS no longer lists.</extracomment>
        <translation>
            <numerusform>%n devoir qui n’est plus listé</numerusform>
            <numerusform>%n devoirs qui ne sont plus listés</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrome stopped answering;</source>
        <translation>Chrome ne répond plus&#xa0;;</translation>
    </message>
    <message>
        <source>close every Chrome window, or end Chrome in the Task Manager, then press Submit to start the run again</source>
        <extracomment>Follows &quot;Chrome stopped answering;&quot;.</extracomment>
        <translation>fermez toutes les fenêtres de Chrome, ou arrêtez Chrome dans le Gestionnaire des tâches, puis cliquez sur Valider pour relancer la collecte</translation>
    </message>
    <message>
        <source>The Chrome profile that keeps you signed in (%1) is in use by another Tidewren run or by the Chrome window it opened.</source>
        <extracomment>%1 is the folder of the kept profile.</extracomment>
        <translation>Le profil Chrome qui vous garde connecté (%1) est utilisé par une autre exécution de Tidewren ou par la fenêtre Chrome qu’elle a ouverte.</translation>
    </message>
    <message>
        <source>Close the other Tidewren window and the Chrome window it opened, then press Submit again.</source>
        <translation>Fermez l’autre fenêtre de Tidewren et la fenêtre Chrome qu’elle a ouverte, puis appuyez de nouveau sur Envoyer.</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the Chrome profile that keeps you signed in: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier %1 pour le profil Chrome qui vous garde connecté : %2</translation>
    </message>
    <message>
        <source>cannot move the Chrome profile %1, which Chrome cannot open, to %2: %3</source>
        <extracomment>%1 is the folder of the profile, %2 where it was to go, %3 the system&apos;s reason.</extracomment>
        <translation>impossible de déplacer le profil Chrome %1, que Chrome ne peut pas ouvrir, vers %2 : %3</translation>
    </message>
    <message>
        <source>Chrome could not open the profile that kept you signed in, so Tidewren moved it to %1 and started Chrome on a new one: sign in once more. You may delete the old folder.</source>
        <extracomment>%1 is the folder the old profile was moved to.</extracomment>
        <translation>Chrome n’a pas pu ouvrir le profil qui vous gardait connecté : Tidewren l’a donc déplacé vers %1 et a démarré Chrome avec un nouveau profil. Connectez-vous encore une fois. Vous pouvez supprimer l’ancien dossier.</translation>
    </message>
    <message>
        <source>Tidewren could not delete the Chrome profile that kept you signed in (%1: %2). To sign out, delete that folder yourself.</source>
        <extracomment>%1 is the folder of the kept profile, %2 why it could not be deleted.</extracomment>
        <translation>Tidewren n’a pas pu supprimer le profil Chrome qui vous gardait connecté (%1 : %2). Pour vous déconnecter, supprimez vous-même ce dossier.</translation>
    </message>
    <message>
        <source>another Tidewren run or its Chrome window uses it</source>
        <extracomment>Why the kept profile could not be deleted.</extracomment>
        <translation>une autre exécution de Tidewren ou sa fenêtre Chrome l’utilise</translation>
    </message>
</context>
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
        <source>The term to collect, as your LMS names it (for example Fall 2026). Enter starts the collection.</source>
        <translation>Le trimestre à collecter, tel que votre LMS le nomme (par exemple Fall 2026). Entrée lance la collecte.</translation>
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
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the completion box: %1 is a course, %2 why it was not read whole.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Assignments without a due time, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those without a due date and time that the calendar file (assignments.ics) could hold.</extracomment>
        <translation>Devoirs sans heure de remise, dans assignments.csv seulement et pas dans assignments.ics : %1</translation>
    </message>
    <message>
        <source>Open in calendar</source>
        <extracomment>The completion box&apos;s button that opens assignments.ics, the assignments&apos; due dates as calendar events, in the calendar program the system has.</extracomment>
        <translation>Ouvrir dans l’agenda</translation>
    </message>
    <message>
        <source>No program on this computer opened %1. Import it into your calendar (Google Calendar, Outlook, Apple Calendar) from its folder.</source>
        <extracomment>%1 is the whole path of assignments.ics, the assignments&apos; due dates as calendar events.</extracomment>
        <translation>Aucun programme de cet ordinateur n’a ouvert %1. Importez-le depuis son dossier dans votre agenda (Google Agenda, Outlook, Calendrier d’Apple).</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>a place in a list</comment>
        <extracomment>A place in a list, counted from 1, as the sentences of the catalogue take it: a language that writes the ending in those sentences (&quot;der %1. Kurs&quot;) keeps the number bare here; French writes it here, for sentences that speak of a masculine noun (1er, 2e).</extracomment>
        <translation>
            <numerusform>%ner</numerusform>
            <numerusform>%ne</numerusform>
        </translation>
    </message>
    <message>
        <source>Assignments with a due date but no due time from the LMS, in assignments.csv only and not in assignments.ics: %1</source>
        <extracomment>%1 is a number of assignments: those whose due date the page shows but whose due time the LMS&apos;s own record did not give, so the calendar file (assignments.ics) cannot hold them.</extracomment>
        <translation>Devoirs avec une date limite mais sans heure du LMS, dans assignments.csv seulement et pas dans assignments.ics : %1</translation>
    </message>
    <message>
        <source>Stay signed in on this computer</source>
        <extracomment>The check box under the window&apos;s card; also what a screen reader calls it.</extracomment>
        <translation>Rester connecté sur cet ordinateur</translation>
    </message>
    <message>
        <source>Keeps Chrome&apos;s profile with your sign-in to the LMS in your account on this computer, so that the next run needs no sign-in. Untick it to sign out: the next run deletes the profile. Not for a shared computer.</source>
        <translation>Conserve le profil Chrome avec votre connexion au LMS dans votre compte sur cet ordinateur, pour que la prochaine exécution n’ait pas besoin de connexion. Décochez la case pour vous déconnecter : la prochaine exécution supprime le profil. À éviter sur un ordinateur partagé.</translation>
    </message>
</context>
</TS>
