// The window's own words: every sentence the app shows is made here, through
// Qt's translation, in the student's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>

#include "error.h"
#include "said.h"

namespace tidewren {

// Installs the translation of the first of `ui_languages` (most wanted first,
// as QLocale::uiLanguages gives them: "de-DE", "pt-BR", ...) that Tidewren has,
// and Qt's own words (the boxes' buttons) in that language; English when it has
// none of them before an English one. Replaces an earlier choice; widgets made
// before keep their words. Returns the language chosen: "de", "pt_BR", "en", ...
QString use_language(const QStringList& ui_languages);

// The sentences, in the language in use. What the core and the browser library
// report comes as what it says (said.h), put in words here too.
class Words {
    Q_DECLARE_TR_FUNCTIONS(Words)

  public:
    // ---- What the core and the browser side said ----
    static QString said(const Said& said);
    // A place in a list, counted from 1, as the other sentences of the language
    // in use take it (not in English, which says "3rd" from the catalogue).
    static QString place(std::size_t place);
    // An error as the student reads it: where, what, what to do, and the
    // detail as it was quoted.
    static QString error(const Error& error);
    // A line of the completion box for a course not read whole.
    static QString missed_course(const Said& course, const Said& reason);

    // ---- The window ----
    static QString entry_placeholder();
    static QString submit();
    // What assistive technology says of the widgets; the status line's name is
    // what it shows.
    static QString entry_name();
    static QString entry_description();
    static QString submit_description();
    static QString status_description();
    static QString stay_signed_in();
    static QString stay_signed_in_description();
    static QString background_name();
    static QString background_description();
    static QString logo_name();
    static QString logo_description();

    // ---- The status line ----
    static QString for_lms(const QString& host);
    static QString sign_in(const QString& host);
    static QString reading_course(qsizetype course, qsizetype courses, const QString& name);
    static QString starting_chrome();
    static QString writing_file();

    // ---- The boxes ----
    static QString finished_title();
    // The completion box: the file's folder after the first line, then how
    // many rows are not in the calendar for want of a due date (`csv_only`) and
    // for want of an instant of their date (`dated_only`), each when any, then
    // the lines that say what changed since the last run and the lines for the
    // courses not read whole, each after an empty line.
    static QString finished(const QString& folder, const QStringList& missed,
                            qsizetype csv_only = 0, const QStringList& changed = {},
                            qsizetype dated_only = 0);
    static QString open_file();
    static QString open_failed(const QString& file);
    static QString open_calendar();
    static QString open_calendar_failed(const QString& file);
    static QString stopped_title();
    // The error box of a run: the error, then whether the earlier file is kept,
    // then what to do, unless the error says that itself.
    static QString stopped(const QString& error, bool says_what_to_do, bool earlier_file_kept);
    static QString unknown_error();
    static QString cannot_start_title();
    static QString picture_damaged(const QString& file, const QString& folder,
                                   const QString& reason);
    static QString picture_missing(const QString& file, const QString& folder,
                                   const QString& reason);
};

}  // namespace tidewren
