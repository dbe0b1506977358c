// The demo site's own words in each language it speaks, as the LMS writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tidewren::site {

// The student's language setting. Names written by people (courses, terms,
// assignments) are never translated; everything the LMS writes itself is.
enum class Language { en, de, es };

// "en", "de", "es": the value of `<html lang>` and `ENV.LOCALE`.
const char* language_code(Language language);
// The language of a code, if the site speaks it.
std::optional<Language> language_named(std::string_view code);

// What the server writes into its pages. Sentences with a course's name in them
// hold "%{name}" where it goes.
struct PageTexts {
    const char* global_navigation;
    const char* dashboard;
    const char* courses;
    const char* calendar;
    const char* page_not_found;
    const char* all_courses;
    const char* current_enrollments;
    const char* past_enrollments;
    const char* future_enrollments;
    const char* favorites;
    const char* course;
    const char* nickname;
    const char* term;
    const char* enrolled_as;
    const char* published;
    const char* yes;
    const char* no;
    const char* course_published;
    const char* course_not_published;
    const char* add_to_menu;  // 2026: no course named
    const char* remove_from_menu;
    const char* add_course_to_menu;  // older: "%{name}"
    const char* remove_course_from_menu;
    const char* course_navigation;
    const char* home;
    const char* announcements;
    const char* assignments;
    const char* grades;
    const char* assignments_title;  // "%{name}"
};
const PageTexts& page_texts(Language language);

// The LMS's name of an enrolment role ("Student"), or the text as it is when
// the LMS has no such role.
std::string role_text(const std::string& role, Language language);

// What the pages' scripts write, by name (see assets/*.js), as a JSON object.
// Templates hold "%{points}", "%{score}" and the like where the values go.
const nlohmann::json& script_texts(Language language);

// A number of points as the LMS writes it: "10", "2.5" ("2,5" in German).
std::string number_text(double value, Language language);

}  // namespace tidewren::site
