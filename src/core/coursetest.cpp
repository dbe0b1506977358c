// The course manager: sign-in wait, course walk and assignment rows.
#include "coursetest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include "config.h"
#include "days_left.h"

namespace tidewren {
namespace {

// Runs `step`; an error of ours leaving it gets `where` in front of its
// message and goes on as the same type, so a stale element stays catchable.
template <typename Step>
auto in_context(const std::string& where, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (Error& e) {
        e.add_context(where);
        throw;
    }
}

// A lookup of the first match: says what was missing when nothing matched,
// and what was being looked for when anything else went wrong.
template <typename Lookup>
Element find_or_explain(const std::string& missing, const std::string& looking, Lookup&& lookup) {
    try {
        return lookup();
    } catch (NoSuchElementError& e) {
        e.add_context(missing);
        throw;
    } catch (Error& e) {
        e.add_context(looking);
        throw;
    }
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ordinal(std::size_t position) {
    const std::size_t tens = position % 100;
    const std::size_t ones = position % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : ones == 1                ? "st"
                         : ones == 2                ? "nd"
                         : ones == 3                ? "rd"
                                                    : "th";
    return std::to_string(position) + suffix;
}

// The course as a student finds it in the list: by its title, else by place.
std::string describe_course(const std::optional<std::string>& name, std::size_t index) {
    if (name) {
        return "course " + quoted(*name);
    }
    return "the " + ordinal(index + 1) + " course of the term (its link has no title)";
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool is_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The first run of non-blank characters; empty when there is none.
std::string first_word(const std::string& line) {
    const auto begin = std::find_if_not(line.begin(), line.end(), is_space);
    return std::string(begin, std::find_if(begin, line.end(), is_space));
}

std::string trimmed(const std::string& text) {
    const auto begin = std::find_if_not(text.begin(), text.end(), is_space);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), is_space).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// How the student knows a course whose title cannot be read.
std::string by_place(std::size_t index) {
    return "The " + ordinal(index + 1) + " course of the term";
}

// Whether `line` is a row's due line: the due label, in whatever language,
// then the date the due item shows. English pages' label is known by its word.
bool is_due_line(const std::string& line, const std::string& due_date) {
    if (first_word(line) == "Due") {
        return true;
    }
    const std::string date = trimmed(due_date);
    const std::string text = trimmed(line);
    return !date.empty() && text.size() > date.size() && text.ends_with(date) &&
           is_space(text[text.size() - date.size() - 1]);
}

// "en", "en-GB", ...: pages whose due text the English reading understands.
bool is_english(const std::string& language) {
    const std::string code = lower(language);
    return code == "en" || code.starts_with("en-");
}

// "2026-12-12" as a date; nullopt for "none" and anything else.
std::optional<std::chrono::year_month_day> iso_date(const std::string& text) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char dash1 = 0;
    char dash2 = 0;
    std::istringstream in(text);
    if (text.size() != 10 || !(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' ||
        dash2 != '-') {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                           std::chrono::day{d}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

// The path of an address: what follows its origin, without query or fragment.
std::string path_of(const std::string& url) {
    std::string_view rest = url;
    if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
        const std::size_t slash = rest.find('/');
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return std::string(rest.substr(0, rest.find_first_of("?#")));
}

// Scheme, host and port of an address, the port filled in for http and https;
// nothing when the text is not an absolute address with a host.
struct UrlOrigin {
    std::string scheme;
    std::string host;
    std::string port;

    friend bool operator==(const UrlOrigin&, const UrlOrigin&) = default;
};

std::optional<UrlOrigin> origin_of(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return std::nullopt;
    }
    UrlOrigin origin{lower(url.substr(0, separator)), {}, {}};
    std::string_view authority = url.substr(separator + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);  // user name and password are not the host
    }
    std::string_view host = authority;
    std::string_view port;
    const std::size_t bracket = authority.rfind(']');  // an IPv6 address holds colons
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        return std::nullopt;
    }
    origin.host = lower(host);
    if (!port.empty()) {
        origin.port = port;
    } else if (origin.scheme == "https") {
        origin.port = "443";
    } else if (origin.scheme == "http") {
        origin.port = "80";
    }
    return origin;
}

// What the walk looks for on the LMS's pages, by their structure: the texts
// around them are in the student's language.
namespace lms {
const std::string course_row_class = "course-list-table-row";
const std::string course_title_cell_class = "course-list-course-title-column";
const std::string course_term_cell_class = "course-list-term-column";
// The course navigation's Assignments tab, whatever its label says.
const std::string assignments_tab = "#section-tabs a.assignments";
const std::string assignment_list_class = "assignment-list";
// Every assignment of every list on the page, the lists in document order:
// the date buckets of the 2026 page, or the teacher's groups.
const std::string assignments = ".assignment-list .ig-info";
const std::string due_date = ".ig-details__item.assignment-date-due span";
const std::string courses_button_id = "global_nav_courses_link";
// The Courses tray's link to the All Courses list, whatever its label says.
const std::string all_courses_link = "#nav-tray-portal a[href=\"/courses\"]";

// Run in a course's Assignments page: the LMS's own record of each
// assignment's due instant, from the JSON interface the page itself uses,
// turned into the day the page shows in the student's time zone. Answers
// lines: "language <lang>", then "failure <why>" or "<path> <yyyy-mm-dd|none>"
// per address of each assignment.
const std::string due_dates_script = R"js(
const lines = ["language " + (document.documentElement.getAttribute("lang") || "")];
const fail = (why) => lines.concat("failure " + why).join("\n");
try {
  const course = /^\/courses\/(\d+)/.exec(location.pathname);
  if (!course) return fail("the page is not a course's");
  const zone = (window.ENV || {}).TIMEZONE;
  if (!zone) return fail("the page does not say the student's time zone");
  let format;
  try {
    format = new Intl.DateTimeFormat("en-US", {timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit"});
  } catch (e) {
    return fail("the browser does not know the time zone " + zone);
  }
  const day = (instant) => {
    const part = {};
    for (const p of format.formatToParts(instant)) part[p.type] = p.value;
    return part.year + "-" + part.month + "-" + part.day;
  };
  const read = async (first) => {
    const found = [];
    let address = first;
    for (let pages = 0; address; ++pages) {
      if (pages === 100) throw new Error("the LMS's list has more than 100 pages");
      const answer = await fetch(address, {headers: {Accept: "application/json"}, credentials: "same-origin"});
      if (!answer.ok) throw new Error("the LMS answered " + answer.status + " to " + first.split("?")[0]);
      let body = await answer.text();
      if (body.startsWith("while(1);")) body = body.slice(9);
      let items;
      try { items = JSON.parse(body); } catch (e) { items = null; }
      if (!Array.isArray(items)) throw new Error("the LMS's answer to " + first.split("?")[0] + " is not a JSON list");
      found.push(...items);
      const next = /<([^>]*)>\s*;\s*rel="?next"?/.exec(answer.headers.get("Link") || "");
      address = next ? new URL(next[1], location.href) : null;
      if (address && address.origin !== location.origin) throw new Error("the LMS's next page is on another site");
    }
    return found;
  };
  const home = "/courses/" + course[1];
  const api = "/api/v1" + home;
  let assignments;
  try {
    const groups = await read(api + "/assignment_groups?include[]=assignments&per_page=100");
    assignments = groups.flatMap((group) => (group && group.assignments) || []);
  } catch (first) {
    try {
      assignments = await read(api + "/assignments?per_page=100");
    } catch (second) {
      return fail(first.message);
    }
  }
  const path = (address) => { try { return new URL(address, location.href).pathname; } catch (e) { return null; } };
  for (const a of assignments) {
    if (!a || a.id === undefined || a.id === null) continue;
    let due = "none";
    if (a.due_at) {
      const instant = new Date(a.due_at);
      if (isNaN(instant)) continue;
      due = day(instant);
    }
    const paths = new Set([home + "/assignments/" + a.id, a.html_url ? path(a.html_url) : null]);
    if (a.quiz_id) paths.add(home + "/quizzes/" + a.quiz_id);
    if (a.discussion_topic && a.discussion_topic.id) paths.add(home + "/discussion_topics/" + a.discussion_topic.id);
    for (const p of paths) if (p) lines.push(p + " " + due);
  }
  return lines.join("\n");
} catch (e) {
  return fail(String((e && e.message) || e));
}
)js";
}  // namespace lms

// Why a course was not read whole, as the student reads it.
const std::string hidden_or_empty = "its Assignments page is hidden or empty";
const std::string kept_changing = "its page kept changing while it was read; run Tidewren again";
const std::string changed_while_opened =
    "its pages changed while Tidewren opened them; run Tidewren again";
const std::string no_course_link =
    "it has no link on your course list (it is not published yet, or closed to students)";

// Readings of one Assignments page when the LMS redraws it under the reads.
constexpr int page_readings = 3;

}  // namespace

Origins default_origins() {
    return {config::LMS_ORIGIN, config::IDP_ORIGIN};
}

void sleep_seconds(int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

Courses::Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause,
                 Origins origins)
    : TERM(std::move(quarter)),
      driver(std::move(browser)),
      pause_(std::move(pause)),
      origins_(std::move(origins)) {}

// Releasing `driver` deletes the browser session and stops its driver, so
// runs do not pile up browsers.
Courses::~Courses() = default;

void Courses::start_program() {
    std::cout << TERM << std::endl;
    const std::string course_list = origins_.lms + "/courses/";
    in_context("opening the course list " + course_list, [&] { driver->navigate(course_list); });
    std::cout << "starting wait" << std::endl;
    report({Progress::Stage::waiting_for_sign_in, 0, 0, {}, origins_.lms});
    wait_for_login();
}

void Courses::report(Progress progress) const {
    if (progress_) {
        progress_(progress);
    }
}

void Courses::wait_for_login() {
    const std::string signed_in = origins_.lms + "/courses";
    // Any page of the identity provider counts, whatever its step: a first page
    // that submits itself may come and go between two polls.
    const std::optional<UrlOrigin> sign_in_service = origin_of(origins_.idp);
    for (;;) {
        const std::string url = in_context("waiting for you to sign in in the browser window",
                                           [&] { return driver->current_url(); });
        if (url == signed_in && ticker == 1) {
            return;
        }
        if (ticker != 1 && sign_in_service && origin_of(url) == sign_in_service) {
            ticker += 1;
        }
        pause_(2);
    }
}

std::vector<AssignmentRow> Courses::get_all_assignments() {
    // The rows of the term, read afresh from the page, in list order.
    auto term_rows = [&] {
        return in_context("reading the All Courses list", [&] {
            std::vector<Element> matching;
            for (const Element& row :
                 driver->find_elements(By::class_name, lms::course_row_class)) {
                if (driver->text(row).find(TERM) != std::string::npos) {
                    matching.push_back(row);
                }
            }
            return matching;
        });
    };

    const std::size_t n = term_rows().size();
    if (n == 0) {
        throw no_course_of_term(in_context("reading the All Courses list", [&] {
            return driver->find_elements(By::class_name, lms::course_row_class);
        }));
    }

    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<Element> rows = term_rows();
        if (i >= rows.size()) {
            throw Error("the " + ordinal(i + 1) + " of the " + std::to_string(n) +
                        " courses of term " + quoted(TERM) +
                        " is not on the page: the browser's page shows " +
                        std::to_string(rows.size()) +
                        " of them. The browser has left the All Courses list; run again");
        }
        const std::vector<Element> links =
            in_context("looking for the link of the " + ordinal(i + 1) + " course of the term",
                       [&] { return driver->find_elements(rows[i], By::css_selector, "a"); });
        if (links.empty()) {
            // A course the student may not open yet: listed, without a link.
            const std::vector<Element> title = in_context("reading the All Courses list", [&] {
                return driver->find_elements(rows[i], By::class_name, lms::course_title_cell_class);
            });
            std::string name = title.empty() ? std::string() : trimmed(driver->text(title[0]));
            if (name.empty()) {
                name = by_place(i);
            }
            missed_courses.push_back({name, no_course_link});
            continue;
        }
        visit_course(links[0], i, n);
    }
    return assignment_list;
}

void Courses::visit_course(const Element& course, std::size_t i, std::size_t n) {
    bool read_whole = false;
    std::string which = describe_course(std::nullopt, i);
    std::string student_name = by_place(i);
    try {
        std::cout << course.id << std::endl;
        const std::optional<std::string> course_name =
            in_context("reading the title of the " + ordinal(i + 1) + " course of the term",
                       [&] { return driver->attribute(course, "title"); });
        which = describe_course(course_name, i);
        if (course_name) {
            student_name = *course_name;
        }
        report({Progress::Stage::reading_course, i + 1, n, student_name, origins_.lms});

        in_context("opening " + which, [&] { driver->click(course); });
        pause_(2);

        const std::vector<Element> assignments_tab = in_context(
            "looking for the Assignments tab of " + which,
            [&] { return driver->find_elements(By::css_selector, lms::assignments_tab); });
        if (assignments_tab.empty()) {
            // Hidden by the teacher, or taken away because the course has none;
            // unless the LMS did not answer at all.
            throw_if_lms_unreachable("the course page of " + which + " has no Assignments tab");
            missed_courses.push_back({student_name, hidden_or_empty});
            back_to_course_list(which, true);
            return;
        }
        in_context("opening the Assignments page of " + which,
                   [&] { driver->click(assignments_tab[0]); });
        pause_(5);

        const CourseDates dates = read_due_dates();
        const std::size_t mark = assignment_list.size();
        switch (read_assignments_page(which, course_name, dates)) {
            case PageRead::whole:
                read_whole = true;
                break;
            case PageRead::in_part:
                missed_courses.push_back({student_name, kept_changing});
                break;
            case PageRead::no_list:
                throw_if_lms_unreachable("the Assignments page of " + which +
                                         " has no assignment list");
                missed_courses.push_back({student_name, hidden_or_empty});
                break;
        }
        // Rows that show a date whose days left could not be known.
        const auto unknown = std::count_if(
            assignment_list.begin() + static_cast<std::ptrdiff_t>(mark), assignment_list.end(),
            [](const AssignmentRow& row) { return !row.due_date.empty() && !row.days_left; });
        if (unknown > 0) {
            missed_courses.push_back(
                {student_name, "its due dates could not be read (" +
                                   dates.failure.value_or(
                                       "the LMS's own list of its assignments leaves them out") +
                                   "), so Days Left is empty for " + std::to_string(unknown) +
                                   " of its assignments"});
        }
        back_to_course_list(which, !read_whole);
    } catch (StaleElementError&) {
        // The page changed under this visit: keep what it collected, say so
        // unless the course was read whole, and go on from the course list.
        if (!read_whole) {
            missed_courses.push_back({student_name, changed_while_opened});
        }
        back_to_course_list(which, true);
    } catch (const BrowserGoneError&) {
        throw;
    } catch (const LmsUnreachableError&) {
        throw;
    } catch (const Error& e) {
        throw_if_lms_unreachable(e.what());
        throw;
    }
}

CourseDates Courses::read_due_dates() {
    CourseDates dates;
    std::string answer;
    try {
        answer = driver->run_script(lms::due_dates_script);
    } catch (const BrowserGoneError&) {
        throw;
    } catch (const BrowserError& e) {
        // The script itself did not run through (it took too long, say): the
        // language can still be read from the page.
        dates.failure = e.what();
        try {
            dates.language =
                driver->attribute(driver->find_element(By::css_selector, "html"), "lang")
                    .value_or("");
        } catch (const BrowserGoneError&) {
            throw;
        } catch (const BrowserError&) {
        }
        return dates;
    }
    for (const std::string& line : split_lines(answer)) {
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "language") {
            dates.language = value;
        } else if (key == "failure") {
            dates.failure = value;
        } else if (!key.empty()) {
            dates.due[key] = iso_date(value);
        }
    }
    return dates;
}

Courses::PageRead Courses::read_assignments_page(const std::string& which,
                                                 const std::optional<std::string>& name,
                                                 const CourseDates& dates) {
    const std::size_t mark = assignment_list.size();
    for (int reading = 1;; ++reading) {
        try {
            const std::vector<Element> hws = in_context("reading the assignments of " + which, [&] {
                return driver->find_elements(By::css_selector, lms::assignments);
            });
            if (hws.empty()) {
                // No assignment at all, or no list to hold one.
                const bool has_list =
                    !in_context("looking for the assignment lists of " + which, [&] {
                         return driver->find_elements(By::class_name, lms::assignment_list_class);
                     }).empty();
                return has_list ? PageRead::whole : PageRead::no_list;
            }
            in_context(which, [&] { get_assignment_details(hws, name, &dates); });
            return PageRead::whole;
        } catch (StaleElementError&) {
            // The LMS redrew the lists, as it does when the grades arrive.
            if (reading == page_readings) {
                return PageRead::in_part;  // keeping what the last reading took
            }
            assignment_list.resize(mark);
            pause_(1);
        }
    }
}

void Courses::back_to_course_list(const std::string& which, bool by_address) {
    const std::string course_list = origins_.lms + "/courses";
    auto load = [&] {
        in_context("going back to All Courses after " + which,
                   [&] { driver->navigate(course_list); });
    };
    if (by_address) {
        load();
        return;
    }
    const std::vector<Element> courses_nav =
        in_context("looking for the Courses button after " + which,
                   [&] { return driver->find_elements(By::id, lms::courses_button_id); });
    if (courses_nav.empty()) {
        load();  // the newer side navigation has no such button
        return;
    }
    in_context("opening the Courses menu after " + which, [&] { driver->click(courses_nav[0]); });
    pause_(1);
    const std::vector<Element> all_courses =
        in_context("looking for the All Courses link after " + which,
                   [&] { return driver->find_elements(By::css_selector, lms::all_courses_link); });
    if (all_courses.empty()) {
        load();
        return;
    }
    in_context("going back to All Courses after " + which, [&] { driver->click(all_courses[0]); });
    pause_(1);
}

NoCourseOfTermError Courses::no_course_of_term(const std::vector<Element>& rows) {
    if (rows.empty()) {
        return NoCourseOfTermError(
            "Your course list shows no course, so there is nothing to collect. Check that you "
            "signed in with your student account.");
    }
    std::vector<std::string> terms;
    for (const Element& row : rows) {
        const std::vector<Element> cells = in_context("reading the All Courses list", [&] {
            return driver->find_elements(row, By::class_name, lms::course_term_cell_class);
        });
        const std::string term = cells.empty() ? std::string() : trimmed(driver->text(cells[0]));
        if (!term.empty() && std::find(terms.begin(), terms.end(), term) == terms.end()) {
            terms.push_back(term);
        }
    }
    std::string message = "No course on your course list has '" + TERM + "' in it.";
    if (!terms.empty()) {
        message += " Terms shown there:";
        for (std::size_t k = 0; k < terms.size(); ++k) {
            message += (k == 0 ? " " : ", ") + terms[k];
        }
        message += ".";
    }
    return NoCourseOfTermError(message + " Type the term as it is written there; capitals count.");
}

void Courses::throw_if_lms_unreachable(const std::string& failure) {
    // When the LMS does not answer, Chrome shows an error page of its own whose
    // document lives at an address of Chrome's, whatever the address bar says.
    std::optional<std::string> document;
    try {
        document = driver->property(driver->find_element(By::css_selector, "html"), "baseURI");
    } catch (const Error&) {
        return;
    }
    if (!document || document->rfind("chrome-error:", 0) != 0) {
        return;
    }
    throw LmsUnreachableError(
        "The LMS at " + origins_.lms +
            " could not be reached: Chrome shows its own error page instead of the LMS's.",
        "Check your internet connection and that " + origins_.lms +
            " opens in Chrome, then press Submit again.",
        "(Detail: " + failure + ")");
}

std::optional<int> Courses::days_left_of(const std::string& due_date,
                                         const std::optional<std::string>& link,
                                         const CourseDates* dates, const std::string& which) {
    if (dates != nullptr) {
        if (!dates->failure && link) {
            const auto known = dates->due.find(path_of(*link));
            if (known != dates->due.end() && known->second) {
                return days_until(*known->second);
            }
        }
        // Without the LMS's record only an English page's text can be read.
        if (!is_english(dates->language)) {
            return std::nullopt;
        }
    }
    return in_context("the due date of " + which, [&] { return get_days_left(due_date); });
}

void Courses::get_assignment_details(const std::vector<Element>& hws,
                                     const std::optional<std::string>& name,
                                     const CourseDates* dates) {
    for (std::size_t k = 0; k < hws.size(); ++k) {
        const Element& hw = hws[k];
        const std::string position =
            "the " + ordinal(k + 1) + " assignment on the Assignments page";
        const std::vector<std::string> lines =
            split_lines(in_context("reading " + position, [&] { return driver->text(hw); }));
        const std::string& assignment_name = lines[0];
        if (lines.size() < 2) {
            throw Error(position + " shows a single line of text (" + quoted(assignment_name) +
                        "), so it has no points line; expected its name first and its points "
                        "on the second-to-last line");
        }
        const std::string which = "assignment " + quoted(assignment_name);

        std::string points = lines[lines.size() - 2];
        if (first_word(points).empty()) {
            throw Error(which + " (" + position + ") has a blank points line (line " +
                        std::to_string(lines.size() - 1) + " of its text)");
        }

        const Element link = find_or_explain(
            which + " has no link whose text is its name", "looking for the link of " + which,
            [&] { return driver->find_element(hw, By::link_text, assignment_name); });
        // The address as the browser resolves it, so that it opens as it stands.
        // An anchor's href property is empty exactly when it has no href
        // attribute (an empty attribute resolves to the page's own address), so
        // one command tells both.
        const std::optional<std::string> assignment_link =
            in_context("reading the link of " + which, [&]() -> std::optional<std::string> {
                auto href = driver->property(link, "href");
                if (!href || href->empty()) {
                    return std::nullopt;
                }
                return href;
            });

        // Undated: no due item, or one that shows no date (several dates hide
        // theirs behind a "Multiple Dates" link).
        const std::vector<Element> due = in_context("looking for the due date of " + which, [&] {
            return driver->find_elements(hw, By::css_selector, lms::due_date);
        });
        std::string due_date;
        std::optional<int> days_left;
        if (!due.empty()) {
            due_date = in_context("reading the due date of " + which,
                                  [&] { return driver->text(due[0]); });
            if (trimmed(due_date).empty()) {
                due_date.clear();
            } else {
                days_left = days_left_of(due_date, assignment_link, dates, which);
            }
        }
        // A row without a score ends with its due line.
        if (is_due_line(points, due_date)) {
            points = "None";
        }

        assignment_list.push_back(
            AssignmentRow{assignment_name, due_date, days_left, points, name, assignment_link});
    }
}

}  // namespace tidewren
