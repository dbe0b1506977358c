// A scripted in-memory browser for the course manager's unit tests.
#include "fakes/fake_browser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <nlohmann/json.hpp>

#include "script_value_json.h"

namespace tidewren::fake {
namespace {

// Plays a browser out of trees of nodes held in memory. A command first goes through begin(),
// which logs it and refuses a closed window, then reads the current page, then goes through end(),
// which may swap the page if a trigger counts that log line. Loading copies the stored tree into
// body_ and raises load_, and handles spell out that load number and the child indexes from the
// root, so resolving one is a staleness check followed by a walk. Searches parse a small CSS
// subset and visit the whole tree in document order. Results must be taken out of the tree before
// end() runs.
bool is_space(char c) {
    // std::isspace is undefined for negative values, and char may be signed, so a byte above 127
    // has to pass through unsigned char.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Splits on runs of whitespace, so a word is never empty and blank text gives an empty list.
// parse_selector relies on this when it reads word[0].
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

std::string trim(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), is_space);
    // The reverse search ends one past the last character kept. For blank text, first is the end
    // and last is the beginning, so the comparison below fails and the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), is_space).base();
    return first < last ? std::string(first, last) : std::string();
}

// These names go into the log lines as well as the error messages, and triggers and log_lines()
// match those lines by prefix, so a changed spelling changes what they match.
const char* strategy_name(By by) {
    switch (by) {
        case By::class_name:
            return "class name";
        case By::css_selector:
            return "css selector";
        case By::link_text:
            return "link text";
        case By::id:
            return "id";
    }
    return "?";
}

std::string attribute_or_empty(const Node& node, const std::string& name) {
    const auto it = node.attributes.find(name);
    return it == node.attributes.end() ? std::string() : it->second;
}

// Compares whole words of the class attribute: "ig-row-empty" does not count as "ig-row".
bool has_class(const Node& node, const std::string& name) {
    const auto classes = words(attribute_or_empty(node, "class"));
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

// One compound selector: an optional tag, then classes, ids and attribute values.
struct Compound {
    // Empty when the selector names no tag, as in ".x"; that and "*" both accept a node of any
    // tag.
    std::string tag;
    std::vector<std::string> classes;
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, std::string>> attributes;  // [name="value"]

    bool matches(const Node& node) const {
        if (!tag.empty() && tag != "*" && tag != node.tag) {
            return false;
        }
        for (const auto& c : classes) {
            if (!has_class(node, c)) {
                return false;
            }
        }
        // A node has a single id value, compared whole, so "#a#b" can match nothing.
        for (const auto& id : ids) {
            if (attribute_or_empty(node, "id") != id) {
                return false;
            }
        }
        for (const auto& [name, value] : attributes) {
            const auto it = node.attributes.find(name);
            if (it == node.attributes.end() || it->second != value) {
                return false;
            }
        }
        return true;
    }
};

bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// The descendant-combinator subset of CSS: "a", ".x.y span", "div#main a",
// "a[href=\"/x\"]" (a quoted value without blanks).
// Anything else is refused, so a test never passes on a selector we misread.
std::vector<Compound> parse_selector(const std::string& selector) {
    std::vector<Compound> result;
    for (const auto& word : words(selector)) {
        Compound compound;
        std::size_t i = 0;
        // Reads the name at i and moves i past it. An empty result means that no name character
        // stood there, which the callers below treat as an unreadable selector, except for the
        // leading tag, which may be missing.
        auto name = [&] {
            const std::size_t start = i;
            while (i < word.size() && is_name_char(word[i])) {
                ++i;
            }
            return word.substr(start, i - start);
        };
        if (word[0] == '*') {
            compound.tag = "*";
            ++i;
        } else {
            compound.tag = name();
        }
        while (i < word.size()) {
            // Takes the sign that opens the next part. A combinator such as ">" arrives as a word
            // of its own, gets an empty tag, and is refused below because no name follows the
            // sign.
            const char kind = word[i++];
            if (kind == '[') {
                std::string attribute = name();
                // For a[href="/x"], i is 6 at the equals sign and close is 10 at the closing
                // quote, so the value is the 2 characters from 8, "/x", and reading resumes at 12,
                // past the bracket.
                const std::size_t close = word.find("\"]", i);
                if (attribute.empty() || word.compare(i, 2, "=\"") != 0 ||
                    close == std::string::npos) {
                    throw BrowserError(
                        "invalid selector",
                        "invalid selector: the fake cannot read \"" + selector + "\"");
                }
                compound.attributes.emplace_back(std::move(attribute),
                                                 word.substr(i + 2, close - i - 2));
                i = close + 2;
                continue;
            }
            std::string value = name();
            if (value.empty() || (kind != '.' && kind != '#')) {
                throw BrowserError("invalid selector",
                                   "invalid selector: the fake cannot read \"" + selector + "\"");
            }
            (kind == '.' ? compound.classes : compound.ids).push_back(std::move(value));
        }
        result.push_back(std::move(compound));
    }
    // Callers use selector.back(), so an empty list must not get out. A stray comma in a selector
    // list ends up here too.
    if (result.empty()) {
        throw BrowserError("invalid selector", "invalid selector: empty");
    }
    return result;
}

// Descendant matching: the last compound on the node, the others on its
// ancestors (nearest last in `ancestors`) in order, greedily.
bool matches(const std::vector<Compound>& selector, const Node& node,
             const std::vector<const Node*>& ancestors) {
    if (!selector.back().matches(node)) {
        return false;
    }
    // Walks outward from the parent, moving on to the next compound only when the current one has
    // matched. Taking the nearest match is enough because the only combinator is descendant:
    // whatever lies above a farther match also lies above the nearer one. For "div#main a", the
    // anchor is checked first, then some ancestor must be div#main.
    auto want = selector.rbegin() + 1;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && want != selector.rend(); ++it) {
        if (want->matches(**it)) {
            ++want;
        }
    }
    return want == selector.rend();
}

// "https://host:port" of an address, for an href from the root; empty without a scheme.
std::string scheme_and_host(const std::string& url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string::npos) {
        return {};
    }
    // The search for "/" starts after the scheme's own slashes. An address without a path has
    // none, and substr then keeps it whole.
    return url.substr(0, url.find('/', scheme_end + 3));
}

std::string resolve_address(const std::string& base, const std::string& href) {
    if (href.empty()) {
        return base;
    }
    if (href.find("://") != std::string::npos) {
        return href;
    }
    if (!href.empty() && href[0] == '/') {
        return scheme_and_host(base) + href;
    }
    return base.substr(0, base.rfind('/') + 1) + href;
}

}  // namespace

// The builders return the node itself so that calls can be chained while a page is written out as
// one expression.
Node& Node::named(std::string name) {
    label = std::move(name);
    return *this;
}
Node& Node::with_text(std::string value) {
    text = std::move(value);
    return *this;
}
Node& Node::with_class(const std::string& name) {
    // Indexing creates the attribute when it is missing. The blank is added only between names, so
    // "x" and then "y" give "x y".
    auto& list = attributes["class"];
    list += list.empty() ? name : " " + name;
    return *this;
}
Node& Node::with_id(std::string value) {
    attributes["id"] = std::move(value);
    return *this;
}
Node& Node::with_attribute(const std::string& name, std::string value) {
    attributes[name] = std::move(value);
    return *this;
}
Node& Node::with_property(const std::string& name, std::string value) {
    properties[name] = std::move(value);
    return *this;
}
Node& Node::with_child(Node child) {
    // The tree owns its children by value, so changing the original node afterwards does not
    // change this one.
    children.push_back(std::move(child));
    return *this;
}
Node& Node::leads_to(std::string url) {
    click_to = std::move(url);
    return *this;
}

Node element(std::string tag) {
    Node node;
    node.tag = std::move(tag);
    return node;
}

Node anchor(std::string text, std::optional<std::string> href) {
    Node node = element("a");
    node.text = std::move(text);
    // Without an href the attribute is left out rather than set empty. The two differ later:
    // property("href") gives "" for a missing attribute but the page's own address for an empty
    // one.
    if (href) {
        node.attributes["href"] = std::move(*href);
    }
    return node;
}

FakeBrowser::~FakeBrowser() {
    // The flag belongs to the caller and must outlive the browser, since it is written during
    // destruction.
    if (destroyed_flag_ != nullptr) {
        *destroyed_flag_ = true;
    }
}

void FakeBrowser::add_page(const std::string& url, Node body) {
    // A second page for the same address replaces the first, but a page already on show stays as
    // it is until the next load, because load() works on a copy.
    pages_[url] = std::move(body);
}

void FakeBrowser::script_urls(std::vector<std::string> urls) {
    // Replaces an earlier script along with what was left of it. An empty list closes the window
    // at the first current_url() call.
    url_script_.emplace(urls.begin(), urls.end());
}

void FakeBrowser::replace_page_after(std::string prefix, std::string url, int occurrence) {
    // The count starts now: commands that are already in the log do not lower it.
    triggers_.push_back({std::move(prefix), std::move(url), occurrence});
}

std::vector<std::string> FakeBrowser::log_lines(const std::string& prefix) const {
    std::vector<std::string> result;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(result),
                 [&](const std::string& line) { return line.starts_with(prefix); });
    return result;
}

void FakeBrowser::begin(std::string line) {
    // Logged before the check, so a command sent to a closed window still shows in the log. The
    // line also has to be the last one when end() runs, because end() matches its triggers against
    // log_.back().
    log_.push_back(std::move(line));
    check_open();
}

// Runs once a command has succeeded. A command that throws midway skips it, so failed lookups do
// not count towards a trigger; open() calls it explicitly for its timeout.
void FakeBrowser::end() {
    const std::string& line = log_.back();
    for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
        // The count goes down only for a line with the right prefix. With prefix "click" and
        // occurrence 2, the first click leaves 1 and the second reaches 0 and fires.
        if (line.starts_with(it->prefix) && --it->remaining == 0) {
            // Copied because erasing the trigger destroys its address. The erase also invalidates
            // the iterator, so the loop has to stop after firing, and triggers later in the list
            // do not count this command.
            const std::string target = it->url.empty() ? url_ : it->url;
            triggers_.erase(it);
            load(target);
            return;
        }
    }
}

void FakeBrowser::load(const std::string& url) {
    url_ = url;
    const auto page = pages_.find(url);
    // Copies the page, so what is on show is separate from the stored one. References into the old
    // body_ die here, which is why callers copy what they need first.
    body_ = page == pages_.end() ? element("body") : page->second;
    // Raised even when the same address loads again; this is what makes earlier handles stale.
    ++load_;
}

void FakeBrowser::open(const std::string& url) {
    load(url);
    // Recorded here rather than in load(), so page changes made by triggers or by scripted
    // addresses stay out of loads(). It comes before the throw, so a load that times out is listed
    // as well.
    loads_.push_back({url, page_load_limit_});
    if (std::find(unfinished_.begin(), unfinished_.end(), url) != unfinished_.end()) {
        // The exception skips the caller's own end(), so the command is finished here and its
        // triggers still fire, once.
        end();
        throw PageLoadTimeoutError("timeout", "timeout: Timed out receiving message from renderer");
    }
}

void FakeBrowser::check_open() const {
    // Once set, closed_ is not cleared again: the window stays closed for the rest of the
    // browser's life.
    if (closed_) {
        throw BrowserGoneError("no such window", "no such window: target window already closed");
    }
}

Element FakeBrowser::handle(const Node& node, const std::string& path) const {
    const std::string name = node.label.empty() ? node.tag : node.label;
    return Element{name + "@" + std::to_string(load_) + (path.empty() ? "" : "." + path)};
}

const Node& FakeBrowser::resolve(const Element& element) const {
    // Searches from the end because a label may itself contain "@".
    const auto at = element.id.rfind('@');
    if (at == std::string::npos) {
        throw BrowserError("no such element", "no such element: unknown handle " + element.id);
    }
    std::istringstream in(element.id.substr(at + 1));
    int load = 0;
    in >> load;
    // Checked before the walk, since the same indexes could lead to an unrelated node on the page
    // now shown.
    if (load != load_) {
        throw StaleElementError(
            "stale element reference",
            "stale element reference: " + element.id + " is not attached to the page document");
    }
    const Node* node = &body_;
    // Reads a dot and then an index until the text runs out: "3.0.1" goes to child 0 and then to
    // its child 1. Without any index the result is the body.
    for (char dot; in >> dot;) {
        std::size_t index = 0;
        in >> index;
        node = &node->children.at(index);
    }
    return *node;
}

std::string FakeBrowser::path_of(const Element& element) {
    const auto dot = element.id.find('.', element.id.rfind('@'));
    return dot == std::string::npos ? std::string() : element.id.substr(dot + 1);
}

std::vector<Element> FakeBrowser::search(const std::optional<std::string>& under, By by,
                                         const std::string& value) {
    // A list of selectors ("a b, c") matches what any of them matches, in
    // document order.
    std::vector<std::vector<Compound>> selectors;
    if (by == By::css_selector) {
        std::size_t start = 0;
        // For "a b, c" the pieces are "a b" and " c". The loop also runs with start equal to the
        // size, so an empty value or a trailing comma yields an empty piece that parse_selector
        // refuses instead of being passed over.
        for (std::size_t comma = value.find(','); start <= value.size();
             comma = value.find(',', start)) {
            selectors.push_back(parse_selector(value.substr(start, comma - start)));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    std::vector<Element> found;
    std::vector<const Node*> ancestors;
    auto visit = [&](auto& self, const Node& node, const std::string& path) -> void {
        // An absent `under` admits the body too, while an empty one means inside the body and so
        // leaves the body out. The added dot keeps "0.1" from admitting "0.10", and keeps out the
        // node at "0.1" itself.
        const bool inside =
            !under || (under->empty() ? !path.empty() : path.starts_with(*under + "."));
        bool hit = false;
        switch (by) {
            case By::class_name:
                hit = has_class(node, value);
                break;
            case By::css_selector:
                hit = std::any_of(selectors.begin(), selectors.end(),
                                  [&](const std::vector<Compound>& selector) {
                                      // The ancestors reach up to the body even when the search is
                                      // limited to one node, so the outer parts of a selector may
                                      // match above that node.
                                      return matches(selector, node, ancestors);
                                  });
                break;
            case By::link_text:
                hit = node.tag == "a" && trim(node.text) == value;
                break;
            case By::id:
                hit = attribute_or_empty(node, "id") == value;
                break;
        }
        if (inside && hit) {
            found.push_back(handle(node, path));
        }
        // The node joins the ancestors only after its own test and leaves once its children are
        // done, so the list holds exactly the chain above whatever node is being tested.
        ancestors.push_back(&node);
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            self(self, node.children[i],
                 path.empty() ? std::to_string(i) : path + "." + std::to_string(i));
        }
        ancestors.pop_back();
    };
    visit(visit, body_, "");
    return found;
}

void FakeBrowser::navigate(const std::string& url) {
    begin("navigate " + url);
    open(url);
    end();
}

std::string FakeBrowser::current_url() {
    begin("current_url");
    // With a script in place the addresses come from it; without one the browser reports where it
    // is.
    if (url_script_) {
        if (url_script_->empty()) {
            closed_ = true;
            check_open();
        }
        const std::string next = url_script_->front();
        url_script_->pop_front();
        // An unchanged address does not reload, so handles survive polling until the script moves
        // to a new address.
        if (next != url_) {
            load(next);
        }
    }
    end();
    // Read after end(), so when a trigger fires on this very call, the new page's address is
    // returned.
    return url_;
}

Element FakeBrowser::find_element(By by, const std::string& value) {
    begin(std::string("find_element ") + strategy_name(by) + " " + value);
    // Handles are made before end(). If a trigger fires on this command, the caller receives a
    // handle that is already stale.
    auto found = search(std::nullopt, by, value);
    if (found.empty()) {
        throw NoSuchElementError("no such element", std::string("no such element: no ") +
                                                        strategy_name(by) + " \"" + value +
                                                        "\" on " + url_);
    }
    end();
    return found.front();
}

Element FakeBrowser::find_element(const Element& from, By by, const std::string& value) {
    begin("find_element " + from.id + " " + strategy_name(by) + " " + value);
    // Called only for its exceptions. path_of() drops the load number, so without this check a
    // stale handle would search whatever node now sits at that path.
    resolve(from);
    auto found = search(path_of(from), by, value);
    if (found.empty()) {
        throw NoSuchElementError("no such element", std::string("no such element: no ") +
                                                        strategy_name(by) + " \"" + value +
                                                        "\" inside " + from.id);
    }
    end();
    return found.front();
}

std::vector<Element> FakeBrowser::find_elements(By by, const std::string& value) {
    begin(std::string("find_elements ") + strategy_name(by) + " " + value);
    // No match is an ordinary result here: the list is empty and the command still reaches end(),
    // unlike in find_element.
    auto found = search(std::nullopt, by, value);
    end();
    return found;
}

std::vector<Element> FakeBrowser::find_elements(const Element& from, By by,
                                                const std::string& value) {
    begin("find_elements " + from.id + " " + strategy_name(by) + " " + value);
    resolve(from);
    auto found = search(path_of(from), by, value);
    end();
    return found;
}

std::string FakeBrowser::text(const Element& element) {
    begin("text " + element.id);
    // Copied out before end(), which may replace the tree that the node lives in.
    std::string result = resolve(element).text;
    end();
    return result;
}

std::optional<std::string> FakeBrowser::attribute(const Element& element, const std::string& name) {
    begin("attribute " + element.id + " " + name);
    const Node& node = resolve(element);
    const auto it = node.attributes.find(name);
    // Holds a copy, because `node` and `it` may dangle after end(). Staying empty tells a missing
    // attribute from one whose value is empty.
    std::optional<std::string> result;
    if (it != node.attributes.end()) {
        result = it->second;
    }
    end();
    return result;
}

std::optional<std::string> FakeBrowser::property(const Element& element, const std::string& name) {
    begin("property " + element.id + " " + name);
    const Node& node = resolve(element);
    std::optional<std::string> result;
    // A property set by the test wins, even for href. Apart from an anchor's href nothing is
    // derived, so other names give no value.
    if (const auto it = node.properties.find(name); it != node.properties.end()) {
        result = it->second;
    } else if (name == "href" && node.tag == "a") {
        // As the DOM does: the address resolved against the page, "" without an attribute.
        const auto href = node.attributes.find("href");
        result =
            href == node.attributes.end() ? std::string() : resolve_address(url_, href->second);
    }
    end();
    return result;
}

namespace {

// Whether `node` or a node under it satisfies `test`.
template <typename Test>
bool any_of_tree(const Node& node, Test&& test) {
    if (test(node)) {
        return true;
    }
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const Node& child) { return any_of_tree(child, test); });
}

// Calls `visit(node, inside_list)` for every node, `inside_list` when an
// ancestor is an assignment list.
template <typename Visit>
void each_node(const Node& node, Visit&& visit, bool inside_list = false) {
    visit(node, inside_list);
    // Worked out after the visit, so the list node itself is reported as outside unless another
    // list encloses it.
    const bool list = inside_list || has_class(node, "assignment-list");
    for (const Node& child : node.children) {
        each_node(child, visit, list);
    }
}

}  // namespace

void FakeBrowser::answer_script(const std::string& url, const std::string& answer) {
    // Parsed while the test is being set up, so malformed JSON throws here and not in the middle
    // of the run.
    script_answers_[url] = script_value_of(nlohmann::json::parse(answer));
}

void FakeBrowser::answer_rows(const std::string& url, const std::string& answer) {
    rows_answers_[url] = script_value_of(nlohmann::json::parse(answer));
}

// Gathers the counts and flags in one walk over body_. It neither logs nor fires triggers;
// run_script() does both around it.
ScriptValue FakeBrowser::page_state() const {
    const std::string id_prefix = "assignment_";
    std::size_t course_rows = 0;
    std::size_t rows = 0;
    std::size_t unsettled = 0;
    std::size_t hidden = 0;
    bool course_navigation = false;
    bool loading = false;
    bool assignments_view = false;
    bool by_date = false;
    bool empty = false;
    std::string grading_period = "none";
    std::vector<ScriptValue> drawn;
    each_node(body_, [&](const Node& node, bool inside_list) {
        const std::string id = attribute_or_empty(node, "id");
        course_rows += has_class(node, "course-list-table-row") ? 1 : 0;
        course_navigation = course_navigation || id == "section-tabs";
        loading = loading || has_class(node, "loadingIndicator");
        assignments_view =
            assignments_view || id == "ag-list" || has_class(node, "assignment-list");
        by_date = by_date || id == "assignment_group_overdue" ||
                  id == "assignment_group_upcoming" || id == "assignment_group_undated" ||
                  id == "assignment_group_past";
        empty = empty || has_class(node, "ig-row-empty");
        if (id == "grading_period_selector") {
            // Without the selector node the value stays "none". With it, a missing or empty
            // data-selected means "all" and anything else means "one".
            grading_period = attribute_or_empty(node, "data-selected").empty() ? "all" : "one";
        }
        // What follows counts only below an assignment list; the checks above apply to the whole
        // page.
        if (!inside_list) {
            return;
        }
        rows += has_class(node, "ig-info") ? 1 : 0;
        hidden += has_class(node, "hidden") ? 1 : 0;
        // "assignment_12" yields "12". The digit test keeps out ids such as
        // "assignment_group_past", which share the prefix. The length test is needed because
        // all_of holds for an empty range, so a bare "assignment_" would pass.
        if (id.starts_with(id_prefix) && id.size() > id_prefix.size() &&
            std::all_of(id.begin() + static_cast<std::ptrdiff_t>(id_prefix.size()), id.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            drawn.push_back(ScriptValue::of(id.substr(id_prefix.size())));
        }
        // Counts a score that has visible text but neither a slash in it nor a score-display node
        // at or below it. A blank score is not counted.
        if (has_class(node, "js-score") && !trim(node.text).empty() &&
            node.text.find('/') == std::string::npos &&
            !any_of_tree(node, [](const Node& n) { return has_class(n, "score-display"); })) {
            ++unsettled;
        }
    });
    const auto count = [](std::size_t n) { return ScriptValue::of(static_cast<double>(n)); };
    const std::string path = url_.substr(url_.find('/', url_.find("://") + 3));
    return ScriptValue::object()
        .with("path", ScriptValue::of(path))
        .with("complete", ScriptValue::of(std::find(unfinished_.begin(), unfinished_.end(), url_) ==
                                          unfinished_.end()))
        .with("course_navigation", ScriptValue::of(course_navigation))
        .with("course_rows", count(course_rows))
        .with("loading", ScriptValue::of(loading))
        .with("assignments_view", ScriptValue::of(assignments_view))
        .with("by_date", ScriptValue::of(by_date))
        .with("empty", ScriptValue::of(empty))
        .with("rows", count(rows))
        .with("drawn", ScriptValue::array(std::move(drawn)))
        .with("unsettled", count(unsettled))
        .with("hidden", count(hidden))
        .with("grading_period", ScriptValue::of(grading_period));
}

bool FakeBrowser::shows_error_page() {
    begin("shows_error_page");
    // Reads the properties the test has set, on whichever node carries them, so a page becomes an
    // error page through with_property("baseURI", ...).
    const bool error_page = any_of_tree(body_, [](const Node& node) {
        const auto base = node.properties.find("baseURI");
        return base != node.properties.end() && base->second.starts_with("chrome-error:");
    });
    end();
    return error_page;
}

ScriptValue FakeBrowser::run_script(const std::string& script) {
    // The script is not executed: its opening comment decides who answers, so it must be the very
    // first text of the script. The log names differ, yet a trigger on "run_script" counts the
    // three kinds alike.
    if (script.starts_with("// page_state")) {
        begin("run_script page_state");
        ScriptValue state = page_state();
        end();
        return state;
    }
    if (script.starts_with("// rows")) {
        begin("run_script rows");
        const auto rows = rows_answers_.find(url_);
        // Looked up before end(), so the answer belongs to the page shown when the script ran,
        // even if a trigger then moves the browser.
        if (rows == rows_answers_.end()) {
            throw BrowserError("javascript error",
                               "the rows script failed: none scripted for " + url_);
        }
        end();
        return rows->second;
    }
    begin("run_script");
    const auto answer = script_answers_.find(url_);
    if (answer == script_answers_.end()) {
        throw BrowserError("javascript error",
                           "the page's script failed: none scripted for " + url_);
    }
    end();
    return answer->second;
}

void FakeBrowser::click(const Element& element) {
    begin("click " + element.id);
    const Node& node = resolve(element);
    if (node.click_to) {
        // Copied because opening the target replaces body_, and the clicked node goes with it. A
        // node without a target takes the click and the page stays.
        const std::string target = *node.click_to;
        open(target);
    }
    end();
}

}  // namespace tidewren::fake
