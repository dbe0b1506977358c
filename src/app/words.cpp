// The window's own words and the choice of their language.
#include "words.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

namespace tidewren {
namespace {

// The translations in use, owned by the application object, and the language
// they are of: English has a file of its own for its plural forms only.
QPointer<QTranslator> app_translation;
QPointer<QTranslator> qt_translation;
QLocale language_in_use(QLocale::English);

bool speaks_english() {
    return language_in_use.language() == QLocale::English;
}

void remove(QPointer<QTranslator>& translation) {
    if (translation) {
        QCoreApplication::removeTranslator(translation);
        delete translation;
    }
}

// Installs `prefix`_<language>.qm from `folder` for `locale`, trying the
// locale's more general names too (de_CH, then de); false when none is there.
bool install(QPointer<QTranslator>& translation, const QLocale& locale, const QString& prefix,
             const QString& folder) {
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(locale, prefix, "_", folder)) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translation = loaded;
    return true;
}

// `said` in the language in use, as UTF-8.
std::string say(const Said& said) {
    switch (said.kind()) {
        case Said::Kind::nothing:
            return {};
        case Said::Kind::fact:
            return said.text();
        case Said::Kind::ordinal:
            // English says "3rd"; another language's sentence puts the number its own way.
            return speaks_english() ? said.english() : Words::place(said.count()).toStdString();
        case Said::Kind::list: {
            // English lists as the catalogue's English does; the others as QLocale
            // knows the language ("a, b und c").
            if (speaks_english()) {
                return said.english();
            }
            QStringList items;
            for (const Said& item : said.facts()) {
                items.append(QString::fromStdString(say(item)));
            }
            return language_in_use.createSeparatedList(items).toStdString();
        }
        case Said::Kind::sentence:
            break;
    }
    std::vector<std::string> facts;
    facts.reserve(said.facts().size());
    for (const Said& fact : said.facts()) {
        facts.push_back(say(fact));
    }
    // A count goes through the language's plural forms, at %n.
    const QString pattern =
        said.counted() ? QCoreApplication::translate(sentences_scope, said.pattern(), nullptr,
                                                     static_cast<int>(said.count()))
                       : QCoreApplication::translate(sentences_scope, said.pattern());
    return fill(pattern.toStdString(), facts);
}

}  // namespace

QString use_language(const QStringList& ui_languages) {
    remove(app_translation);
    remove(qt_translation);
    for (const QString& name : ui_languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English) {
            break;
        }
        // The program's own, compiled into it (src/app/translations).
        if (!install(app_translation, locale, "tidewren", ":/i18n")) {
            continue;
        }
        language_in_use = locale;
        // Qt's: beside the program where it comes with them (the Windows zip's
        // translations folder), else where Qt keeps them (on Debian, from
        // qt6-translations-l10n).
        if (!install(qt_translation, locale, "qtbase",
                     QCoreApplication::applicationDirPath() + "/translations")) {
            install(qt_translation, locale, "qtbase",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        return app_translation->language();
    }
    // English's own plural forms: "1 minute", "2 minutes".
    language_in_use = QLocale(QLocale::English);
    install(app_translation, language_in_use, "tidewren", ":/i18n");
    return "en";
}

QString Words::said(const Said& said) {
    return QString::fromStdString(say(said));
}

QString Words::error(const Error& error) {
    return QString::fromStdString(error.text(say));
}

QString Words::place(std::size_t place) {
    //: A place in a list, counted from 1, as the sentences of the catalogue take it: a
    //: language that writes the ending in those sentences ("der %1. Kurs") keeps the number
    //: bare here; French writes it here, for sentences that speak of a masculine noun (1er, 2e).
    return tr("%n", "a place in a list", static_cast<int>(place));
}

QString Words::missed_course(const Said& course, const Said& reason) {
    //: A line of the completion box: %1 is a course, %2 why it was not read whole.
    return tr("%1: %2").arg(said(course), said(reason));
}

QString Words::entry_placeholder() {
    return tr("Enter Your Quarter");
}

QString Words::submit() {
    //: The button that starts a run; the other sentences name it too.
    return tr("Submit");
}

QString Words::entry_name() {
    //: What a screen reader calls the entry for the term.
    return tr("Quarter");
}

QString Words::entry_description() {
    return tr(
        "The term to collect, as your LMS names it (for example Fall 2026). Enter starts "
        "the collection.");
}

QString Words::submit_description() {
    return tr("Collects the assignments of the term in the entry into assignments.csv.");
}

QString Words::status_description() {
    return tr("Which LMS Tidewren is for, and how far a run has come.");
}

QString Words::stay_signed_in() {
    //: The check box under the window's card; also what a screen reader calls it.
    return tr("Stay signed in on this computer");
}

QString Words::stay_signed_in_description() {
    return tr(
        "Keeps Chrome's profile with your sign-in to the LMS in your account on this computer, "
        "so that the next run needs no sign-in. Untick it to sign out: the next run deletes "
        "the profile. Not for a shared computer.");
}

QString Words::background_name() {
    return tr("Background");
}

QString Words::background_description() {
    return tr("A pink sky over waves, for decoration.");
}

QString Words::logo_name() {
    return tr("Tidewren logo");
}

QString Words::logo_description() {
    return tr("Two white waves on a red disc.");
}

QString Words::for_lms(const QString& host) {
    //: The status line between runs. %1 is the LMS's host, as canvas.example.edu.
    return tr("For %1").arg(host);
}

QString Words::sign_in(const QString& host) {
    //: %1 is the LMS's host, as canvas.example.edu.
    return tr("Sign in to %1 in the Chrome window").arg(host);
}

QString Words::reading_course(qsizetype course, qsizetype courses, const QString& name) {
    //: %1 and %2 count the term's courses, %3 is the course's name.
    return tr("Reading course %1 of %2: %3")
        .arg(QString::number(course), QString::number(courses), name);
}

QString Words::starting_chrome() {
    return tr("Starting Chrome…");
}

QString Words::writing_file() {
    return tr("Writing assignments.csv");
}

QString Words::finished_title() {
    return tr("Finished processing");
}

QString Words::finished(const QString& folder, const QStringList& missed, qsizetype csv_only,
                        const QStringList& changed, qsizetype dated_only) {
    QString text = tr("Data collection finished. Please view 'assignments.csv'.");
    //: %1 is the folder assignments.csv was written in.
    text += '\n' + tr("It is in this folder: %1").arg(folder);
    if (csv_only > 0) {
        //: %1 is a number of assignments: those without a due date and time that the
        //: calendar file (assignments.ics) could hold.
        text += '\n' + tr("Assignments without a due time, in assignments.csv only and not in "
                          "assignments.ics: %1")
                           .arg(QString::number(csv_only));
    }
    if (dated_only > 0) {
        //: %1 is a number of assignments: those whose due date the page shows but whose
        //: due time the LMS's own record did not give, so the calendar file
        //: (assignments.ics) cannot hold them.
        text += '\n' + tr("Assignments with a due date but no due time from the LMS, in "
                          "assignments.csv only and not in assignments.ics: %1")
                           .arg(QString::number(dated_only));
    }
    if (!changed.isEmpty()) {
        text += "\n\n" + changed.join('\n');
    }
    if (!missed.isEmpty()) {
        text += "\n\n" + missed.join('\n');
    }
    return text;
}

QString Words::open_file() {
    //: The completion box's button that opens the file in the program the system has for it.
    return tr("Open assignments.csv");
}

QString Words::open_failed(const QString& file) {
    //: %1 is the whole path of assignments.csv.
    return tr("No program on this computer opened %1. Open it from its folder with a spreadsheet "
              "program.")
        .arg(file);
}

QString Words::open_calendar() {
    //: The completion box's button that opens assignments.ics, the assignments' due dates as
    //: calendar events, in the calendar program the system has.
    return tr("Open in calendar");
}

QString Words::open_calendar_failed(const QString& file) {
    //: %1 is the whole path of assignments.ics, the assignments' due dates as calendar events.
    return tr("No program on this computer opened %1. Import it into your calendar (Google "
              "Calendar, Outlook, Apple Calendar) from its folder.")
        .arg(file);
}

QString Words::stopped_title() {
    return tr("Collection stopped");
}

QString Words::stopped(const QString& error, bool says_what_to_do, bool earlier_file_kept) {
    //: The error follows after an empty line, in English.
    QString text = tr("The collection stopped:") + "\n\n" + error;
    if (earlier_file_kept) {
        text += "\n\n" + tr("Your earlier assignments.csv was left as it was.");
    }
    text += "\n\n" + (says_what_to_do
                          //: After an error that says what to do and to press Submit again.
                          ? tr("The term is still in the entry.")
                          : tr("The term is still in the entry; press Submit to try again."));
    return text;
}

QString Words::unknown_error() {
    //: Quoted as the error when a run failed in a way the program does not know.
    return tr("an error of unknown kind");
}

QString Words::cannot_start_title() {
    return tr("Tidewren cannot start");
}

QString Words::picture_damaged(const QString& file, const QString& folder, const QString& reason) {
    //: %1 is a picture's file name, %2 its folder, %3 what Qt said of it.
    return tr("The picture '%1' in the folder '%2' is damaged and cannot be read (%3). Put back "
              "the pictures that came with Tidewren, then start it again.")
        .arg(file, folder, reason);
}

QString Words::picture_missing(const QString& file, const QString& folder, const QString& reason) {
    //: %1 is a picture's file name, %2 its folder, %3 what Qt said of it.
    return tr("Cannot load the picture '%1' from the folder '%2': %3. Start Tidewren from the "
              "folder that holds its 'assets' folder.")
        .arg(file, folder, reason);
}

}  // namespace tidewren
