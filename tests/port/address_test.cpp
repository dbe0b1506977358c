// Web addresses read one way: the sign-in page is recognised by its origin,
// an error names the site by it, and a row is matched by its path.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "address.h"

namespace tidewren::address {
namespace {

TEST(Address, SplitsOriginFromPathAndReadsTheOrigin) {
    struct Case {
        const char* url;
        const char* origin_text;
        const char* path;
        std::optional<Origin> origin;
    };
    const Case cases[] = {
        {"https://LMS.Example.edu/courses/12/assignments?x=1#top", "https://LMS.Example.edu",
         "/courses/12/assignments", Origin{"https", "lms.example.edu", "443"}},
        {"https://lms.test:8443", "https://lms.test:8443", "", Origin{"https", "lms.test", "8443"}},
        {"HTTP://lms.test?q", "HTTP://lms.test", "", Origin{"http", "lms.test", "80"}},
        {"https://student:secret@idp.test/sso", "https://student:secret@idp.test", "/sso",
         Origin{"https", "idp.test", "443"}},
        {"https://[::1]:9443/x", "https://[::1]:9443", "/x", Origin{"https", "[::1]", "9443"}},
        {"https://[::1]/x", "https://[::1]", "/x", Origin{"https", "[::1]", "443"}},
        {"data:text/html,<p>LMS</p>", "data:text/html,<p>LMS</p>", "data:text/html,<p>LMS</p>",
         std::nullopt},
        {"/courses/12?x", "/courses/12?x", "/courses/12", std::nullopt},
        {"https:///path", "https://", "/path", std::nullopt},
        {"://host/", "://host", "/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(origin_text(c.url), c.origin_text);
        EXPECT_EQ(path_of(c.url), c.path);
        EXPECT_EQ(parse_origin(c.url), c.origin);
    }
}

TEST(Address, GivesTheIdAPathNamesAfterAPrefix) {
    struct Case {
        const char* path;
        const char* prefix;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {"/courses/42", "/courses/", "42"},
        {"/courses/42/assignments/55", "/courses/42/assignments/", "55"},
        {"/courses/42/assignments/55", "/courses/", std::nullopt},
        {"/courses/", "/courses/", std::nullopt},
        {"/courses/4a", "/courses/", std::nullopt},
        {"/groups/42", "/courses/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(id_after(c.path, c.prefix), c.id);
    }
}

}  // namespace
}  // namespace tidewren::address
