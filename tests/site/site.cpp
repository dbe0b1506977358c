// The demo LMS and its identity provider: two HTTPS origins on loopback whose
// pages and sign-in flow behave like the real ones, content from a scenario file.
//
// Usage: tidewren_site --cert server.pem --key server.key --scenario FILE
//                      --lms-port PORT --idp-port PORT [--drawing 2026|older]
//                      [--language en|de|es] [--grades-delay MS] [--next-week]
// A port of 0 takes any free port (the demo's fixed ones are the demo preset's,
// cmake/DemoSite.cmake); --drawing and --language override the scenario's;
// --next-week serves the scenario as its "next_week" changes it. The
// site's clock runs in the scenario's "timezone" (an IANA name), by default in
// the machine's own zone.
// Once both origins listen it prints
//   lms https://localhost:PORT
//   idp https://127.0.0.1:PORT
//   ready
// and then one line per request ("lms GET /courses 200"). SIGINT or SIGTERM stop it.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "site_assets.h"
#include "site_model.h"

namespace tidewren::site {
namespace {

using nlohmann::json;

// ---- text helpers -------------------------------------------------------------

std::string html(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string url_encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string url_decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2])) != 0) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::map<std::string, std::string> form_fields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::istringstream in(body);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos) {
            fields[url_decode(pair)] = "";
        } else {
            fields[url_decode(pair.substr(0, eq))] = url_decode(pair.substr(eq + 1));
        }
    }
    return fields;
}

std::string base64(const std::string& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(data[i]) << 16) |
                           (static_cast<unsigned char>(data[i + 1]) << 8) |
                           static_cast<unsigned char>(data[i + 2]);
        out += {table[(n >> 18) & 63], table[(n >> 12) & 63], table[(n >> 6) & 63], table[n & 63]};
    }
    if (i + 1 == data.size()) {
        const unsigned n = static_cast<unsigned char>(data[i]) << 16;
        out += {table[(n >> 18) & 63], table[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == data.size()) {
        const unsigned n = (static_cast<unsigned char>(data[i]) << 16) |
                           (static_cast<unsigned char>(data[i + 1]) << 8);
        out += {table[(n >> 18) & 63], table[(n >> 12) & 63], table[(n >> 6) & 63], '='};
    }
    return out;
}

// How long a remembered device's sign-in stays on the identity provider's page:
// long enough for the program's first look at the address, which comes at once.
constexpr int remembered_device_ms = 1500;

std::string random_token() {
    static std::mutex mutex;
    static std::random_device device;
    static std::mt19937_64 engine(device());
    std::lock_guard lock(mutex);
    std::ostringstream out;
    out << std::hex << engine() << engine();
    return out.str();
}

std::string cookie(const httplib::Request& req, const std::string& name) {
    const auto header = req.get_header_value("Cookie");
    std::istringstream in(header);
    std::string part;
    while (std::getline(in, part, ';')) {
        part.erase(0, part.find_first_not_of(' '));
        if (part.rfind(name + "=", 0) == 0) {
            return part.substr(name.size() + 1);
        }
    }
    return {};
}

// "2026-10-10T23:59": sorts as the times do.
std::string sortable_time(const When& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d", static_cast<int>(when.date.year()),
                  static_cast<unsigned>(when.date.month()), static_cast<unsigned>(when.date.day()),
                  when.minute_of_day / 60, when.minute_of_day % 60);
    return text;
}

// A sentence of the LMS's with "%{name}" filled in.
std::string fill(const std::string& sentence, const std::string& name) {
    const auto at = sentence.find("%{name}");
    return at == std::string::npos ? sentence
                                   : sentence.substr(0, at) + name + sentence.substr(at + 7);
}

// ---- pages ------------------------------------------------------------------

// Embeds JSON in a script element without letting its text close the element.
std::string script_json(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    std::string out;
    for (char c : text) {
        if (c == '<') {
            out += "\\u003c";
        } else {
            out += c;
        }
    }
    return out;
}

class Site {
  public:
    Site(Scenario scenario, std::string lms_origin, std::string idp_origin)
        : scenario_(std::move(scenario)),
          lms_(std::move(lms_origin)),
          idp_(std::move(idp_origin)),
          today_(local_today()),
          texts_(page_texts(scenario_.language)) {}

    // `server` serves the LMS; it stops answering when a course says so.
    void routes_lms(httplib::Server& server);
    void routes_idp(httplib::Server& server);

  private:
    struct Flow {
        int step = 1;
        enum class View { loading, login, login_failed, done } view = View::login;
        std::string relay_state;
    };
    struct IdpSession {
        int flows = 0;
        std::map<int, Flow> flow;
    };

    bool signed_in(const httplib::Request& req) const {
        std::lock_guard lock(mutex_);
        return lms_sessions_.count(cookie(req, "canvas_session")) != 0;
    }
    const Course* course(int id) const {
        for (const auto& c : scenario_.courses) {
            if (c.id == id) {
                return &c;
            }
        }
        return nullptr;
    }

    std::string lms_page(const std::string& title, const std::string& body,
                         const std::string& scripts = "") const;
    std::string favorite_star(const Course& c) const;
    std::string courses_page() const;
    std::string course_home(const Course& c) const;
    std::string assignments_shell(const Course& c) const;
    json page_data(const Course& c) const;
    void nested_rows(const Course& c, const Assignment& a, json& j) const;
    json submissions(const Course& c) const;
    std::string score_text(const std::string& score) const;

    json api_assignment(const Course& c, const AssignmentGroup& g, const Assignment& a,
                        const std::set<std::string>& include) const;
    json api_checkpoints(const Assignment& a) const;
    void api_get(const httplib::Request& req, httplib::Response& res, bool groups) const;
    void api_page(const httplib::Request& req, httplib::Response& res,
                  const std::vector<json>& items) const;
    std::string login_page(const std::string& execution, bool failed) const;
    std::string idp_page(const std::string& title, const std::string& body) const;

    void idp_sso(const httplib::Request& req, httplib::Response& res);
    void idp_post(const httplib::Request& req, httplib::Response& res);
    // The page that posts a new SAML response back to the LMS, `after_ms` after it shows.
    std::string saml_response_page(const std::string& relay_state, int after_ms);

    Scenario scenario_;
    // The LMS has gone away: every page the browser opens from now on is an
    // address where nothing answers, so the browser shows its own error page.
    // Mutable: the interface's answers, const, say when it goes.
    mutable std::atomic<bool> gone_{false};
    std::string lms_;
    std::string idp_;
    std::chrono::year_month_day today_;
    const PageTexts& texts_;

    mutable std::mutex mutex_;
    std::set<std::string> lms_sessions_;
    std::set<std::string> issued_responses_;
    std::map<std::string, IdpSession> idp_sessions_;
    // The devices whose sign-in the identity provider remembers, by their cookie.
    std::set<std::string> remembered_devices_;
};

std::string Site::lms_page(const std::string& title, const std::string& body,
                           const std::string& scripts) const {
    const bool older = scenario_.drawing == Drawing::older;
    json favorites = json::array();
    for (const auto& c : scenario_.courses) {
        if (c.favorite && c.can_open) {
            favorites.push_back({"/courses/" + std::to_string(c.id), c.name});
        }
    }
    // The LMS's own object of page settings, first thing in every page.
    const json env = {{"LOCALE", language_code(scenario_.language)},
                      {"TIMEZONE", scenario_.time_zone},
                      {"CONTEXT_TIMEZONE", scenario_.time_zone},
                      {"current_user_id", std::to_string(scenario_.user_id)}};
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language_code(scenario_.language)) +
           "\"><head><meta charset=\"utf-8\"><title>" + html(title) +
           "</title><script>window.ENV = " + script_json(env) + ";</script><style>" +
           assets::common_css + (older ? assets::details_older_css : assets::details_2026_css) +
           (scenario_.screen_reader == Scenario::ScreenReaderText::off_screen
                ? assets::screenreader_off_screen_css
                : "") +
           "</style></head><body>\n"
           "<header id=\"header\" class=\"ic-app-header\"><nav aria-label=\"" +
           texts_.global_navigation +
           "\">"
           "<a href=\"/\" class=\"ic-app-header__logomark\">LMS</a>"
           "<a id=\"global_nav_dashboard_link\" href=\"/\" class=\"ic-app-header__menu-list-link\">"
           "<div class=\"menu-item__text\">" +
           texts_.dashboard +
           "</div></a>"
           "<a id=\"global_nav_courses_link\" role=\"button\" href=\"/courses\" "
           "class=\"ic-app-header__menu-list-link\"><div "
           "class=\"menu-item__text\">" +
           texts_.courses +
           "</div></a>"
           "<a id=\"global_nav_calendar_link\" href=\"/calendar\" "
           "class=\"ic-app-header__menu-list-link\">"
           "<div class=\"menu-item__text\">" +
           texts_.calendar + "</div></a></nav></header>\n<div id=\"main\">" + body + "</div>\n" +
           (older ? "" : "<div id=\"nav-tray-portal\"></div>\n") +
           "<script>window.favoriteCourses = " + script_json(favorites) +
           ";\nwindow.lmsTexts = " + script_json(script_texts(scenario_.language)) + ";\n" +
           assets::courses_tray_js +
           (older                       ? assets::nav_older_js
            : scenario_.side_navigation ? assets::side_nav_js
                                        : assets::nav_2026_js) +
           "</script>" + scripts + "</body></html>\n";
}

// The star that adds a course to the Courses menu: a button that is not a
// link, so the row's first link stays the course's. The older LMS named the
// course in its tooltip; the 2026 one does not, and repeats the tooltip for
// screen readers.
std::string Site::favorite_star(const Course& c) const {
    const char* icon = c.favorite ? "<i class=\"icon-star\" aria-hidden=\"true\"></i>"
                                  : "<i class=\"icon-star-light\" aria-hidden=\"true\"></i>";
    if (scenario_.drawing == Drawing::older) {
        return "<span class=\"course-list-favorite-course\" role=\"button\" tabindex=\"0\" "
               "title=\"" +
               fill(c.favorite ? texts_.remove_course_from_menu : texts_.add_course_to_menu,
                    html(c.name)) +
               "\">" + icon + "</span>";
    }
    const std::string sentence = c.favorite ? texts_.remove_from_menu : texts_.add_to_menu;
    return "<span class=\"course-list-favoritable\" role=\"button\" tabindex=\"0\" title=\"" +
           sentence + "\">" + icon + "<span class=\"screenreader-only\">" + sentence +
           "</span></span>";
}

std::string Site::courses_page() const {
    struct Table {
        const char* list;
        const char* id;
        const char* heading;
    };
    const Table tables[] = {
        {"current", "my_courses_table", texts_.current_enrollments},
        {"past", "past_enrollments_table", texts_.past_enrollments},
        {"future", "future_enrollments_table", texts_.future_enrollments},
    };
    std::string body =
        std::string("<div class=\"header-bar\"><h1>") + texts_.all_courses + "</h1></div>";
    for (const auto& t : tables) {
        std::vector<const Course*> rows;
        for (const auto& c : scenario_.courses) {
            if (c.list == t.list) {
                rows.push_back(&c);
            }
        }
        if (rows.empty()) {
            continue;
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Course* a, const Course* b) {
            if (a->published != b->published) {
                return a->published;
            }
            return a->name < b->name;
        });
        body += std::string("<h2>") + t.heading + "</h2><table id=\"" + t.id +
                "\" class=\"ic-Table course-list-table\"><thead><tr>"
                "<th class=\"course-list-star-column\"><span "
                "class=\"screenreader-only\">" +
                texts_.favorites + "</span></th><th>" + texts_.course + "</th><th>" +
                texts_.nickname + "</th><th>" + texts_.term + "</th><th>" + texts_.enrolled_as +
                "</th><th>" + texts_.published + "</th></tr></thead><tbody>";
        for (const Course* c : rows) {
            const std::string name = html(c->name);
            body += "<tr class=\"course-list-table-row\">";
            body += "<td class=\"course-list-star-column\">" + favorite_star(*c) + "</td>";
            body +=
                "<td class=\"course-list-course-title-column course-list-no-left-border\">"
                "<span class=\"course-color-block\" style=\"color: #0b874b\"></span>";
            if (c->can_open) {
                body += "<a href=\"/courses/" + std::to_string(c->id) + "\" title=\"" + name +
                        "\"><span class=\"name\">" + name + "</span></a>";
            } else {
                body += "<span class=\"name\">" + name + "</span>";
            }
            body += "</td><td class=\"course-list-nickname-column\">" + html(c->nickname) + "</td>";
            body += "<td class=\"course-list-term-column\">" + html(c->term) + "</td>";
            body += "<td class=\"course-list-enrolled-as-column\">" +
                    html(role_text(c->enrolled_as, scenario_.language)) + "</td>";
            body += std::string("<td class=\"course-list-published-column\">") +
                    (c->published ? texts_.yes : texts_.no) + "<span class=\"screenreader-only\">" +
                    (c->published ? texts_.course_published : texts_.course_not_published) +
                    "</span></td></tr>";
        }
        body += "</tbody></table>";
    }
    return lms_page(texts_.courses, body);
}

// A tab of the course navigation: its class names it in every language.
std::string tab(const std::string& href, const std::string& classes, const char* label) {
    return "<li class=\"section\"><a href=\"" + href + "\" class=\"" + classes + "\">" + label +
           "</a></li>";
}

std::string Site::course_home(const Course& c) const {
    const std::string base = "/courses/" + std::to_string(c.id);
    std::string tabs = tab(base, "home active", texts_.home) +
                       tab(base + "/announcements", "announcements", texts_.announcements);
    if (c.assignments_tab) {
        tabs += tab(base + "/assignments", "assignments", texts_.assignments);
    }
    tabs += tab(base + "/grades", "grades", texts_.grades);
    const std::string body = std::string("<nav aria-label=\"") + texts_.course_navigation +
                             "\"><ul id=\"section-tabs\">" + tabs +
                             "</ul></nav><h1 class=\"course-title\">" + html(c.name) +
                             "</h1><p>Welcome to the course.</p>";
    return lms_page(c.name, body);
}

// The course's assignments as the Assignments page's own script draws them:
// the texts ready to show, in the student's language, and what the lists are
// sorted and bucketed by. The 2026 page gets the student's scores by a request
// of their own (`submissions`). The JSON interface is apart (api_get), so that
// its faults leave the page whole.
json Site::page_data(const Course& c) const {
    static constexpr const char* kinds[] = {"assignment", "quiz", "discussion"};
    static constexpr const char* score_items[] = {"shown", "hidden", "none"};
    static constexpr const char* buckets[] = {"overdue", "upcoming", "undated", "past"};
    static constexpr const char* availability[] = {"until", "not_until", "closed"};
    const json& labels = script_texts(scenario_.language).at("available");
    const When now = local_now();
    json groups = json::array();
    for (const auto& g : c.groups) {
        json assignments = json::array();
        for (const auto& a : g.assignments) {
            json j{{"id", a.id},
                   {"name", a.name},
                   {"html_url",
                    "/courses/" + std::to_string(c.id) + "/assignments/" + std::to_string(a.id)},
                   {"kind", kinds[static_cast<int>(a.kind)]},
                   {"linked", a.linked},
                   {"score_item", score_items[static_cast<int>(score_item(a))]},
                   {"bucket", buckets[static_cast<int>(bucket_of(a, now))]},
                   {"period", a.grading_period}};
            if (scenario_.drawing == Drawing::older) {
                j["score"] = score_text(a.score);
            }
            j["due"] = json::array();
            for (const auto& d : a.due) {
                j["due"].push_back(lms_date_text(d, today_.year(), scenario_.language));
            }
            const auto first = first_due(a);
            j["sort_key"] = first ? json(sortable_time(*first)) : json(nullptr);
            nested_rows(c, a, j);
            if (a.available) {
                const auto& av = *a.available;
                j["available"] = {
                    {"label", labels.at(availability[static_cast<int>(av.kind)])},
                    {"date", av.kind == Availability::Kind::closed
                                 ? ""
                                 : lms_date_text(av.when, today_.year(), scenario_.language)}};
            }
            j["points"] =
                a.points ? json(number_text(*a.points, scenario_.language)) : json(nullptr);
            assignments.push_back(std::move(j));
        }
        groups.push_back({{"id", g.id}, {"name", g.name}, {"assignments", std::move(assignments)}});
    }
    return groups;
}

// What the page draws under an assignment's own row: its checkpoints (the date
// the student is given, month and day only, or none), the peer reviews the
// student was given, or the one row of graded peer reviews.
void Site::nested_rows(const Course& c, const Assignment& a, json& j) const {
    static constexpr const char* tags[] = {"reply_to_topic", "reply_to_entry"};
    static constexpr const char* reviewees[] = {"named", "anonymous", "not_available"};
    const std::string page =
        "/courses/" + std::to_string(c.id) + "/assignments/" + std::to_string(a.id);
    if (!a.checkpoints.empty()) {
        j["checkpoints"] = json::array();
        for (const auto& checkpoint : a.checkpoints) {
            const auto due = checkpoint.students_due();
            j["checkpoints"].push_back(
                {{"tag", tags[static_cast<int>(checkpoint.tag)]},
                 {"required_replies", checkpoint.required_replies},
                 {"date",
                  due ? json(lms_short_date_text(due->date, scenario_.language)) : json(nullptr)}});
        }
    }
    if (!a.peer_reviews.empty()) {
        j["peer_reviews"] = json::array();
        for (const auto& review : a.peer_reviews) {
            const bool anonymous = review.reviewee == PeerReview::Reviewee::anonymous;
            j["peer_reviews"].push_back(
                {{"reviewee", reviewees[static_cast<int>(review.reviewee)]},
                 {"name", review.name},
                 {"href", page + (anonymous ? "?anonymous_asset_id=" : "?reviewee_id=") +
                              std::to_string(review.reviewee_id)}});
        }
    }
    if (a.peer_review_grading) {
        const auto& grading = *a.peer_review_grading;
        j["peer_review_grading"] = {
            {"href", page + "/peer_reviews"},
            {"due", lms_date_text(grading.due, today_.year(), scenario_.language)},
            {"points", number_text(grading.points, scenario_.language)},
            {"count", grading.count}};
    }
}

// A score as the page shows it: "-", "submitted" and "excused" as they are, a
// number in the student's language.
std::string Site::score_text(const std::string& score) const {
    if (scenario_.language == Language::en || score == "-" || score == "submitted" ||
        score == "excused") {
        return score;
    }
    return number_text(std::stod(score), scenario_.language);
}

json Site::submissions(const Course& c) const {
    json scores = json::array();
    for (const auto& g : c.groups) {
        for (const auto& a : g.assignments) {
            scores.push_back({{"assignment_id", a.id}, {"score", score_text(a.score)}});
        }
    }
    return scores;
}

std::string Site::assignments_shell(const Course& c) const {
    const std::string base = "/courses/" + std::to_string(c.id);
    // The grading-period selector, set as the student left it.
    std::string periods;
    if (!c.grading_periods.empty()) {
        periods =
            "<select id=\"grading_period_selector\"><option value=\"0\">All Grading "
            "Periods</option>";
        for (std::size_t k = 1; k <= c.grading_periods.size(); ++k) {
            periods += "<option value=\"" + std::to_string(k) + "\"" +
                       (static_cast<int>(k) == c.chosen_period ? " selected" : "") + ">" +
                       html(c.grading_periods[k - 1]) + "</option>";
        }
        periods += "</select>";
    }
    const std::string body = std::string("<nav aria-label=\"") + texts_.course_navigation +
                             "\"><ul id=\"section-tabs\">" + tab(base, "home", texts_.home) +
                             tab(base + "/assignments", "assignments active", texts_.assignments) +
                             "</ul></nav><h1 class=\"screenreader-only\">" + texts_.assignments +
                             "</h1>" + periods +
                             "<div data-view=\"assignmentGroups\"><div "
                             "class=\"loadingIndicator\" title=\"Loading\"></div><div "
                             "id=\"ag-list\" class=\"item-group-container\"></div></div>";
    const std::string title = fill(texts_.assignments_title, c.name);
    const std::string data =
        "<script>window.pageData = " + script_json(base + "/assignments/page_data") + ";</script>";
    const std::string drawing = scenario_.drawing == Drawing::older ? assets::assignments_older_js
                                                                    : assets::assignments_2026_js;
    return lms_page(title, body,
                    data + "<script>window.gradesDelay = " + std::to_string(c.grades_ms) +
                        "; window.periodRedrawDelay = " + std::to_string(c.period_redraw_ms) +
                        ";</script><script>" + assets::assignment_parts_js + drawing + "</script>");
}

// ---- the JSON interface -------------------------------------------------------

// Sends JSON as the LMS does: behind "while(1);" unless the request asked for
// JSON, which only a script that reads it on purpose does.
void send_json(const httplib::Request& req, httplib::Response& res, int status, const json& body) {
    const bool asked = req.get_header_value("Accept").find("application/json") != std::string::npos;
    res.status = status;
    res.set_content((asked ? "" : "while(1);") + body.dump(), "application/json; charset=utf-8");
}

// Set when the site stops, so that a page that never finishes lets go.
std::atomic<bool> stopping{false};

// The first half of `page`, and then nothing more for as long as the browser
// waits: a page that never finishes loading.
void send_never_finishing(httplib::Response& res, const std::string& page) {
    const std::string start = page.substr(0, page.size() / 2);
    res.set_chunked_content_provider(
        "text/html; charset=utf-8", [start](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                sink.write(start.data(), start.size());
            }
            // A line end now and then, which fails once the browser has gone.
            for (int waited_ms = 0; !stopping && waited_ms < 600000; waited_ms += 100) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (waited_ms % 1000 == 0 && !sink.write("\n", 1)) {
                    break;
                }
            }
            return false;
        });
}

json api_errors(const std::string& message, const char* status = nullptr) {
    json body = {{"errors", json::array({{{"message", message}}})}};
    if (status != nullptr) {
        body["status"] = status;
    }
    return body;
}

// A submission's score and state as the interface records them, from a
// scenario's score ("-", "submitted", "excused" or a number).
json submission_state(const std::string& score, bool pending_review) {
    const bool excused = score == "excused";
    const bool number = !excused && score != "-" && score != "submitted";
    return {{"score", number ? json(std::stod(score)) : json(nullptr)},
            {"excused", excused},
            {"workflow_state", number || excused      ? "graded"
                               : pending_review       ? "pending_review"
                               : score == "submitted" ? "submitted"
                                                      : "unsubmitted"}};
}

// One assignment as the interface describes it to the student: dates in UTC,
// and one due date where sections have several, the student's own (here the
// first).
json Site::api_assignment(const Course& c, const AssignmentGroup& g, const Assignment& a,
                          const std::set<std::string>& include) const {
    static constexpr const char* submission_types[] = {"online_upload", "online_quiz",
                                                       "discussion_topic"};
    const auto utc = [](const When& when) { return json(utc_timestamp(when)); };
    json unlock_at = nullptr;
    json lock_at = nullptr;
    if (a.available) {
        switch (a.available->kind) {
            case Availability::Kind::until:
                lock_at = utc(a.available->when);
                break;
            case Availability::Kind::not_until:
                unlock_at = utc(a.available->when);
                break;
            case Availability::Kind::closed:
                lock_at = a.due.empty() ? json(nullptr) : utc(a.due.front());
                break;
        }
    }
    int position = 1;
    for (const auto& other : g.assignments) {
        if (other.id == a.id) {
            break;
        }
        ++position;
    }
    const std::string page =
        "/courses/" + std::to_string(c.id) + "/assignments/" + std::to_string(a.id);
    json j = {
        {"id", a.id},
        {"name", a.name},
        {"description", nullptr},
        {"due_at", a.due.empty() ? json(nullptr) : utc(a.due.front())},
        {"unlock_at", unlock_at},
        {"lock_at", lock_at},
        {"points_possible", a.points ? json(*a.points) : json(nullptr)},
        {"grading_type", a.points ? "points" : "not_graded"},
        {"assignment_group_id", g.id},
        {"position", position},
        {"course_id", c.id},
        {"submission_types", json::array({submission_types[static_cast<int>(a.kind)]})},
        {"published", true},
        {"html_url", lms_ + page},
        {"has_sub_assignments", !a.checkpoints.empty()},
        {"peer_reviews", !a.peer_reviews.empty() || a.peer_review_grading.has_value()},
    };
    if (a.peer_review_grading) {
        j["peer_review_count"] = a.peer_review_grading->count;
        j["peer_review_points_possible"] = a.peer_review_grading->points;
        j["peer_review_due_at"] = utc(a.peer_review_grading->due);
    }
    if (!a.checkpoints.empty() && include.count("checkpoints") != 0) {
        j["checkpoints"] = api_checkpoints(a);
    }
    if (include.count("submission") == 0) {
        return j;
    }
    const When now = local_now();
    if (a.checkpoints.empty()) {
        json submission = submission_state(a.score, a.pending_review);
        submission["assignment_id"] = a.id;
        submission["late"] = a.late;
        submission["missing"] = a.missing.value_or(bucket_of(a, now) == Bucket::overdue);
        j["submission"] = std::move(submission);
        return j;
    }
    // The discussion's submission is its checkpoints' together: excused if one
    // is, late or missing if one is, graded once both are, handed in once one is.
    json parts = json::array();
    json submission = {{"assignment_id", a.id}, {"excused", false}, {"late", false},
                       {"missing", false},      {"score", 0.0},     {"workflow_state", "graded"}};
    bool handed_in = false;
    for (const auto& checkpoint : a.checkpoints) {
        json part = submission_state(checkpoint.score, false);
        part["assignment_id"] = a.id;
        part["sub_assignment_tag"] =
            checkpoint.tag == Checkpoint::Tag::reply_to_topic ? "reply_to_topic" : "reply_to_entry";
        part["late"] = checkpoint.late;
        part["missing"] = missing(checkpoint, now);
        for (const char* flag : {"excused", "late", "missing"}) {
            submission[flag] = submission[flag].get<bool>() || part[flag].get<bool>();
        }
        if (part["score"].is_number() && submission["score"].is_number()) {
            submission["score"] = submission["score"].get<double>() + part["score"].get<double>();
        } else {
            submission["score"] = nullptr;
        }
        if (part["workflow_state"] != "graded") {
            submission["workflow_state"] = "unsubmitted";
        }
        handed_in = handed_in || part["workflow_state"] != "unsubmitted";
        parts.push_back(std::move(part));
    }
    if (submission["workflow_state"] != "graded" && handed_in) {
        submission["workflow_state"] = "submitted";
    }
    if (submission["excused"].get<bool>()) {
        submission["score"] = nullptr;
    }
    if (include.count("sub_assignment_submissions") != 0) {
        submission["has_sub_assignment_submissions"] = true;
        submission["sub_assignment_submissions"] = std::move(parts);
    }
    j["submission"] = std::move(submission);
    return j;
}

// A graded discussion's checkpoints as the interface gives them: the due date
// everyone has, or none and an override that names the student.
json Site::api_checkpoints(const Assignment& a) const {
    json checkpoints = json::array();
    int place = 0;
    for (const auto& checkpoint : a.checkpoints) {
        ++place;
        const bool topic = checkpoint.tag == Checkpoint::Tag::reply_to_topic;
        json overrides = json::array();
        if (checkpoint.student_due) {
            // The override's id: the discussion's, then the checkpoint's place.
            overrides.push_back({{"id", a.id * 10 + place},
                                 {"due_at", utc_timestamp(*checkpoint.student_due)},
                                 {"unlock_at", nullptr},
                                 {"lock_at", nullptr},
                                 {"student_ids", json::array({scenario_.user_id})}});
        }
        checkpoints.push_back(
            {{"tag", topic ? "reply_to_topic" : "reply_to_entry"},
             {"name", a.name},
             {"points_possible", checkpoint.points},
             {"due_at", checkpoint.due ? json(utc_timestamp(*checkpoint.due)) : json(nullptr)},
             {"unlock_at", nullptr},
             {"lock_at", nullptr},
             {"only_visible_to_overrides", checkpoint.student_due.has_value()},
             {"overrides", std::move(overrides)}});
    }
    return checkpoints;
}

// GET /api/v1/courses/<id>/assignment_groups (`groups`) or .../assignments.
void Site::api_get(const httplib::Request& req, httplib::Response& res, bool groups) const {
    if (!signed_in(req)) {
        send_json(req, res, 401, api_errors("user authorization required", "unauthenticated"));
        return;
    }
    const Course* c = course(std::stoi(req.matches[1]));
    if (c == nullptr) {
        send_json(req, res, 404, api_errors("The specified resource does not exist."));
        return;
    }
    if (c->lms_leaves_after) {
        gone_ = true;  // once the walk has asked for this course's assignments
    }
    if (!c->can_open || c->api == Course::Api::unauthorized) {
        send_json(req, res, 401,
                  api_errors("user not authorized to perform that action", "unauthorized"));
        return;
    }
    switch (c->api) {
        case Course::Api::rate_limited:
            res.status = 403;
            res.set_content("403 Forbidden (Rate Limit Exceeded)\n", "text/plain; charset=utf-8");
            return;
        case Course::Api::not_found:
            send_json(req, res, 404, api_errors("The specified resource does not exist."));
            return;
        case Course::Api::not_json:
            res.set_content(courses_page(), "text/html; charset=utf-8");
            return;
        default:
            break;
    }
    std::set<std::string> include;
    for (std::size_t i = 0; i < req.get_param_value_count("include[]"); ++i) {
        include.insert(req.get_param_value("include[]", i));
    }
    // The assignment the "missing" fault leaves out: the course's first dated one.
    int left_out = 0;
    for (const auto& g : c->groups) {
        for (const auto& a : g.assignments) {
            if (left_out == 0 && !a.due.empty() && c->api == Course::Api::missing) {
                left_out = a.id;
            }
        }
    }
    std::vector<json> items;
    for (const auto& g : c->groups) {
        json assignments = json::array();
        for (const auto& a : g.assignments) {
            if (a.id != left_out) {
                assignments.push_back(api_assignment(*c, g, a, include));
            }
        }
        if (!groups) {
            items.insert(items.end(), assignments.begin(), assignments.end());
            continue;
        }
        json group = {{"id", g.id},
                      {"name", g.name},
                      {"position", items.size() + 1},
                      {"group_weight", 0.0},
                      {"rules", json::object()}};
        if (include.count("assignments") != 0) {
            group["assignments"] = std::move(assignments);
        }
        items.push_back(std::move(group));
    }
    api_page(req, res, items);
}

// One page of `items`, with the LMS's paging: `per_page` items (10 unless
// asked, at most 100) from page `page`, and a Link header whose "next"
// address, absolute, is there while more pages follow.
void Site::api_page(const httplib::Request& req, httplib::Response& res,
                    const std::vector<json>& items) const {
    const auto number = [&](const char* name, long fallback) {
        const std::string text = req.get_param_value(name);
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        return text.empty() || *end != 0 || value < 1 ? fallback : value;
    };
    const std::size_t per_page = static_cast<std::size_t>(std::min(number("per_page", 10), 100L));
    const std::size_t pages = std::max<std::size_t>(1, (items.size() + per_page - 1) / per_page);
    const std::size_t page = static_cast<std::size_t>(std::min(number("page", 1), 100000L));

    std::string query;
    for (const auto& [name, value] : req.params) {
        if (name != "page" && name != "per_page") {
            query += url_encode(name) + "=" + url_encode(value) + "&";
        }
    }
    const auto address = [&](std::size_t n) {
        return "<" + lms_ + req.path + "?" + query + "page=" + std::to_string(n) +
               "&per_page=" + std::to_string(per_page) + ">";
    };
    std::string links = address(page) + "; rel=\"current\"";
    if (page < pages) {
        links += "," + address(page + 1) + "; rel=\"next\"";
    }
    if (page > 1) {
        links += "," + address(std::min(page - 1, pages)) + "; rel=\"prev\"";
    }
    links += "," + address(1) + "; rel=\"first\"," + address(pages) + "; rel=\"last\"";
    res.set_header("Link", links);

    json body = json::array();
    for (std::size_t i = (page - 1) * per_page; i < items.size() && i < page * per_page; ++i) {
        body.push_back(items[i]);
    }
    send_json(req, res, 200, body);
}

std::string Site::idp_page(const std::string& title, const std::string& body) const {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
           html(title) +
           "</title><style>body{font-family:sans-serif;max-width:30em;margin:3em auto}"
           "label,input,button{display:block;margin:.4em 0}.hint{background:#eef;padding:.6em}"
           ".error{color:#b00}</style></head><body>" +
           body + "</body></html>\n";
}

std::string Site::login_page(const std::string& execution, bool failed) const {
    std::string body =
        "<h1>Web Login Service</h1>"
        "<p class=\"hint\">Demo sign-in: user name <strong>" +
        html(scenario_.user) + "</strong>, password <strong>" + html(scenario_.password) +
        "</strong></p>";
    if (failed) {
        body += "<p class=\"error\">The user name or password you entered was incorrect.</p>";
    }
    body +=
        "<form id=\"login\" action=\"/idp/profile/SAML2/Redirect/SSO?execution=" + html(execution) +
        "\" method=\"post\">"
        "<label for=\"username\">Username</label><input id=\"username\" name=\"j_username\" "
        "type=\"text\" autocomplete=\"username\">"
        "<label for=\"password\">Password</label><input id=\"password\" name=\"j_password\" "
        "type=\"password\" autocomplete=\"current-password\">"
        "<button type=\"submit\" name=\"_eventId_proceed\">Login</button></form>";
    if (scenario_.auto_sign_in_ms > 0) {
        // Stands in for the student typing: tests cannot type into the browser.
        body +=
            "<script>setTimeout(function () {"
            "document.getElementById('username').value = " +
            script_json(scenario_.user) +
            ";"
            "document.getElementById('password').value = " +
            script_json(scenario_.password) +
            ";"
            "var f = document.getElementById('login');"
            "f.requestSubmit(f.querySelector('button[name=_eventId_proceed]'));"
            "}, " +
            std::to_string(scenario_.auto_sign_in_ms) + ");</script>";
    }
    return idp_page("Web Login Service", body);
}

void Site::routes_lms(httplib::Server& server) {
    // The page's own requests still answer, so that the page read last is whole.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (!gone_ || req.get_header_value("Accept").find("text/html") == std::string::npos) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        res.set_redirect("https://localhost:1" + req.path);
        return httplib::Server::HandlerResponse::Handled;
    });
    auto need_sign_in = [this](const httplib::Request& req, httplib::Response& res) {
        if (signed_in(req)) {
            return false;
        }
        res.set_redirect("/login");
        return true;
    };
    auto not_found = [this](httplib::Response& res) {
        res.status = 404;
        res.set_content(
            lms_page(texts_.page_not_found, std::string("<h1>") + texts_.page_not_found + "</h1>"),
            "text/html; charset=utf-8");
    };
    auto send_course_list = [this, need_sign_in](const httplib::Request& req,
                                                 httplib::Response& res) {
        if (!need_sign_in(req, res)) {
            res.set_content(courses_page(), "text/html; charset=utf-8");
        }
    };
    server.Get("/courses", send_course_list);
    server.Get("/courses/", send_course_list);
    server.Get("/", [need_sign_in](const httplib::Request& req, httplib::Response& res) {
        if (!need_sign_in(req, res)) {
            res.set_redirect("/courses");
        }
    });
    server.Get("/login", [this](const httplib::Request&, httplib::Response& res) {
        const std::string request =
            "<samlp:AuthnRequest xmlns:samlp=\"urn:oasis:names:tc:SAML:2.0:protocol\" ID=\"_" +
            random_token() + "\" Version=\"2.0\" AssertionConsumerServiceURL=\"" + lms_ +
            "/login/saml\"/>";
        res.set_redirect(idp_ + "/idp/profile/SAML2/Redirect/SSO?SAMLRequest=" +
                         url_encode(base64(request)) + "&RelayState=" + url_encode(random_token()));
    });
    server.Post("/login/saml", [this](const httplib::Request& req, httplib::Response& res) {
        const auto fields = form_fields(req.body);
        const auto response = fields.find("SAMLResponse");
        std::lock_guard lock(mutex_);
        if (response == fields.end() || issued_responses_.erase(response->second) == 0) {
            res.status = 403;
            res.set_content("Invalid SAML response", "text/plain");
            return;
        }
        const std::string session = random_token();
        lms_sessions_.insert(session);
        res.set_header("Set-Cookie",
                       "canvas_session=" + session + "; path=/; secure; HttpOnly; SameSite=Lax");
        res.set_redirect("/courses");
    });
    server.Get(R"(/courses/(\d+))", [this, need_sign_in, not_found](const httplib::Request& req,
                                                                    httplib::Response& res) {
        if (need_sign_in(req, res)) {
            return;
        }
        const Course* c = course(std::stoi(req.matches[1]));
        if (c == nullptr || !c->can_open) {
            not_found(res);
            return;
        }
        if (c->never_finishes == "course") {
            send_never_finishing(res, course_home(*c));
            return;
        }
        res.set_content(course_home(*c), "text/html; charset=utf-8");
    });
    server.Get(
        R"(/courses/(\d+)/assignments)",
        [this, need_sign_in, not_found](const httplib::Request& req, httplib::Response& res) {
            if (need_sign_in(req, res)) {
                return;
            }
            const Course* c = course(std::stoi(req.matches[1]));
            if (c == nullptr || !c->can_open) {
                not_found(res);
                return;
            }
            if (!c->assignments_tab) {
                // As the LMS answers a tab the course hides from students:
                // back to the course's home page, which says so.
                res.set_redirect("/courses/" + std::to_string(c->id) + "?disabled_tab=assignments");
                return;
            }
            if (c->never_finishes == "assignments") {
                send_never_finishing(res, assignments_shell(*c));
                return;
            }
            res.set_content(assignments_shell(*c), "text/html; charset=utf-8");
        });
    // The page's own requests for its data; the body starts as the LMS's does.
    auto api = [this](json (Site::*answer)(const Course&) const) {
        return [this, answer](const httplib::Request& req, httplib::Response& res) {
            const Course* c = course(std::stoi(req.matches[1]));
            if (!signed_in(req) || c == nullptr || !c->can_open) {
                res.status = 401;
                res.set_content(R"({"errors":[{"message":"user authorization required"}]})",
                                "application/json");
                return;
            }
            res.set_content("while(1);" + (this->*answer)(*c).dump(),
                            "application/json; charset=utf-8");
        };
    };
    server.Get(R"(/courses/(\d+)/assignments/page_data)", api(&Site::page_data));
    server.Get(R"(/api/v1/courses/(\d+)/students/submissions)", api(&Site::submissions));
    // The LMS's JSON interface, as any script of the signed-in student's pages may ask it.
    server.Get(
        R"(/api/v1/courses/(\d+)/assignment_groups)",
        [this](const httplib::Request& req, httplib::Response& res) { api_get(req, res, true); });
    server.Get(
        R"(/api/v1/courses/(\d+)/assignments)",
        [this](const httplib::Request& req, httplib::Response& res) { api_get(req, res, false); });
    server.Get(R"(/courses/(\d+)/assignments/(\d+))",
               [this, need_sign_in](const httplib::Request& req, httplib::Response& res) {
                   if (need_sign_in(req, res)) {
                       return;
                   }
                   const Course* c = course(std::stoi(req.matches[1]));
                   const int id = std::stoi(req.matches[2]);
                   if (c != nullptr && c->can_open) {
                       for (const auto& g : c->groups) {
                           for (const auto& a : g.assignments) {
                               if (a.id == id) {
                                   res.set_content(lms_page(a.name, "<h1 class=\"title\">" +
                                                                        html(a.name) + "</h1>"),
                                                   "text/html; charset=utf-8");
                                   return;
                               }
                           }
                       }
                   }
                   res.status = 404;
                   res.set_content(lms_page(texts_.page_not_found,
                                            std::string("<h1>") + texts_.page_not_found + "</h1>"),
                                   "text/html; charset=utf-8");
               });
}

void Site::idp_sso(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    std::string sid = cookie(req, "shib_idp_session");
    if (sid.empty() || idp_sessions_.count(sid) == 0) {
        sid = random_token();
        res.set_header("Set-Cookie",
                       "shib_idp_session=" + sid + "; path=/idp; secure; HttpOnly; SameSite=None");
    }
    IdpSession& session = idp_sessions_[sid];
    const std::string execution = req.get_param_value("execution");
    if (execution.empty()) {
        if (!req.has_param("SAMLRequest")) {
            res.status = 400;
            res.set_content(idp_page("Error", "<h1>Web Login Service - Unsupported Request</h1>"),
                            "text/html; charset=utf-8");
            return;
        }
        // A remembered device is signed in without the form, after a moment on
        // the identity provider's page, as the real one shows its own.
        if (remembered_devices_.count(cookie(req, "idp_device")) != 0) {
            res.set_content(
                saml_response_page(req.get_param_value("RelayState"), remembered_device_ms),
                "text/html; charset=utf-8");
            return;
        }
        const int n = ++session.flows;
        Flow& flow = session.flow[n];
        flow.relay_state = req.get_param_value("RelayState");
        flow.view = scenario_.loading_page ? Flow::View::loading : Flow::View::login;
        res.set_redirect("/idp/profile/SAML2/Redirect/SSO?execution=e" + std::to_string(n) + "s1");
        return;
    }
    int n = 0;
    int step = 0;
    char tail = 0;
    Flow* flow = nullptr;
    if (std::sscanf(execution.c_str(), "e%ds%d%c", &n, &step, &tail) == 2 &&
        session.flow.count(n) != 0 && session.flow[n].step == step) {
        flow = &session.flow[n];
    }
    if (flow == nullptr || flow->view == Flow::View::done) {
        res.status = 400;
        res.set_content(
            idp_page("Stale Request",
                     "<h1>Web Login Service - Stale Request</h1><p>You may be seeing this page "
                     "because you used the Back button while browsing a secure web site or "
                     "application.</p>"),
            "text/html; charset=utf-8");
        return;
    }
    if (flow->view == Flow::View::loading) {
        res.set_content(
            idp_page("Loading Session Information",
                     "<h1>Loading Session Information</h1><p>Loading login session information "
                     "from the browser...</p>"
                     "<form id=\"ls\" action=\"/idp/profile/SAML2/Redirect/SSO?execution=" +
                         html(execution) +
                         "\" method=\"post\"><input type=\"hidden\" name=\"shib_idp_ls_supported\" "
                         "value=\"true\">"
                         "<input type=\"hidden\" name=\"_eventId_proceed\" value=\"\"></form>"
                         "<script>document.getElementById('ls').submit();</script>"),
            "text/html; charset=utf-8");
        return;
    }
    res.set_content(login_page(execution, flow->view == Flow::View::login_failed),
                    "text/html; charset=utf-8");
}

void Site::idp_post(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    const std::string sid = cookie(req, "shib_idp_session");
    const std::string execution = req.get_param_value("execution");
    int n = 0;
    int step = 0;
    char tail = 0;
    if (idp_sessions_.count(sid) == 0 ||
        std::sscanf(execution.c_str(), "e%ds%d%c", &n, &step, &tail) != 2 ||
        idp_sessions_[sid].flow.count(n) == 0 || idp_sessions_[sid].flow[n].step != step ||
        idp_sessions_[sid].flow[n].view == Flow::View::done) {
        res.status = 400;
        res.set_content(idp_page("Stale Request", "<h1>Web Login Service - Stale Request</h1>"),
                        "text/html; charset=utf-8");
        return;
    }
    Flow& flow = idp_sessions_[sid].flow[n];
    const auto fields = form_fields(req.body);
    auto next_step = [&](Flow::View view) {
        flow.view = view;
        ++flow.step;
        res.set_redirect("/idp/profile/SAML2/Redirect/SSO?execution=e" + std::to_string(n) + "s" +
                         std::to_string(flow.step));
    };
    if (flow.view == Flow::View::loading) {
        next_step(Flow::View::login);
        return;
    }
    const auto user = fields.find("j_username");
    const auto password = fields.find("j_password");
    if (user == fields.end() || password == fields.end() || user->second != scenario_.user ||
        password->second != scenario_.password) {
        next_step(Flow::View::login_failed);
        return;
    }
    flow.view = Flow::View::done;
    // The device is remembered for three weeks, in a cookie that outlives the
    // browser, as the second factor's "remember this device" does.
    const std::string device = random_token();
    remembered_devices_.insert(device);
    res.set_header(
        "Set-Cookie",
        "idp_device=" + device + "; path=/idp; Max-Age=1814400; secure; HttpOnly; SameSite=None");
    res.set_content(saml_response_page(flow.relay_state, 0), "text/html; charset=utf-8");
}

std::string Site::saml_response_page(const std::string& relay_state, int after_ms) {
    const std::string response =
        base64("<samlp:Response xmlns:samlp=\"urn:oasis:names:tc:SAML:2.0:protocol\" ID=\"_" +
               random_token() + "\" Destination=\"" + lms_ +
               "/login/saml\"><saml:Assertion><saml:Subject>" + html(scenario_.user) +
               "</saml:Subject></saml:Assertion></samlp:Response>");
    issued_responses_.insert(response);
    const std::string submit = "document.getElementById('saml').submit();";
    return idp_page("Web Login Service",
                    std::string(after_ms > 0 ? "<p>Signing you in&hellip;</p>" : "") +
                        "<noscript><p><strong>Note:</strong> Since your browser does not support "
                        "JavaScript, you must "
                        "press the Continue button once to proceed.</p></noscript>"
                        "<form id=\"saml\" action=\"" +
                        html(lms_) +
                        "/login/saml\" method=\"post\">"
                        "<input type=\"hidden\" name=\"RelayState\" value=\"" +
                        html(relay_state) +
                        "\">"
                        "<input type=\"hidden\" name=\"SAMLResponse\" value=\"" +
                        html(response) +
                        "\">"
                        "<noscript><input type=\"submit\" value=\"Continue\"></noscript></form>"
                        "<script>" +
                        (after_ms > 0 ? "setTimeout(function () {" + submit + "}, " +
                                            std::to_string(after_ms) + ");"
                                      : submit) +
                        "</script>");
}

void Site::routes_idp(httplib::Server& server) {
    server.Get("/idp/profile/SAML2/Redirect/SSO",
               [this](const httplib::Request& req, httplib::Response& res) { idp_sso(req, res); });
    server.Post(
        "/idp/profile/SAML2/Redirect/SSO",
        [this](const httplib::Request& req, httplib::Response& res) { idp_post(req, res); });
}

struct Options {
    std::string cert;
    std::string key;
    std::string scenario;
    std::string drawing;       // empty: the scenario's
    std::string language;      // empty: the scenario's
    int grades_delay_ms = -1;  // negative: each course's own
    bool next_week = false;
    int lms_port = -1;  // required
    int idp_port = -1;
};

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--next-week") {
            o.next_week = true;
            continue;
        }
        if (i + 1 >= argc) {
            throw std::runtime_error("option " + arg + " needs a value");
        }
        const std::string value = argv[++i];
        if (arg == "--cert") {
            o.cert = value;
        } else if (arg == "--key") {
            o.key = value;
        } else if (arg == "--scenario") {
            o.scenario = value;
        } else if (arg == "--lms-port") {
            o.lms_port = std::stoi(value);
        } else if (arg == "--idp-port") {
            o.idp_port = std::stoi(value);
        } else if (arg == "--drawing") {
            if (value != "2026" && value != "older") {
                throw std::runtime_error("--drawing takes 2026 or older, not " + value);
            }
            o.drawing = value;
        } else if (arg == "--language") {
            if (!language_named(value)) {
                throw std::runtime_error("--language takes en, de or es, not " + value);
            }
            o.language = value;
        } else if (arg == "--grades-delay") {
            o.grades_delay_ms = std::stoi(value);
        } else {
            throw std::runtime_error("unknown option " + arg);
        }
    }
    if (o.cert.empty() || o.key.empty() || o.scenario.empty() || o.lms_port < 0 || o.idp_port < 0) {
        throw std::runtime_error(
            "usage: tidewren_site --cert server.pem --key server.key --scenario FILE "
            "--lms-port PORT --idp-port PORT [--drawing 2026|older] [--language en|de|es] "
            "[--grades-delay MS] [--next-week] (a port of 0: any free one)");
    }
    return o;
}

int bind(httplib::Server& server, int port, const char* what) {
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port > 0) {
            return port;
        }
    } else if (server.bind_to_port("127.0.0.1", port)) {
        return port;
    }
    throw std::runtime_error(std::string("cannot listen for the ") + what + " on 127.0.0.1 port " +
                             std::to_string(port) + "; is another copy of the site running?");
}

int run(int argc, char** argv) {
    const Options options = parse_options(argc, argv);
    // The site's clock is the student's: set before any thread, and before the
    // scenario's dates are resolved against today.
    const std::string zone = scenario_time_zone(options.scenario);
    if (!zone.empty()) {
        use_time_zone(zone);
    }
    Scenario scenario = load_scenario(options.scenario, local_today(), options.next_week);
    scenario.time_zone = local_time_zone();
    if (!options.drawing.empty()) {
        scenario.drawing = options.drawing == "older" ? Drawing::older : Drawing::lms2026;
    }
    if (!options.language.empty()) {
        scenario.language = *language_named(options.language);
    }
    if (options.grades_delay_ms >= 0) {
        for (Course& c : scenario.courses) {
            c.grades_ms = options.grades_delay_ms;
        }
    }

    httplib::SSLServer lms(options.cert.c_str(), options.key.c_str());
    httplib::SSLServer idp(options.cert.c_str(), options.key.c_str());
    if (!lms.is_valid() || !idp.is_valid()) {
        throw std::runtime_error("cannot load the certificate " + options.cert + " or its key " +
                                 options.key);
    }
    const int lms_port = bind(lms, options.lms_port, "LMS");
    const int idp_port = bind(idp, options.idp_port, "identity provider");
    const std::string lms_origin = "https://localhost:" + std::to_string(lms_port);
    const std::string idp_origin = "https://127.0.0.1:" + std::to_string(idp_port);

    Site site(std::move(scenario), lms_origin, idp_origin);
    site.routes_lms(lms);
    site.routes_idp(idp);
    std::mutex log_mutex;
    auto logger = [&log_mutex](const char* origin) {
        return [&log_mutex, origin](const httplib::Request& req, const httplib::Response& res) {
            std::lock_guard lock(log_mutex);
            std::cout << origin << ' ' << req.method << ' ' << req.path;
            if (req.has_param("execution")) {
                std::cout << "?execution=" << req.get_param_value("execution");
            }
            std::cout << ' ' << res.status << std::endl;
        };
    };
    lms.set_logger(logger("lms"));
    idp.set_logger(logger("idp"));

    // The servers' threads must not take the stop signals; the main thread waits for them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::thread lms_thread([&lms] { lms.listen_after_bind(); });
    std::thread idp_thread([&idp] { idp.listen_after_bind(); });
    std::cout << "lms " << lms_origin << "\nidp " << idp_origin << "\nready" << std::endl;

    int signal = 0;
    sigwait(&stop_signals, &signal);
    stopping = true;
    lms.stop();
    idp.stop();
    lms_thread.join();
    idp_thread.join();
    return 0;
}

}  // namespace
}  // namespace tidewren::site

int main(int argc, char** argv) {
    try {
        return tidewren::site::run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "tidewren_site: " << e.what() << '\n';
        return 1;
    }
}
