// The LMS's pages: the readers of what a page shows and of the LMS's own record.
#include "lms/pages.h"

#include <algorithm>
#include <sstream>

#include "address.h"
#include "ascii.h"
#include "instant.h"
#include "lms_scripts.h"
#include "sentences.h"
#include "text.h"
#include "text_helpers.h"

namespace tidewren::lms {
namespace {

std::size_t count_at(const ScriptValue& state, std::string_view key) {
    const std::optional<double> n = state.number_at(key);
    return n && *n > 0 ? static_cast<std::size_t>(*n) : 0;
}

// "2026-12-12" as a date; nullopt for anything else.
std::optional<std::chrono::year_month_day> iso_day(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    for (const std::size_t k : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!is_digit(text[k])) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day day{
        std::chrono::year{std::stoi(text.substr(0, 4))},
        std::chrono::month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
        std::chrono::day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
    return day.ok() ? std::optional(day) : std::nullopt;
}

// An id of the LMS's: a whole number, as its interface sends them.
std::optional<std::string> id_of(const ScriptValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> id = value->whole_number();
    return id && *id >= 0 ? std::optional(std::to_string(*id)) : std::nullopt;
}

// At most this much of a text the LMS sent is quoted back to the student.
std::string excerpt(const std::string& text) {
    return text::quoted(shortened(text, 40));
}

// The fact the script gave under `key`, or what stands for it when it gave none.
Said fact_or(const ScriptValue& facts, std::string_view key, const Sentence& otherwise) {
    const std::optional<std::string> fact = facts.string_at(key);
    return fact ? Said(*fact) : Said(otherwise);
}

std::string number_text(const ScriptValue& facts, std::string_view key) {
    const std::optional<double> n = facts.number_at(key);
    if (!n) {
        return "?";
    }
    std::ostringstream out;
    out << *n;
    return out.str();
}

// The facts the record's script gave of its failure, as the student reads them.
Said failure_words(const ScriptValue& facts) {
    using namespace sentences;
    const std::string kind = facts.string_at("kind").value_or("");
    const Said path = fact_or(facts, "path", the_lms_list);
    if (kind == "not_a_course_page") {
        return not_a_course_page;
    }
    if (kind == "no_time_zone") {
        return no_time_zone;
    }
    if (kind == "unknown_time_zone") {
        return {unknown_time_zone, {fact_or(facts, "zone", the_zone_it_names)}};
    }
    if (kind == "rate_limited") {
        return lms_rate_limited;
    }
    if (kind == "status") {
        return {lms_answered, {number_text(facts, "status"), path}};
    }
    if (kind == "not_a_list") {
        return {not_a_json_list, {path}};
    }
    if (kind == "too_many_pages") {
        return {too_many_pages, {path, number_text(facts, "pages")}};
    }
    if (kind == "other_site") {
        return {next_page_elsewhere, {path, facts.string_at("origin").value_or("?")}};
    }
    if (kind == "timeout") {
        return {due_dates_late, {number_text(facts, "seconds")}};
    }
    if (kind == "both_refused") {
        const ScriptValue* first = facts.find("first");
        const ScriptValue* second = facts.find("second");
        if (first != nullptr && second != nullptr) {
            if (first->string_at("kind") == "status" && second->string_at("kind") == "status") {
                return {and_answered,
                        {failure_words(*first), number_text(*second, "status"),
                         fact_or(*second, "path", the_lms_list)}};
            }
            return {and_also, {failure_words(*first), failure_words(*second)}};
        }
    }
    if (kind == "script") {
        return {page_script_failed, {fact_or(facts, "message", without_a_reason)}};
    }
    return record_not_understood;
}

// What the record's script gave of one due date: the instant as the LMS wrote
// it under `key` and the day it falls on under "day".
DueDate due_date_of(const ScriptValue& given, std::string_view key) {
    DueDate due;
    const ScriptValue* due_at = given.find(key);
    if (due_at != nullptr && due_at->kind == ScriptValue::Kind::string) {
        due.due_at = due_at->string;
        if (!is_zoned_instant(due.due_at)) {
            due.problem = Said(sentences::due_date_not_zoned, {excerpt(due.due_at)});
        } else if (!(due.day = iso_day(given.string_at("day").value_or("")))) {
            due.problem = Said(sentences::due_date_not_placed, {excerpt(due.due_at)});
        }
    } else if (due_at != nullptr && due_at->kind != ScriptValue::Kind::null) {
        due.problem = sentences::due_date_not_text;
    }
    return due;
}

// The submission the script passed on, if the LMS gave one with each field of
// its kind; a flag the LMS left out is false.
std::optional<Submission> submission_of(const ScriptValue* given) {
    if (given == nullptr || given->kind != ScriptValue::Kind::object) {
        return std::nullopt;
    }
    Submission submission;
    const ScriptValue* state = given->find("workflow_state");
    if (state == nullptr || state->kind != ScriptValue::Kind::string) {
        return std::nullopt;
    }
    submission.workflow_state = state->string;
    for (const auto& [key, flag] :
         {std::pair{"excused", &submission.excused}, std::pair{"late", &submission.late},
          std::pair{"missing", &submission.missing}}) {
        const ScriptValue* value = given->find(key);
        if (value == nullptr || value->kind == ScriptValue::Kind::null) {
            continue;
        }
        if (value->kind != ScriptValue::Kind::boolean) {
            return std::nullopt;
        }
        *flag = value->boolean;
    }
    return submission;
}

// A number the LMS sent, where it sent one.
std::optional<double> number_of(const ScriptValue* value) {
    if (value == nullptr || value->kind != ScriptValue::Kind::number) {
        return std::nullopt;
    }
    return value->number;
}

// Whether the override names the student `user`.
bool names_student(const ScriptValue& override_given, const std::string& user) {
    const ScriptValue* students = override_given.find("students");
    if (user.empty() || students == nullptr || students->kind != ScriptValue::Kind::array) {
        return false;
    }
    return std::any_of(students->items.begin(), students->items.end(), [&](const ScriptValue& id) {
        // The LMS writes ids as numbers, or as texts when asked to.
        return id_of(&id) == user || (id.kind == ScriptValue::Kind::string && id.string == user);
    });
}

// A graded discussion's checkpoints, the reply to the topic first as the page
// shows them; each one's own submission where the record gave it, else the
// discussion's Status.
std::vector<RecordedCheckpoint> checkpoints_of(const ScriptValue& a, const std::string& user,
                                               const std::string& discussion_status) {
    std::vector<RecordedCheckpoint> checkpoints;
    const ScriptValue* given = a.find("checkpoints");
    if (given == nullptr || given->kind != ScriptValue::Kind::array) {
        return checkpoints;
    }
    const ScriptValue* submission = a.find("submission");
    const ScriptValue* own_submissions =
        submission != nullptr && submission->kind == ScriptValue::Kind::object
            ? submission->find("checkpoints")
            : nullptr;
    for (const ScriptValue& c : given->items) {
        if (c.kind != ScriptValue::Kind::object) {
            continue;
        }
        RecordedCheckpoint checkpoint;
        checkpoint.tag = c.string_at("tag").value_or("");
        checkpoint.due = due_date_of(c, "due_at");
        if (checkpoint.due.due_at.empty() && checkpoint.due.problem.empty()) {
            // Not adjusted for the student: the student's date is the override's
            // that names the student.
            if (const ScriptValue* overrides = c.find("overrides");
                overrides != nullptr && overrides->kind == ScriptValue::Kind::array) {
                for (const ScriptValue& o : overrides->items) {
                    if (o.kind == ScriptValue::Kind::object && names_student(o, user)) {
                        checkpoint.due = due_date_of(o, "due_at");
                        break;
                    }
                }
            }
        }
        checkpoint.points = number_of(c.find("points"));
        checkpoint.status = discussion_status;
        if (own_submissions != nullptr && own_submissions->kind == ScriptValue::Kind::array) {
            for (const ScriptValue& own : own_submissions->items) {
                if (own.kind != ScriptValue::Kind::object || checkpoint.tag.empty() ||
                    own.string_at("tag") != checkpoint.tag) {
                    continue;
                }
                const std::optional<Submission> read = submission_of(&own);
                checkpoint.status = read ? status_of(*read) : std::string();
                checkpoint.excused = read && read->excused;
                if (read && read->workflow_state == "graded") {
                    checkpoint.score = number_of(own.find("score"));
                }
                break;
            }
        }
        checkpoints.push_back(std::move(checkpoint));
    }
    std::stable_partition(checkpoints.begin(), checkpoints.end(),
                          [](const RecordedCheckpoint& c) { return c.tag == "reply_to_topic"; });
    return checkpoints;
}

// One assignment of the record: its due date and its Status, under each of its
// addresses. An entry whose address names another assignment than its id is
// kept, distrusted, under its id alone, so that it takes no other row's place.
void add_assignment(CourseRecord& record, const std::string& course_path, const std::string& user,
                    const ScriptValue& a) {
    const std::optional<std::string> id = id_of(a.find("id"));
    std::vector<std::string> paths;
    if (id) {
        paths.push_back(course_path + "/assignments/" + *id);
        record.ids.push_back(*id);
    }
    Said untrusted;
    if (const std::optional<std::string> html_url = a.string_at("html_url")) {
        const std::string path = address::path_of(*html_url);
        const std::optional<std::string> named =
            address::id_after(path, course_path + "/assignments/");
        if (named && id && *named != *id) {
            untrusted =
                Said(sentences::record_names_another, {text::quoted(*id), text::quoted(path)});
        } else if (path.starts_with("/")) {
            paths.push_back(path);
        }
    }
    if (!untrusted.empty()) {
        if (id) {
            RecordedAssignment distrusted;
            distrusted.untrusted = untrusted;
            // Its own address is distrusted even where another entry came first.
            record.at.insert_or_assign(paths.front(), std::move(distrusted));
        }
        return;
    }
    if (const std::optional<std::string> quiz = id_of(a.find("quiz_id"))) {
        paths.push_back(course_path + "/quizzes/" + *quiz);
    }
    if (const std::optional<std::string> topic = id_of(a.find("discussion_topic_id"))) {
        paths.push_back(course_path + "/discussion_topics/" + *topic);
    }
    RecordedAssignment recorded;
    recorded.due = due_date_of(a, "due_at");
    const std::optional<Submission> submission = submission_of(a.find("submission"));
    recorded.status = submission ? status_of(*submission) : "";
    recorded.checkpoints = checkpoints_of(a, user, recorded.status);
    for (const std::string& path : paths) {
        // The first assignment at an address keeps it.
        record.at.emplace(path, recorded);
    }
}

}  // namespace

Nesting::Kind Nesting::kind() const {
    if (block.starts_with(checkpoints_block)) {
        return Kind::checkpoint;
    }
    if (block.starts_with(peer_reviews_block)) {
        return Kind::peer_review;
    }
    return Kind::other;
}

PageState read_page_state(Browser& browser) {
    ScriptValue state;
    try {
        state = browser.run_script(scripts::page_state_js);
    } catch (const BrowserGoneError&) {
        throw;
    } catch (const BrowserError&) {
        return {};  // a page between two loads, say: not ready
    }
    PageState page;
    page.path = state.string_at("path").value_or("");
    page.language = state.string_at("language").value_or("");
    page.complete = state.true_at("complete");
    page.course_navigation = state.true_at("course_navigation");
    page.course_rows = count_at(state, "course_rows");
    page.loading = state.true_at("loading");
    page.assignments_view = state.true_at("assignments_view");
    page.by_date = state.true_at("by_date");
    page.empty = state.true_at("empty");
    page.rows = count_at(state, "rows");
    if (const ScriptValue* drawn = state.find("drawn");
        drawn != nullptr && drawn->kind == ScriptValue::Kind::array) {
        for (const ScriptValue& id : drawn->items) {
            if (id.kind == ScriptValue::Kind::string) {
                page.drawn.push_back(id.string);
            }
        }
    }
    page.unsettled = count_at(state, "unsettled");
    page.hidden = count_at(state, "hidden");
    const std::string period = state.string_at("grading_period").value_or("none");
    page.grading_period = period == "one"   ? PageState::GradingPeriod::one
                          : period == "all" ? PageState::GradingPeriod::all
                                            : PageState::GradingPeriod::none;
    return page;
}

namespace {

// `text` as a JavaScript string literal.
std::string js_string(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + "\"";
}

// Where the rows script says the page's `k`-th row (counted from 0) is nested:
// nullopt for an assignment's own row; `why` set when what it gave is not of
// its kind, or names a row that does not come before it.
std::optional<Nesting> nesting_of(const ScriptValue* given, std::size_t k, std::string& why) {
    if (given == nullptr || given->kind == ScriptValue::Kind::null) {
        return std::nullopt;
    }
    const std::string which = "row " + std::to_string(k + 1);
    const ScriptValue* parent = given->find("parent");
    const std::optional<std::int64_t> index =
        parent != nullptr ? parent->whole_number() : std::nullopt;
    const std::optional<std::string> block = given->string_at("kind");
    if (!index || *index < 0 || !block) {
        why = which + "'s nesting is neither null nor an object with a parent and a kind";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(*index) >= k) {
        why = which + " is nested in a row that does not come before it";
        return std::nullopt;
    }
    return Nesting{static_cast<std::size_t>(*index), *block};
}

// One row of the rows script's answer, its `n`-th counted from 1; nullopt, with
// `why` set, when a field is not of its kind.
std::optional<RowParts> row_parts(const ScriptValue& row, std::size_t n, std::string& why) {
    const std::string which = "row " + std::to_string(n);
    if (row.kind != ScriptValue::Kind::object) {
        why = which + " is not an object";
        return std::nullopt;
    }
    RowParts parts;
    const std::optional<std::string> text = row.string_at("text");
    if (!text) {
        why = which + " has no text";
        return std::nullopt;
    }
    parts.text = *text;
    parts.nested = nesting_of(row.find("nested"), n - 1, why);
    if (!why.empty()) {
        return std::nullopt;
    }
    if (parts.text.empty()) {
        return parts;  // hidden: nothing else was read
    }
    const ScriptValue* link = row.find("link");
    if (link == nullptr || (link->kind != ScriptValue::Kind::null && !link->string_at("href"))) {
        why = which + "'s link is neither null nor an object with a text href";
        return std::nullopt;
    }
    if (link->kind != ScriptValue::Kind::null) {
        parts.link_href = link->string_at("href");
    }
    const ScriptValue* due = row.find("due");
    if (due == nullptr ||
        (due->kind != ScriptValue::Kind::null && due->kind != ScriptValue::Kind::string)) {
        why = which + "'s due is neither null nor text";
        return std::nullopt;
    }
    if (due->kind == ScriptValue::Kind::string) {
        parts.due = due->string;
    }
    return parts;
}

}  // namespace

PageRows read_rows(Browser& browser) {
    PageRows page;
    ScriptValue answer;
    try {
        answer = browser.run_script(
            std::string(scripts::rows_js) + "\nreturn read({rows: " + js_string(assignments) +
            ", due: " + js_string(due_date) + ", list_class: " + js_string(assignment_list_class) +
            ", holder: " + js_string(assignment_item) + ", nested: " + js_string(".ig-info") +
            "});");
    } catch (const BrowserGoneError&) {
        throw;
    } catch (const BrowserError& e) {
        page.failure = "the script failed: " + std::string(e.what());
        return page;
    }
    if (const std::optional<std::string> unmirrored = answer.string_at("unmirrored")) {
        page.failure = "the page uses " + *unmirrored + ", which the script does not read";
        // Its structure still tells which rows are nested.
        if (const ScriptValue* nesting = answer.find("nesting");
            nesting != nullptr && nesting->kind == ScriptValue::Kind::array) {
            std::vector<std::optional<Nesting>> each;
            std::string why;
            for (const ScriptValue& given : nesting->items) {
                each.push_back(nesting_of(&given, each.size(), why));
                if (!why.empty()) {
                    return page;
                }
            }
            page.nesting = std::move(each);
        }
        return page;
    }
    const std::optional<double> lists = answer.number_at("lists");
    const ScriptValue* rows = answer.find("rows");
    if (!lists || rows == nullptr || rows->kind != ScriptValue::Kind::array) {
        page.failure = "the answer has no count of lists or no list of rows";
        return page;
    }
    page.has_list = *lists > 0;
    for (const ScriptValue& row : rows->items) {
        std::optional<RowParts> parts = row_parts(row, page.rows.size() + 1, page.failure);
        if (!parts) {
            page.rows.clear();
            return page;
        }
        page.rows.push_back(std::move(*parts));
    }
    return page;
}

namespace {

// One course's part of the record's answer.
CourseRecord course_record_of(const ScriptValue& given, const std::string& language,
                              const std::string& user) {
    CourseRecord record;
    record.language = language;
    if (const ScriptValue* failure = given.find("failure");
        failure != nullptr && failure->kind != ScriptValue::Kind::null) {
        record.failure = failure_words(*failure);
        return record;
    }
    const ScriptValue* listed = given.find("assignments");
    const std::string course_path = given.string_at("course").value_or("");
    if (listed == nullptr || listed->kind != ScriptValue::Kind::array ||
        !course_path.starts_with("/courses/")) {
        record.failure = sentences::record_not_understood;
        return record;
    }
    for (const ScriptValue& a : listed->items) {
        if (a.kind == ScriptValue::Kind::object) {
            add_assignment(record, course_path, user, a);
        }
    }
    return record;
}

}  // namespace

std::chrono::milliseconds due_dates_limit_for(std::size_t courses) {
    const auto limit = due_dates_limit + due_dates_per_course * (courses > 0 ? courses - 1 : 0);
    return std::min<std::chrono::milliseconds>(limit, due_dates_longest);
}

std::map<std::string, CourseRecord> read_course_records(Browser& browser,
                                                        const std::vector<std::string>& ids) {
    std::map<std::string, CourseRecord> records;
    // Every course gets a record, if only the reason it has none.
    const auto every = [&](const Said& failure, const std::string& language) {
        for (const std::string& id : ids) {
            records["/courses/" + id] = CourseRecord{language, failure, {}, {}};
        }
        return records;
    };
    if (ids.empty()) {
        return records;
    }
    std::string list;
    for (const std::string& id : ids) {
        list += (list.empty() ? "" : ", ") + js_string(id);
    }
    ScriptValue answer;
    try {
        answer = browser.run_script("const course_ids = [" + list + "];\nconst limit_ms = " +
                                    std::to_string(due_dates_limit_for(ids.size()).count()) +
                                    ";\n" + scripts::due_dates_js);
    } catch (const BrowserGoneError&) {
        throw;
    } catch (const BrowserError& e) {
        // What the browser side said of it, which names the script's failure itself.
        return every(
            e.code() == "script timeout" ? Said(sentences::record_not_answered) : e.message(), "");
    }
    const std::string language = answer.string_at("language").value_or("");
    if (const ScriptValue* failure = answer.find("failure");
        failure != nullptr && failure->kind != ScriptValue::Kind::null) {
        return every(failure_words(*failure), language);
    }
    const ScriptValue* courses = answer.find("courses");
    if (courses == nullptr || courses->kind != ScriptValue::Kind::array) {
        return every(sentences::record_not_understood, language);
    }
    const std::optional<std::string> user =
        id_of(answer.find("user")) ? id_of(answer.find("user")) : answer.string_at("user");
    for (const ScriptValue& given : courses->items) {
        const std::optional<std::string> path = given.string_at("course");
        if (path && records.count(*path) == 0) {
            // One language for the student's every page; a course's own where it says one.
            records[*path] = course_record_of(given, given.string_at("language").value_or(language),
                                              user.value_or(""));
        }
    }
    // A course the answer left out has no record, for a reason of the answer's.
    for (const std::string& id : ids) {
        records.try_emplace("/courses/" + id,
                            CourseRecord{language, sentences::record_not_understood, {}, {}});
    }
    return records;
}

std::string status_of(const Submission& submission) {
    const std::string& state = submission.workflow_state;
    const bool handed_in = state == "submitted" || state == "pending_review";
    if (submission.excused) {
        return "Excused";
    }
    if (submission.missing) {
        return "Missing";
    }
    if (state == "graded") {
        return "Graded";
    }
    if (handed_in && submission.late) {
        return "Late";
    }
    if (handed_in) {
        return "Submitted";
    }
    return {};
}

const RecordedAssignment* recorded_at(const CourseRecord& record,
                                      const std::optional<std::string>& link) {
    if (!link) {
        return nullptr;
    }
    const auto found = record.at.find(address::path_of(*link));
    return found != record.at.end() ? &found->second : nullptr;
}

}  // namespace tidewren::lms
