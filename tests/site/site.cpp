// The demo LMS and its identity provider: two HTTPS origins on loopback whose
// pages and sign-in flow behave like the real ones, content from a scenario file.
//
// Usage: tidewren_site --cert server.pem --key server.key --scenario FILE
//                      --lms-port PORT --idp-port PORT [--drawing 2026|older]
// A port of 0 takes any free port (the demo's fixed ones are the demo preset's,
// cmake/DemoSite.cmake); --drawing overrides the scenario's.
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

// Points as the LMS writes them: "10", "2.5".
std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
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
          today_(local_today()) {}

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

    bool signed_in(const httplib::Request& req) {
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
    json assignment_groups(const Course& c) const;
    json submissions(const Course& c) const;
    std::string login_page(const std::string& execution, bool failed) const;
    std::string idp_page(const std::string& title, const std::string& body) const;

    void idp_sso(const httplib::Request& req, httplib::Response& res);
    void idp_post(const httplib::Request& req, httplib::Response& res);

    Scenario scenario_;
    std::string lms_;
    std::string idp_;
    std::chrono::year_month_day today_;

    std::mutex mutex_;
    std::set<std::string> lms_sessions_;
    std::set<std::string> issued_responses_;
    std::map<std::string, IdpSession> idp_sessions_;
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
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
           html(title) + "</title><style>" + assets::common_css +
           (older ? assets::details_older_css : assets::details_2026_css) +
           "</style></head><body>\n"
           "<header id=\"header\" class=\"ic-app-header\"><nav aria-label=\"Global navigation\">"
           "<a href=\"/\" class=\"ic-app-header__logomark\">LMS</a>"
           "<a id=\"global_nav_dashboard_link\" href=\"/\" class=\"ic-app-header__menu-list-link\">"
           "<div class=\"menu-item__text\">Dashboard</div></a>"
           "<a id=\"global_nav_courses_link\" role=\"button\" href=\"/courses\" "
           "class=\"ic-app-header__menu-list-link\"><div "
           "class=\"menu-item__text\">Courses</div></a>"
           "<a id=\"global_nav_calendar_link\" href=\"/calendar\" "
           "class=\"ic-app-header__menu-list-link\">"
           "<div class=\"menu-item__text\">Calendar</div></a>"
           "</nav></header>\n<div id=\"main\">" +
           body + "</div>\n" + (older ? "" : "<div id=\"nav-tray-portal\"></div>\n") +
           "<script>window.favoriteCourses = " + script_json(favorites) + ";\n" +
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
               std::string(c.favorite ? "Click to remove " : "Click to add ") + html(c.name) +
               (c.favorite ? " from the courses menu." : " to the courses menu.") + "\">" + icon +
               "</span>";
    }
    const std::string sentence =
        c.favorite ? "Click to remove from the courses menu." : "Click to add to the courses menu.";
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
    static constexpr Table tables[] = {
        {"current", "my_courses_table", "Current Enrollments"},
        {"past", "past_enrollments_table", "Past Enrollments"},
        {"future", "future_enrollments_table", "Future Enrollments"},
    };
    std::string body = "<div class=\"header-bar\"><h1>All Courses</h1></div>";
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
        body +=
            std::string("<h2>") + t.heading + "</h2><table id=\"" + t.id +
            "\" class=\"ic-Table course-list-table\"><thead><tr>"
            "<th class=\"course-list-star-column\"><span "
            "class=\"screenreader-only\">Favorites</span></th>"
            "<th>Course</th><th>Nickname</th><th>Term</th><th>Enrolled as</th><th>Published</th>"
            "</tr></thead><tbody>";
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
            body +=
                "<td class=\"course-list-enrolled-as-column\">" + html(c->enrolled_as) + "</td>";
            body +=
                std::string("<td class=\"course-list-published-column\">") +
                (c->published
                     ? "Yes<span class=\"screenreader-only\">This course is published</span>"
                     : "No<span class=\"screenreader-only\">This course is not published</span>") +
                "</td></tr>";
        }
        body += "</tbody></table>";
    }
    return lms_page("Courses", body);
}

std::string Site::course_home(const Course& c) const {
    const std::string base = "/courses/" + std::to_string(c.id);
    std::string tabs = "<li class=\"section\"><a href=\"" + base +
                       "\" class=\"home active\">Home</a></li>"
                       "<li class=\"section\"><a href=\"" +
                       base + "/announcements\" class=\"announcements\">Announcements</a></li>";
    if (c.assignments_tab) {
        tabs += "<li class=\"section\"><a href=\"" + base +
                "/assignments\" class=\"assignments\">Assignments</a></li>";
    }
    tabs +=
        "<li class=\"section\"><a href=\"" + base + "/grades\" class=\"grades\">Grades</a></li>";
    const std::string body =
        "<nav aria-label=\"Courses Navigation Menu\"><ul id=\"section-tabs\">" + tabs +
        "</ul></nav><h1 class=\"course-title\">" + html(c.name) +
        "</h1><p>Welcome to the course.</p>";
    return lms_page(c.name, body);
}

// The course's assignments as the page's script fetches them. The 2026 page
// gets the student's scores by a request of their own (`submissions`).
json Site::assignment_groups(const Course& c) const {
    static constexpr const char* kinds[] = {"assignment", "quiz", "discussion"};
    static constexpr const char* score_items[] = {"shown", "hidden", "none"};
    static constexpr const char* buckets[] = {"overdue", "upcoming", "undated", "past"};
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
                   {"score_item", score_items[static_cast<int>(score_item(a))]},
                   {"bucket", buckets[static_cast<int>(bucket_of(a, now))]}};
            if (scenario_.drawing == Drawing::older) {
                j["score"] = a.score;
            }
            j["due"] = json::array();
            for (const auto& d : a.due) {
                j["due"].push_back(lms_date_text(d, today_.year()));
            }
            j["due_at"] = a.due.empty() ? json(nullptr) : json(sortable_time(a.due.front()));
            if (a.available) {
                static const char* labels[] = {"Available until", "Not available until", "Closed"};
                const auto& av = *a.available;
                j["available"] = {{"label", labels[static_cast<int>(av.kind)]},
                                  {"date", av.kind == Availability::Kind::closed
                                               ? ""
                                               : lms_date_text(av.when, today_.year())}};
            }
            j["points"] = a.points ? json(number_text(*a.points)) : json(nullptr);
            assignments.push_back(std::move(j));
        }
        groups.push_back({{"id", g.id}, {"name", g.name}, {"assignments", std::move(assignments)}});
    }
    return groups;
}

json Site::submissions(const Course& c) const {
    json scores = json::array();
    for (const auto& g : c.groups) {
        for (const auto& a : g.assignments) {
            scores.push_back({{"assignment_id", a.id}, {"score", a.score}});
        }
    }
    return scores;
}

std::string Site::assignments_shell(const Course& c) const {
    const std::string base = "/courses/" + std::to_string(c.id);
    const std::string body =
        "<nav aria-label=\"Courses Navigation Menu\"><ul id=\"section-tabs\">"
        "<li class=\"section\"><a href=\"" +
        base +
        "\" class=\"home\">Home</a></li>"
        "<li class=\"section\"><a href=\"" +
        base +
        "/assignments\" class=\"assignments active\">Assignments</a></li>"
        "</ul></nav><h1 class=\"screenreader-only\">Assignments</h1>"
        "<div id=\"ag-list\" class=\"item-group-container\"></div>";
    if (scenario_.drawing == Drawing::older) {
        return lms_page("Assignments: " + c.name, body,
                        std::string("<script>") + assets::assignment_parts_js +
                            assets::assignments_older_js + "</script>");
    }
    return lms_page("Assignments: " + c.name, body,
                    "<script>window.gradesDelay = " + std::to_string(c.grades_ms) + ";</script>" +
                        std::string("<script>") + assets::assignment_parts_js +
                        assets::assignments_2026_js + "</script>");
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
    auto need_sign_in = [this](const httplib::Request& req, httplib::Response& res) {
        if (signed_in(req)) {
            return false;
        }
        res.set_redirect("/login");
        return true;
    };
    auto not_found = [this](httplib::Response& res) {
        res.status = 404;
        res.set_content(lms_page("Page Not Found", "<h1>Page Not Found</h1>"),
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
        res.set_content(course_home(*c), "text/html; charset=utf-8");
    });
    server.Get(
        R"(/courses/(\d+)/assignments)",
        [this, need_sign_in, not_found](const httplib::Request& req, httplib::Response& res) {
            if (need_sign_in(req, res)) {
                return;
            }
            const Course* c = course(std::stoi(req.matches[1]));
            if (c == nullptr || !c->can_open || !c->assignments_tab) {
                not_found(res);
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
    server.Get(R"(/api/v1/courses/(\d+)/assignment_groups)", api(&Site::assignment_groups));
    server.Get(R"(/api/v1/courses/(\d+)/students/submissions)", api(&Site::submissions));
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
                   res.set_content(lms_page("Page Not Found", "<h1>Page Not Found</h1>"),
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
    const std::string response =
        base64("<samlp:Response xmlns:samlp=\"urn:oasis:names:tc:SAML:2.0:protocol\" ID=\"_" +
               random_token() + "\" Destination=\"" + lms_ +
               "/login/saml\"><saml:Assertion><saml:Subject>" + html(scenario_.user) +
               "</saml:Subject></saml:Assertion></samlp:Response>");
    issued_responses_.insert(response);
    res.set_content(
        idp_page("Web Login Service",
                 "<noscript><p><strong>Note:</strong> Since your browser does not support "
                 "JavaScript, you must "
                 "press the Continue button once to proceed.</p></noscript>"
                 "<form id=\"saml\" action=\"" +
                     html(lms_) +
                     "/login/saml\" method=\"post\">"
                     "<input type=\"hidden\" name=\"RelayState\" value=\"" +
                     html(flow.relay_state) +
                     "\">"
                     "<input type=\"hidden\" name=\"SAMLResponse\" value=\"" +
                     html(response) +
                     "\">"
                     "<noscript><input type=\"submit\" value=\"Continue\"></noscript></form>"
                     "<script>document.getElementById('saml').submit();</script>"),
        "text/html; charset=utf-8");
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
    std::string drawing;  // empty: the scenario's
    int lms_port = -1;    // required
    int idp_port = -1;
};

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        } else {
            throw std::runtime_error("unknown option " + arg);
        }
    }
    if (o.cert.empty() || o.key.empty() || o.scenario.empty() || o.lms_port < 0 || o.idp_port < 0) {
        throw std::runtime_error(
            "usage: tidewren_site --cert server.pem --key server.key --scenario FILE "
            "--lms-port PORT --idp-port PORT [--drawing 2026|older] (a port of 0: any free one)");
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
    Scenario scenario = load_scenario(options.scenario, local_today());
    if (!options.drawing.empty()) {
        scenario.drawing = options.drawing == "older" ? Drawing::older : Drawing::lms2026;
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
