// The demo site's words in English, German and Spanish.
#include "site_language.h"

#include <array>
#include <cstdio>
#include <map>

namespace tidewren::site {

namespace {

using nlohmann::json;

// Holds the site's wording in three languages and picks the right set for a Language value. Two
// kinds of text live here: PageTexts structs for the server's pages and JSON objects for the
// scripts, with small helpers for role names and numbers. The codes, the columns of the role table
// and the array of script texts are all indexed by the enum's value, so their order must stay en,
// de, es, as in Language. A new language needs an entry in each of them and a case in page_texts.
constexpr std::array<const char*, 3> codes = {"en", "de", "es"};

// The entries fill PageTexts by position, so their order must follow the struct's fields. Each
// field is a const char*, so two swapped lines still compile and just show the wrong words, and an
// entry left off the end leaves a null pointer in the last field.
constexpr PageTexts english = {
    "Global navigation",
    "Dashboard",
    "Courses",
    "Calendar",
    "Page Not Found",
    "All Courses",
    "Current Enrollments",
    "Past Enrollments",
    "Future Enrollments",
    "Favorites",
    "Course",
    "Nickname",
    "Term",
    "Enrolled as",
    "Published",
    "Yes",
    "No",
    "This course is published",
    "This course is not published",
    "Click to add to the courses menu.",
    "Click to remove from the courses menu.",
    "Click to add %{name} to the courses menu.",
    "Click to remove %{name} from the courses menu.",
    "Courses Navigation Menu",
    "Home",
    "Announcements",
    "Assignments",
    "Grades",
    "Assignments: %{name}",
};

// The text around "%{name}" is translated but the placeholder itself is kept letter for letter,
// since it marks where the course's name goes. Its place in the sentence may move to suit German
// word order.
constexpr PageTexts german = {
    "Globale Navigation",
    "Dashboard",
    "Kurse",
    "Kalender",
    "Seite nicht gefunden",
    "Alle Kurse",
    "Aktuelle Einschreibungen",
    "Frühere Einschreibungen",
    "Zukünftige Einschreibungen",
    "Favoriten",
    "Kurs",
    "Spitzname",
    "Semester",
    "Eingeschrieben als",
    "Veröffentlicht",
    "Ja",
    "Nein",
    "Dieser Kurs ist veröffentlicht",
    "Dieser Kurs ist nicht veröffentlicht",
    "Klicken, um den Kurs zum Kursmenü hinzuzufügen.",
    "Klicken, um den Kurs aus dem Kursmenü zu entfernen.",
    "Klicken, um %{name} zum Kursmenü hinzuzufügen.",
    "Klicken, um %{name} aus dem Kursmenü zu entfernen.",
    "Kursnavigationsmenü",
    "Startseite",
    "Ankündigungen",
    "Aufgaben",
    "Noten",
    "Aufgaben: %{name}",
};

// Entries 20 to 23 are the menu sentences: add and remove without a course's name, then add and
// remove with "%{name}". Keep that order when rewording them, because the fields tell them apart
// by position alone.
constexpr PageTexts spanish = {
    "Navegación global",
    "Tablero",
    "Cursos",
    "Calendario",
    "Página no encontrada",
    "Todos los cursos",
    "Inscripciones actuales",
    "Inscripciones anteriores",
    "Inscripciones futuras",
    "Favoritos",
    "Curso",
    "Apodo",
    "Periodo",
    "Inscrito como",
    "Publicado",
    "Sí",
    "No",
    "Este curso está publicado",
    "Este curso no está publicado",
    "Haga clic para agregar al menú de cursos.",
    "Haga clic para quitar del menú de cursos.",
    "Haga clic para agregar %{name} al menú de cursos.",
    "Haga clic para quitar %{name} del menú de cursos.",
    "Menú de navegación de cursos",
    "Página de inicio",
    "Anuncios",
    "Tareas",
    "Calificaciones",
    "Tareas: %{name}",
};

// nlohmann::json turns a braced list into an object when each element is a pair whose first part
// is a string; that holds for the outer list and for the nested "buckets", "types" and
// "available". One element with three parts, or with a first part that is not a string, would turn
// its whole list into an array, and lookup by name would fail.
json english_script_texts() {
    return {
        {"due", "Due"},
        {"multipleDates", "Multiple Dates"},
        {"section", "Section"},
        {"buckets",
         {{"overdue", "Overdue Assignments"},
          {"upcoming", "Upcoming Assignments"},
          {"undated", "Undated Assignments"},
          {"past", "Past Assignments"}}},
        {"types",
         {{"assignment", "Assignment"}, {"quiz", "Quiz"}, {"discussion", "Discussion Topic"}}},
        {"available",
         {{"until", "Available until"},
          {"not_until", "Not available until"},
          {"closed", "Closed"}}},
        {"pointsUnit", "pts"},
        {"pointsPossible", "%{points} Points Possible"},
        {"noSubmission", "No Submission"},
        {"notYetGraded", "Not Yet Graded"},
        {"excused", "Excused"},
        {"score", "Score"},
        {"excusedSentence", "This assignment is excused."},
        {"noSubmissionSentence", "No submission for this assignment. %{points} points possible."},
        {"submittedSentence", "Submitted, not yet graded. %{points} points possible."},
        {"scoreSentence", "Score: %{score} out of %{points} points."},
        {"replyToTopic", "Reply To Topic"},
        {"requiredReplies", "Required Replies (%{count})"},
        {"noDueDate", "No Due Date"},
        {"requiredPeerReview", "Required Peer Review %{number}"},
        {"peerReviewFor", "%{title} for %{name}"},
        {"anonymousStudent", "Anonymous Student"},
        {"notAvailable", "Not Available"},
        {"peerReviews", "%{name} Peer Reviews (%{count})"},
        {"coursesHeading", "Courses"},
        {"allCourses", "All Courses"},
        {"close", "Close"},
        {"mainNavigation", "Main navigation"},
        {"dashboard", "Dashboard"},
        {"courses", "Courses"},
        {"calendar", "Calendar"},
    };
}

// Has the same keys and nesting as the English object. Nothing here falls back to English for a
// single missing key, so a text added to one language has to be added to all three.
json german_script_texts() {
    return {
        {"due", "Fällig"},
        {"multipleDates", "Mehrere Daten"},
        {"section", "Abschnitt"},
        {"buckets",
         {{"overdue", "Überfällige Aufgaben"},
          {"upcoming", "Anstehende Aufgaben"},
          {"undated", "Aufgaben ohne Datum"},
          {"past", "Frühere Aufgaben"}}},
        {"types",
         {{"assignment", "Aufgabe"}, {"quiz", "Test"}, {"discussion", "Diskussionsthema"}}},
        {"available",
         {{"until", "Verfügbar bis"},
          {"not_until", "Nicht verfügbar bis"},
          {"closed", "Geschlossen"}}},
        {"pointsUnit", "Pkte."},
        {"pointsPossible", "%{points} Punkte möglich"},
        {"noSubmission", "Keine Abgabe"},
        {"notYetGraded", "Noch nicht benotet"},
        {"excused", "Entschuldigt"},
        {"score", "Punktzahl"},
        {"excusedSentence", "Diese Aufgabe ist entschuldigt."},
        {"noSubmissionSentence", "Keine Abgabe für diese Aufgabe. %{points} Punkte möglich."},
        {"submittedSentence", "Abgegeben, noch nicht benotet. %{points} Punkte möglich."},
        {"scoreSentence", "Punktzahl: %{score} von %{points} Punkten."},
        {"replyToTopic", "Auf Thema antworten"},
        {"requiredReplies", "Erforderliche Antworten (%{count})"},
        {"noDueDate", "Kein Fälligkeitsdatum"},
        {"requiredPeerReview", "Erforderliche Peer-Review %{number}"},
        {"peerReviewFor", "%{title} für %{name}"},
        {"anonymousStudent", "Anonymer Student"},
        {"notAvailable", "Nicht verfügbar"},
        {"peerReviews", "%{name} Peer-Reviews (%{count})"},
        {"coursesHeading", "Kurse"},
        {"allCourses", "Alle Kurse"},
        {"close", "Schließen"},
        {"mainNavigation", "Hauptnavigation"},
        {"dashboard", "Dashboard"},
        {"courses", "Kurse"},
        {"calendar", "Kalender"},
    };
}

// The nested keys are identifiers and stay in English. Those under "types" and "available" are the
// same words that a scenario file uses for an assignment's "kind" and its availability's "kind",
// so only the values are translated.
json spanish_script_texts() {
    return {
        {"due", "Fecha de entrega"},
        {"multipleDates", "Varias fechas"},
        {"section", "Sección"},
        {"buckets",
         {{"overdue", "Tareas vencidas"},
          {"upcoming", "Próximas tareas"},
          {"undated", "Tareas sin fecha"},
          {"past", "Tareas anteriores"}}},
        {"types",
         {{"assignment", "Tarea"}, {"quiz", "Examen"}, {"discussion", "Tema de discusión"}}},
        {"available",
         {{"until", "Disponible hasta"},
          {"not_until", "No disponible hasta"},
          {"closed", "Cerrado"}}},
        {"pointsUnit", "pts"},
        {"pointsPossible", "%{points} puntos posibles"},
        {"noSubmission", "Sin entrega"},
        {"notYetGraded", "Sin calificar"},
        {"excused", "Justificado"},
        {"score", "Puntaje"},
        {"excusedSentence", "Esta tarea está justificada."},
        {"noSubmissionSentence", "No hay entregas para esta tarea. %{points} puntos posibles."},
        {"submittedSentence", "Entregado, sin calificar. %{points} puntos posibles."},
        {"scoreSentence", "Puntaje: %{score} de %{points} puntos."},
        {"replyToTopic", "Responder al tema"},
        {"requiredReplies", "Respuestas requeridas (%{count})"},
        {"noDueDate", "Sin fecha de entrega"},
        {"requiredPeerReview", "Revisión por pares requerida %{number}"},
        {"peerReviewFor", "%{title} para %{name}"},
        {"anonymousStudent", "Estudiante anónimo"},
        {"notAvailable", "No disponible"},
        {"peerReviews", "%{name} Revisiones por pares (%{count})"},
        {"coursesHeading", "Cursos"},
        {"allCourses", "Todos los cursos"},
        {"close", "Cerrar"},
        {"mainNavigation", "Navegación principal"},
        {"dashboard", "Tablero"},
        {"courses", "Cursos"},
        {"calendar", "Calendario"},
    };
}

}  // namespace

// The enum's value is the index: Language::de is 1 and gives "de". A value outside the enum makes
// at() throw std::out_of_range instead of reading past the array.
const char* language_code(Language language) {
    return codes.at(static_cast<std::size_t>(language));
}

// The inverse of language_code, by a linear search over the same array, so the two cannot
// disagree.
std::optional<Language> language_named(std::string_view code) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A string_view against a const char* compares the characters, exactly and with case: "de"
        // matches, while "DE" and "de-AT" do not.
        if (code == codes[i]) {
            return static_cast<Language>(i);
        }
    }
    // An unknown or empty code gives no language rather than English, which lets parse_scenario
    // refuse a misspelt setting.
    return std::nullopt;
}

// Returns a reference to a constant that lives as long as the program, so callers may keep it.
const PageTexts& page_texts(Language language) {
    switch (language) {
        case Language::de:
            return german;
        case Language::es:
            return spanish;
        // English leaves the switch and is returned below, which also gives the function a result
        // for a value outside the enum. With no default label, a compiler can warn when a new
        // Language has no case.
        case Language::en:
            break;
    }
    return english;
}

// The table is built once, at the first call. Roles are matched exactly, so "Teacher" in German
// gives "Lehrende/r", while "teacher" is not found.
std::string role_text(const std::string& role, Language language) {
    // English, German, Spanish.
    static const std::map<std::string, std::array<const char*, 3>> roles = {
        {"Student", {"Student", "Student", "Estudiante"}},
        {"Teacher", {"Teacher", "Lehrende/r", "Profesor"}},
        {"TA", {"TA", "Tutor/in", "Asistente de cátedra"}},
        {"Observer", {"Observer", "Beobachter/in", "Observador"}},
    };
    const auto found = roles.find(role);
    // A role that is not in the table, such as a custom one, comes back unchanged in every
    // language.
    return found == roles.end() ? role : found->second.at(static_cast<std::size_t>(language));
}

const json& script_texts(Language language) {
    // All three objects are built at the first call and kept until the program ends, so the
    // returned reference stays valid and later calls cost just an index.
    static const std::array<json, 3> texts = {english_script_texts(), german_script_texts(),
                                              spanish_script_texts()};
    // The initialisers above must stand in the enum's order, as nothing in the objects says which
    // language they hold.
    return texts.at(static_cast<std::size_t>(language));
}

std::string number_text(double value, Language language) {
    // "%g" gives at most six significant digits plus sign, point and exponent, which fits well
    // within 32 characters.
    char text[32];
    // "%g" drops trailing zeros: 10.0 becomes "10" and 2.50 becomes "2.5". Beyond six significant
    // digits it rounds, so 1234.567 becomes "1234.57", and from a million on it changes to an
    // exponent, "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    std::string out = text;
    // Only German gets the decimal comma here; Spanish keeps the point, so 2.5 is "2,5" in German
    // and "2.5" in the other two.
    if (language == Language::de) {
        for (char& c : out) {
            if (c == '.') {
                c = ',';
            }
        }
    }
    return out;
}

}  // namespace tidewren::site
