// Versions, Chrome for Testing's documents and the driver's zip, without a network.
#include "driver_download.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "chrome_version.h"
#include "fakes/driver_downloads.h"
#include "support/cases.h"
#include "support/read_file.h"
#include "support/said_parts.h"

namespace tidewren::chrome {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Checks how the right ChromeDriver is found and unpacked, with all input built in memory. Version
// text is first read into a Version; with Chrome's version, one picker then looks for the same
// build and the other for the newest driver of the same major. fetch() is tested only on addresses
// it must refuse, and extract_entry() on whole and broken archives. No match is an empty result,
// while unusable input is a DownloadError, whose kind and sentence the tests inspect. v() gives
// them versions from literals and throws on a malformed one.
Version v(const std::string& text) {
    return parse_version(text).value();
}

// One output is read by both functions: the driver's reader insists on the name ChromeDriver, the
// browser's does not.
struct VersionCase {
    std::string output;
    std::optional<std::string> driver;   // what driver_version_in reads
    std::optional<std::string> browser;  // what browser_version_in reads
};

class VersionOutputTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionOutputTest, ReadsTheVersionOrNothing) {
    // Turns both results into optional text, so they compare directly with the table and a failure
    // prints a readable version.
    const auto text = [](const std::optional<Version>& version) {
        return version ? std::optional(version->text()) : std::nullopt;
    };
    EXPECT_EQ(text(driver_version_in(GetParam().output)), GetParam().driver);
    EXPECT_EQ(text(browser_version_in(GetParam().output)), GetParam().browser);
}

// A version needs exactly four unsigned parts, none empty, with a space before the first. The
// first line is accepted with trailing text, a trailing space or a carriage return. 1560000000
// would fit in a signed 32-bit number and is still refused, so the limit on a part is tighter than
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionOutputTest,
    ::testing::Values(
        VersionCase{"ChromeDriver 156.0.8078.73 (9f3b-refs/branch-heads/8078@{#2633})\n",
                    "156.0.8078.73", "156.0.8078.73"},
        VersionCase{"Chromium 156.0.8078.149 built on Debian GNU/Linux 12 (bookworm)\n",
                    std::nullopt, "156.0.8078.149"},
        VersionCase{"Google Chrome 156.0.8078.149 \n", std::nullopt, "156.0.8078.149"},
        VersionCase{"Google Chrome for Testing 120.0.6099.109\r\n", std::nullopt, "120.0.6099.109"},
        // Only the first line counts: a banner below it is not the version.
        VersionCase{"Starting...\nChromeDriver 156.0.8078.73\n", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver 156.0.8078\n", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver 156.0.8078.73.1", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver 156..8078.73", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver -156.0.8078.73", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver 1560000000.0.8078.73", std::nullopt, std::nullopt},
        VersionCase{"ChromeDriver156.0.8078.73", std::nullopt, std::nullopt},
        VersionCase{"", std::nullopt, std::nullopt}));

TEST(VersionTest, OrdersByEachPartInTurnAndNamesTheBuild) {
    // As text "149" sorts before "73"; as numbers 73 comes first, which is the order a newer patch
    // needs.
    EXPECT_LT(v("156.0.8078.73"), v("156.0.8078.149"));
    // The first part decides alone: 99 is below 100, however large the parts after it are.
    EXPECT_LT(v("99.9.9999.999"), v("100.0.0.0"));
    // The build is the first three parts; the patch, 149, is left out.
    EXPECT_EQ(v("156.0.8078.149").build(), "156.0.8078");
    EXPECT_EQ(v("156.0.8078.149").major(), 156);
}

// Every list made here carries this one address, so a picked URL can be compared with it whichever
// version was chosen.
const std::string zip = "https://dl.example/chromedriver-linux64.zip";

// Shared by both pickers; picked is the expected driver version, or nullopt when the list has none
// that fits.
struct PickCase : test::NamedCase {
    std::string document;
    std::string chrome;
    std::optional<std::string> picked;
};

class PickLatestPatchTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickLatestPatchTest, PicksTheDriverOfChromesBuild) {
    // The platform asked for is fixed, so the rows about another platform vary the document
    // instead.
    const auto picked = pick_latest_patch(GetParam().document, v(GetParam().chrome), "linux64");
    // Stops here on a mismatch, since the expected version is dereferenced below.
    ASSERT_EQ(picked.has_value(), GetParam().picked.has_value());
    if (picked) {
        EXPECT_EQ(picked->version.text(), *GetParam().picked);
        EXPECT_EQ(picked->url, zip);
    }
}

// Only the patch may differ: Chrome 156.0.8078.73 gets driver 156.0.8078.149, but Chrome
// 156.0.8079.2 gets nothing from the same list, although its major matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickLatestPatchTest,
    ::testing::Values(PickCase{"NewerPatchOfTheSameBuild",
                               fake::latest_patch_document("156.0.8078.149", "linux64", zip),
                               "156.0.8078.73", "156.0.8078.149"},
                      PickCase{"OtherBuildOfTheSameMajor",
                               fake::latest_patch_document("156.0.8078.149", "linux64", zip),
                               "156.0.8079.2", std::nullopt},
                      PickCase{"OtherPlatformOnly",
                               fake::latest_patch_document("156.0.8078.149", "win64", zip),
                               "156.0.8078.149", std::nullopt},
                      PickCase{"EntryWithoutDownloads",
                               fake::latest_patch_document("156.0.8078.149", "linux64", zip),
                               "113.0.5672.12", std::nullopt}),
    test::by_name);

class PickKnownGoodTest : public ::testing::TestWithParam<PickCase> {};

// A looser match than the one by build: only the major has to agree, and the newest such driver
// wins even over one of Chrome's own build.
TEST_P(PickKnownGoodTest, PicksTheNewestDriverOfChromesMajor) {
    const auto picked = pick_known_good(GetParam().document, v(GetParam().chrome), "linux64");
    ASSERT_EQ(picked.has_value(), GetParam().picked.has_value());
    if (picked) {
        EXPECT_EQ(picked->version.text(), *GetParam().picked);
    }
}

// In the first row the newest 156 is neither the first nor the last of its major in the list, so
// taking either end would fail. Version 157.0.8100.1 is newer still but belongs to another major.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickKnownGoodTest,
    ::testing::Values(
        // Numeric, not textual, order: 8078.149 is newer than 8078.73 and 8079.5 than both.
        PickCase{"NewestOfTheMajor",
                 fake::known_good_document({"155.0.7999.200", "156.0.8078.149", "156.0.8079.5",
                                            "156.0.8078.73", "157.0.8100.1"},
                                           "linux64", zip),
                 "156.0.8078.20", "156.0.8079.5"},
        PickCase{"NoneOfTheMajor",
                 fake::known_good_document({"155.0.7999.200", "157.0.8100.1"}, "linux64", zip),
                 "156.0.8078.20", std::nullopt},
        PickCase{"NoneForThePlatform", fake::known_good_document({"156.0.8078.149"}, "win32", zip),
                 "156.0.8078.20", std::nullopt}),
    test::by_name);

TEST(PickTest, ADocumentOfAnotherShapeIsAnError) {
    // In turn: no JSON at all, an array at the top, builds as an array where an object is needed,
    // versions as an object where an array is needed, and no text.
    for (const std::string document :
         {"<html>Not Found</html>", "[]", R"({"builds": []})", R"({"versions": {}})", ""}) {
        const auto chrome = v("156.0.8078.149");
        // Throwing sets this apart from a well-formed list without a fitting driver, which gives
        // an empty result.
        EXPECT_THROW(pick_latest_patch(document, chrome, "linux64"), DownloadError) << document;
        EXPECT_THROW(pick_known_good(document, chrome, "linux64"), DownloadError) << document;
    }
}

// The first address is on an allowed host, so its scheme alone gets it refused; the last uses
// https, so its host does.
TEST(FetchTest, OnlyHttpsAddressesOnTheGivenHostsAreFetched) {
    struct Case {
        std::string address;
        std::string words;
    };
    for (const Case& c :
         {Case{"http://127.0.0.1:1/x.json", "not an https address"},
          Case{"file:///etc/passwd", "not an https address"}, Case{"x", "not an https address"},
          // Each host named once, though the lists' own host is on the build's list too.
          Case{"https://dl.example/x.json",
               "is on dl.example, and Tidewren downloads ChromeDriver only from "
               "127.0.0.1, localhost"}}) {
        try {
            fetch(c.address, 100, {"127.0.0.1", "localhost", "127.0.0.1"});
            ADD_FAILURE() << c.address;
        } catch (const DownloadError& error) {
            // The kind "refused" tells an address that may not be used from a document that cannot
            // be, which is "content".
            EXPECT_EQ(error.kind(), DownloadError::Kind::refused) << c.address;
            EXPECT_THAT(error.what(), EndsWith(c.words)) << c.address;
        }
    }
}

TEST(PickTest, AListNestedDeeperThanAnyRealOneIsRefusedAtOnce) {
    // Real lists nest 6 deep; this one a million, which a parser without a limit
    // builds in full.
    const std::string deep =
        R"({"builds":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    try {
        pick_latest_patch(deep, v("156.0.8078.149"), "linux64");
        ADD_FAILURE() << "picked from it";
    } catch (const DownloadError& error) {
        EXPECT_EQ(error.kind(), DownloadError::Kind::content);
        EXPECT_THAT(error.what(), HasSubstr("nests deeper than any real one"));
    }
}

// Nesting is counted in one pass over the text: what is inside a string, its
// escaped quotes included, does not count.
TEST(PickTest, NestingIsCountedOutsideStringsOnly) {
    // nested(2) gives "[[]]": the depth is the number of opening brackets.
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    struct Case {
        std::string extra;  // a member beside the builds, in an object one deep
        bool too_deep;
    };
    // The limit is 32, the document's own braces included: 1 + 31 passes, 1 + 32 does not. In the
    // sixth row an array surrounds the string, so the count is 1 + 1 + 31 = 33 and it is refused.
    // In the seventh there is no such array, so 1 + 31 = 32 still passes.
    for (const Case& c : {
             Case{nested(31), false},  // 32 deep with the document itself
             Case{nested(32), true},
             Case{"\"" + std::string(100, '[') + "\"", false},
             Case{"\"\\\"" + std::string(100, '{') + "\"", false},  // an escaped quote
             // An escaped backslash ends the string: what follows counts.
             Case{"[\"\\\\\", " + nested(31) + "]", true},
             Case{"\"\\\\\", \"y\": " + nested(31), false},
         }) {
        // builds is empty, so a document that gets past the depth check can only give an empty
        // result.
        const std::string document = R"({"builds": {}, "x": )" + c.extra + "}";
        // Only the start is traced, to keep a failure's output short.
        SCOPED_TRACE(document.substr(0, 80));
        try {
            EXPECT_FALSE(pick_latest_patch(document, v("156.0.8078.149"), "linux64"));
            // Reached only when nothing was thrown, so a row that should be too deep fails here if
            // it was read.
            EXPECT_FALSE(c.too_deep);
        } catch (const DownloadError& error) {
            EXPECT_TRUE(c.too_deep) << error.what();
            EXPECT_THAT(error.what(), HasSubstr("nests deeper than any real one"));
        }
    }
}

// Chrome for Testing's lists grow by some 1.5 MB a year; one of 40,000 builds
// is read whole, in time that grows with its size (bench/driver-lists times it,
// and the known-good list's too, which is read alike).
TEST(PickTest, AListOfFortyThousandBuildsIsRead) {
    const std::vector<std::string> versions = fake::many_versions(40'000);
    // Chrome's version is taken from the list itself, so a fitting driver is sure to be there and
    // the pick must equal it.
    const Version newest = v(versions.back());
    const auto latest =
        pick_latest_patch(fake::latest_patch_document(versions, "linux64", zip), newest, "linux64");
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->version, newest);
}

struct ZipCase : test::NamedCase {
    std::string zip;
    // Part of the expected message; "damaged" stands for an unreadable archive, "holds no" for a
    // readable one without the entry.
    std::optional<std::string> error;  // nullopt: the entry is written
};

class ExtractEntryTest : public ::testing::TestWithParam<ZipCase> {};

// The full path inside the archive, folder included, and the name that the message for a missing
// entry repeats.
const std::string entry = "chromedriver-linux64/chromedriver";
const std::string driver = "#!/bin/sh\necho ChromeDriver 1.2.3.4\n";
// The driver lies between two other entries, so it must be found by name and not by place. These
// constants are initialized from top to bottom, so this one has to stay below entry and driver,
// which it uses.
const std::string good_zip = fake::zip_of({{"chromedriver-linux64/LICENSE.chromedriver", "terms"},
                                           {entry, driver},
                                           {"chromedriver-linux64/THIRD_PARTY_NOTICES", "more"}});

TEST_P(ExtractEntryTest, WritesTheEntryOrSaysWhatIsWrong) {
    // Deletes itself with its contents at the end of each case, so no case sees a file written by
    // another.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.path() + "/chromedriver";
    try {
        extract_entry(GetParam().zip, entry, target);
        // Reached only when the extraction succeeded, so a case that expects an error fails here.
        ASSERT_FALSE(GetParam().error) << "no error";
        EXPECT_EQ(test::read_file(target.toStdString()), driver);
        // The written file must have the right to be run, since the driver is started as a
        // program.
        EXPECT_TRUE(QFileInfo(target).isExecutable());
    } catch (const DownloadError& error) {
        ASSERT_TRUE(GetParam().error) << error.what();
        EXPECT_EQ(error.kind(), DownloadError::Kind::content);
        EXPECT_THAT(error.what(), HasSubstr(*GetParam().error));
    }
}

// A zip keeps its directory at the end, so cutting off the last third removes it and the archive
// reads as damaged. A file named chromedriver at the top level does not count: the whole path has
// to match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractEntryTest,
    ::testing::Values(ZipCase{"Whole", good_zip, std::nullopt},
                      ZipCase{"CutShort", good_zip.substr(0, good_zip.size() * 2 / 3), "damaged"},
                      ZipCase{"NotAZip", "<html>Not Found</html>", "damaged"},
                      ZipCase{"OtherPlatformsDriver",
                              fake::zip_of({{"chromedriver-win64/chromedriver.exe", driver}}),
                              "holds no chromedriver-linux64/chromedriver"},
                      ZipCase{"DriverAtTheTop", fake::zip_of({{"chromedriver", driver}}),
                              "holds no"}),
    test::by_name);

// A reason is a sentence of the catalogue, said anew in another language; only
// addresses, hosts and names stand as they came.
TEST(DownloadErrorTest, SaysItsReasonAsASentenceWithItsFacts) {
    // Runs one failing call and gives the facts in its reason, after checking that the reason in
    // English equals what(), so the two cannot drift apart.
    const auto reason_of = [](const std::function<void()>& failing) {
        try {
            failing();
        } catch (const DownloadError& error) {
            EXPECT_EQ(error.reason().english(), error.what());
            return test::parts(error.reason());
        }
        // Equals no row's expected parts, so a call that does not throw fails its row.
        return std::string("nothing thrown");
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        // A std::function, because the zip row captures the temporary folder while the others
        // capture nothing.
        std::function<void()> failing;
        const char* parts;
    } cases[] = {
        {"not https", [] { fetch("http://127.0.0.1:1/x.json", 100, {"127.0.0.1"}); },
         "[http://127.0.0.1:1/x.json]"},
        {"another host",
         [] {
             // The repeated host is in the call but not in the expected list, so duplicates are
             // dropped from the facts and not just from the English text.
             fetch("https://dl.example/x.json", 100, {"127.0.0.1", "localhost", "127.0.0.1"});
         },
         "[https://dl.example/x.json|dl.example|{127.0.0.1|localhost}]"},
        {"a list of another shape", [] { pick_known_good("[]", v("156.0.8078.149"), "linux64"); },
         "[]"},
        {"a zip without the driver",
         [&] {
             extract_entry(fake::zip_of({{"chromedriver", driver}}), entry,
                           folder.path() + "/chromedriver");
         },
         "[chromedriver-linux64/chromedriver]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reason_of(c.failing), c.parts) << c.what;
    }
}

}  // namespace
}  // namespace tidewren::chrome
