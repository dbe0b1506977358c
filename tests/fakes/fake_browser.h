// A scripted in-memory browser: pages as trees of nodes, clicks that load
// another page, handles that go stale when the page is replaced, and a log.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "browser.h"

namespace tidewren::fake {

// One node of a page. `text` is what the browser reports as the node's visible
// text, exactly; it is not computed from the children, so a test states it.
struct Node {
    std::string tag = "div";
    std::string label;  // names its handles ("<label>@<load>.<path>"); optional
    std::string text;
    std::map<std::string, std::string> attributes;  // "class" and "id" included
    std::map<std::string, std::string> properties;  // overrides the derived ones
    std::vector<Node> children;
    std::optional<std::string> click_to;  // the address a click loads

    Node& named(std::string name);
    Node& with_text(std::string value);
    Node& with_class(const std::string& name);  // adds to the class list
    Node& with_id(std::string value);
    Node& with_attribute(const std::string& name, std::string value);
    Node& with_property(const std::string& name, std::string value);
    Node& with_child(Node child);
    Node& leads_to(std::string url);
};

Node element(std::string tag = "div");
// An anchor with that visible text; `href` as the page writes it, none when absent.
Node anchor(std::string text, std::optional<std::string> href);

// The Browser interface over `Node` pages.
//
// Handles carry the number of the page load they were found in; any use after
// another load throws StaleElementError. Every interface call appends one line
// to log(): "navigate <url>", "current_url", "find_element [<handle>] <by>
// <value>", "find_elements ...", "text <handle>", "attribute <handle> <name>",
// "property <handle> <name>", "click <handle>", "run_script", "shows_error_page", where <by> is the
// W3C strategy name ("class name", "css selector", "link text", "id").
class FakeBrowser : public Browser {
  public:
    FakeBrowser() = default;
    ~FakeBrowser() override;

    // The page served at `url`; an address without a page loads an empty one.
    void add_page(const std::string& url, Node body);

    // current_url() answers these addresses one per call, moving the browser to
    // each; after the last one the window counts as closed and every call
    // throws BrowserGoneError, so a wait that never ends fails instead of hanging.
    void script_urls(std::vector<std::string> urls);

    // After the `occurrence`-th command whose log line starts with `prefix` has
    // run, the browser loads `url` (the current address when empty) afresh, so
    // every handle found so far goes stale. Triggers fire once each.
    void replace_page_after(std::string prefix, std::string url = {}, int occurrence = 1);

    // What run_script answers while the browser shows `url` (JSON text); on any
    // other page the script fails, as a script the page cannot run does. The
    // walk's page-state script is answered from the page itself, as a browser
    // running it would ("run_script page_state" in the log).
    void answer_script(const std::string& url, const std::string& answer);

    // A navigation or click to `url` shows the page as far as it came and then
    // throws PageLoadTimeoutError, as when the page never finished loading.
    void never_finish_loading(const std::string& url) { unfinished_.push_back(url); }
    // Every page a navigation or click loaded, with the page-load limit then in
    // force (zero before any was set).
    struct Load {
        std::string url;
        std::chrono::milliseconds limit;
        friend bool operator==(const Load&, const Load&) = default;
    };
    const std::vector<Load>& loads() const { return loads_; }
    // What the rows script answers while the browser shows `url` (JSON text).
    // Elsewhere it fails, as a script the page cannot run does, so the walk
    // reads the rows element by element ("run_script rows" in the log).
    void answer_rows(const std::string& url, const std::string& answer);

    // Sets `*flag` when this browser is destroyed (the session is deleted).
    void report_destruction_to(bool* flag) { destroyed_flag_ = flag; }

    // Adds a line of the test's own (a pause, say) so that the order can be checked.
    void note(std::string line) { log_.push_back(std::move(line)); }
    const std::vector<std::string>& log() const { return log_; }
    // The log lines that start with `prefix`.
    std::vector<std::string> log_lines(const std::string& prefix) const;

    std::string url() const { return url_; }

    void limit_page_loads(std::chrono::milliseconds limit) override { page_load_limit_ = limit; }
    void navigate(const std::string& url) override;
    std::string current_url() override;
    Element find_element(By by, const std::string& value) override;
    Element find_element(const Element& from, By by, const std::string& value) override;
    std::vector<Element> find_elements(By by, const std::string& value) override;
    std::vector<Element> find_elements(const Element& from, By by,
                                       const std::string& value) override;
    std::string text(const Element& element) override;
    std::optional<std::string> attribute(const Element& element, const std::string& name) override;
    std::optional<std::string> property(const Element& element, const std::string& name) override;
    void click(const Element& element) override;
    ScriptValue run_script(const std::string& script) override;
    // A page with an html node whose baseURI property is Chrome's error address.
    bool shows_error_page() override;

  private:
    struct Trigger {
        std::string prefix;
        std::string url;
        int remaining;
    };

    void begin(std::string line);
    void end();
    void load(const std::string& url);
    // Loads `url`; throws PageLoadTimeoutError for a page that never finishes.
    void open(const std::string& url);
    void check_open() const;
    const Node& resolve(const Element& element) const;
    // Matches in document order: in the whole document without `under`,
    // else strictly inside the node at that path.
    std::vector<Element> search(const std::optional<std::string>& under, By by,
                                const std::string& value);
    static std::string path_of(const Element& element);
    Element handle(const Node& node, const std::string& path) const;

    std::map<std::string, Node> pages_;
    ScriptValue page_state() const;

    std::map<std::string, ScriptValue> script_answers_;
    std::map<std::string, ScriptValue> rows_answers_;
    std::string url_ = "about:blank";
    Node body_;
    int load_ = 0;
    std::optional<std::deque<std::string>> url_script_;
    bool closed_ = false;
    std::vector<Trigger> triggers_;
    std::vector<std::string> unfinished_;
    std::chrono::milliseconds page_load_limit_{0};
    std::vector<Load> loads_;
    std::vector<std::string> log_;
    bool* destroyed_flag_ = nullptr;
};

}  // namespace tidewren::fake
