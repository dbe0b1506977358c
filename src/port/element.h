// How the course walk names a node of the page and a way to look one up: the
// port's words that a browser's protocol speaks too.
#pragma once

#include <string>

namespace tidewren {

enum class By { class_name, css_selector, link_text, id };

// A handle to a node of the page that was current when it was found.
struct Element {
    std::string id;  // the driver's reference; also the handle's text form
};

}  // namespace tidewren
