// A browser that hands every call to another one; tests and benchmarks derive
// from it to watch or count the calls they care about.
#pragma once

#include <memory>
#include <utility>

#include "browser.h"

namespace tidewren::test {

class ForwardingBrowser : public Browser {
  public:
    explicit ForwardingBrowser(std::unique_ptr<Browser> inner) : inner_(std::move(inner)) {}

    Browser& inner() { return *inner_; }
    const Browser& inner() const { return *inner_; }

    void limit_page_loads(std::chrono::milliseconds limit) override {
        inner_->limit_page_loads(limit);
    }
    void navigate(const std::string& url) override { inner_->navigate(url); }
    std::string current_url() override { return inner_->current_url(); }
    Element find_element(By by, const std::string& value) override {
        return inner_->find_element(by, value);
    }
    Element find_element(const Element& from, By by, const std::string& value) override {
        return inner_->find_element(from, by, value);
    }
    std::vector<Element> find_elements(By by, const std::string& value) override {
        return inner_->find_elements(by, value);
    }
    std::vector<Element> find_elements(const Element& from, By by,
                                       const std::string& value) override {
        return inner_->find_elements(from, by, value);
    }
    std::string text(const Element& element) override { return inner_->text(element); }
    std::optional<std::string> attribute(const Element& element, const std::string& name) override {
        return inner_->attribute(element, name);
    }
    std::optional<std::string> property(const Element& element, const std::string& name) override {
        return inner_->property(element, name);
    }
    void click(const Element& element) override { inner_->click(element); }
    ScriptValue run_script(const std::string& script) override {
        return inner_->run_script(script);
    }
    bool shows_error_page() override { return inner_->shows_error_page(); }

  private:
    std::unique_ptr<Browser> inner_;
};

}  // namespace tidewren::test
