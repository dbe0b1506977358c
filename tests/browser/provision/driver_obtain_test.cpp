// Finding or downloading the driver that fits the installed Chromium, against a
// local HTTPS stand-in for Chrome for Testing serving Debian's own chromedriver.
#include "driver_lookup.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include "browser.h"
#include "chrome_browser.h"
#include "chrome_install.h"
#include "chrome_version.h"
#include "driver_download.h"
#include "fakes/driver_downloads.h"
#include "stop.h"
#include "support/cases.h"
#include "support/portable.h"
#include "support/read_file.h"
#include "support/wait.h"

// Checks how find_or_obtain_chromedriver picks, downloads, caches and rejects drivers, by running
// it against local HTTPS servers. Suite set-up makes two test CAs, reads the installed Chromium's
// version and zips the installed driver; each test then gets a cache folder of its own and a PATH
// without a driver. A test publishes a version list and a zip, runs the lookup, and compares the
// returned path or the error, the server's request log and the names left in the cache. PATH and
// XDG_CACHE_HOME are process-wide, so both are set again before each test and restored after the
// suite. Tests that measure memory, need another user or race two downloads run the lookup in a
// separate program.
extern char** environ;

namespace tidewren::chrome {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// These paths serve twice: a test puts content under them, and later compares the server's request
// log with them. They begin with /cft because the lookup is given the server's address plus /cft
// as its base.
const std::string latest = "/cft/" + std::string(latest_patch_document);
const std::string known_good = "/cft/" + std::string(known_good_document);
// The lookup learns this path only from the published lists, where the tests write it as a full
// address, server.base() + zip_path.
const std::string zip_path = "/cft/dl/chromedriver-linux64.zip";
const std::string entry_name = "chromedriver-linux64/chromedriver";

std::string script_reporting(const std::string& version) {
    return "#!/bin/sh\necho 'ChromeDriver " + version + " (test-refs/heads/main@{#1})'\n";
}

void write_program(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // Linux refuses to execute a file that is still open for writing. Existing content is
    // replaced.
    std::ofstream(file, std::ios::binary) << content;
    // A new file from ofstream has no execute permission, and the lookup has to run this one.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Runs the driver rather than trusting its path or folder name. One program goes in, so front() is
// its output. An empty optional equals no Version, so a driver that states no version fails the
// comparisons with chrome_.
std::optional<Version> reported_by(const std::string& driver) {
    return driver_version_in(
        version_outputs({QString::fromStdString(driver)}, std::chrono::seconds(10)).front());
}

// The static members are shared by the tests of one suite. GoogleTest runs the suite hooks once
// for each class derived from this one that has tests, so each such suite gets a new base folder,
// new CAs and a new zip.
class DriverObtainTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // both must outlast this function.
        static int argc = 1;
        static char name[] = "driver_obtain_tests";
        static char* argv[] = {name, nullptr};
        application_ = new QCoreApplication(argc, argv);

        std::string pattern = (fs::temp_directory_path() / "tidewren-obtain.XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, which is why `pattern` itself
        // becomes base_ afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        // Two separate CAs: this process is told to accept the first only, so that a server with a
        // certificate from the second can play the one it must turn down.
        for (const char* tls : {"/tls", "/other-tls"}) {
            const std::string make_ca = std::string(TIDEWREN_SOURCE_DIR) +
                                        "/scripts/make-test-ca.sh " + base_ + tls + " >/dev/null";
            ASSERT_EQ(std::system(make_ca.c_str()), 0) << make_ca;
        }
        fake::trust_for_this_process(base_ + "/tls/ca.pem");

        // Has to run while PATH is still the machine's own. From the first SetUp on, PATH is the
        // test's.
        const auto chromium = version_outputs({"chromium"}, std::chrono::seconds(20));
        const auto version = browser_version_in(chromium.front());
        ASSERT_TRUE(version) << "chromium --version said: " << chromium.front();
        chrome_ = *version;
        const QString debian_driver = QStandardPaths::findExecutable("chromedriver");
        ASSERT_FALSE(debian_driver.isEmpty()) << "Debian's chromium-driver is needed";
        // The success cases need a zip whose driver has exactly Chromium's version. Checking it
        // here makes a mismatched installation fail once with a clear cause, instead of in test
        // after test.
        ASSERT_EQ(reported_by(debian_driver.toStdString()), chrome_);
        // The licence comes first in the zip, so a lookup that simply took the first entry would
        // get a text file instead of the driver.
        driver_zip_ = fake::zip_of({{"chromedriver-linux64/LICENSE.chromedriver", "terms"},
                                    {entry_name, test::read_file(debian_driver.toStdString())}});

        for (const char* variable : {"PATH", "XDG_CACHE_HOME"}) {
            const char* value = std::getenv(variable);
            // An unset variable is kept as nullopt, apart from one set to an empty value, so that
            // tear-down can restore either state exactly.
            saved_.emplace_back(
                variable, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        path_without_driver_ = base_ + "/bin";
        fake::link_path_without_chromedriver(path_without_driver_);
        stale_folder_ = base_ + "/stale";
        // Stands for an outdated driver. The tests with this folder on PATH need its major
        // version, 120, to differ from the installed Chromium's.
        write_program(stale_folder_ + "/chromedriver", script_reporting("120.0.6099.109"));
    }

    // Restores the environment first, so that a later suite saves and uses the machine's own PATH
    // again when it looks for chromium and chromedriver.
    static void TearDownTestSuite() {
        for (const auto& [variable, value] : saved_) {
            if (value) {
                ::setenv(variable.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(variable.c_str());
            }
        }
        // With an error_code, remove_all reports a failure instead of throwing, so a leftover file
        // cannot turn finished tests into an exception here.
        std::error_code ignored;
        fs::remove_all(base_, ignored);
        // Qt allows one application object at a time, and the set-up of the next suite creates
        // another.
        delete application_;
        application_ = nullptr;
    }

    void SetUp() override {
        // Counts on through all tests in the process. Each test therefore has a cache path of its
        // own, such as base_/cache-3, and cannot find a driver that an earlier test downloaded.
        // The folder is only named here, not created.
        static int count = 0;
        cache_home_ = base_ + "/cache-" + std::to_string(++count);
        ::setenv("XDG_CACHE_HOME", cache_home_.c_str(), 1);
        // Undoes the PATH of an earlier test that put the stale driver first.
        use_path({});
    }

    // PATH as this machine's without any chromedriver, after `first`.
    static void use_path(const std::string& first) {
        // With first = "/tmp/t/stale" this gives "/tmp/t/stale:/tmp/t/bin". An empty `first` is
        // handled apart because a leading colon would make an empty PATH entry, which means the
        // current directory.
        const std::string path =
            first.empty() ? path_without_driver_ : first + ":" + path_without_driver_;
        ::setenv("PATH", path.c_str(), 1);
    }

    // Takes the bare server address and appends /cft. A base address that already ends in /cft
    // must not go through here, or the suffix would be added twice.
    static DriverSearch search(const std::string& base) {
        return {std::vector<std::string>{}, base + "/cft"};
    }

    std::string cache() const { return cache_home_ + "/tidewren/chromedriver"; }
    // The layout the tests expect below XDG_CACHE_HOME: one folder for each version, as in
    // tidewren/chromedriver/<version>/chromedriver.
    std::string cached_driver() const { return cache() + "/" + chrome_.text() + "/chromedriver"; }

    std::vector<std::string> cache_entries() const {
        std::vector<std::string> names;
        std::error_code error;
        // If the cache folder does not exist, the error_code overload yields an end iterator and
        // the result is empty. "Never created" and "created but empty" therefore look the same to
        // the tests.
        for (const auto& entry : fs::directory_iterator(cache(), error)) {
            names.push_back(entry.path().filename().string());
        }
        // The order of directory iteration is unspecified, while ElementsAre compares in order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Serves the installed Chromium's driver, listed under its own build.
    void publish(fake::DownloadServer& server, std::string zip = driver_zip_) const {
        server.serve(latest, {200, fake::latest_patch_document(chrome_.text(), "linux64",
                                                               server.base() + zip_path)});
        // `zip` is a copy of its own, its default being evaluated at each call, so moving from it
        // leaves driver_zip_ intact for the next test.
        server.serve(zip_path, {200, std::move(zip)});
    }

    // Owned by the suite hooks: created in SetUpTestSuite, deleted in TearDownTestSuite.
    static inline QCoreApplication* application_ = nullptr;
    static inline std::string base_;
    // The installed Chromium's version, set once in suite set-up. The lists, the cache paths and
    // the expected messages are all derived from it, so the tests follow whatever Chromium the
    // machine has.
    static inline Version chrome_;
    static inline std::string driver_zip_;
    static inline std::string path_without_driver_;
    static inline std::string stale_folder_;
    static inline std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::string cache_home_;
};

// Starts with an empty cache and no driver on PATH, so the list and then the zip must be asked
// for, in that order. The single cache entry also shows that no temporary folder stays behind.
TEST_F(DriverObtainTest, NoDriverAnywhereIsDownloadedRunsASessionAndTheNextRunAsksNothing) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    publish(downloads);

    const std::string driver = find_or_obtain_chromedriver({}, search(downloads.base()));

    EXPECT_EQ(driver, cached_driver());
    EXPECT_THAT(downloads.requests(), ElementsAre(latest, zip_path));
    EXPECT_THAT(cache_entries(), ElementsAre(chrome_.text()));
    {
        // A real session shows more than a matching version: the unpacked file is complete,
        // executable and able to drive the installed Chromium.
        ChromeBrowser browser({{"--headless=new"}, driver, {}});
        browser.navigate("about:blank");
        EXPECT_EQ(browser.current_url(), "about:blank");
    }

    EXPECT_EQ(find_or_obtain_chromedriver({}, search(downloads.base())), driver);
    // The log covers the server's whole life, so a count still at 2 means that the second lookup
    // was answered from the cache alone.
    EXPECT_EQ(downloads.requests().size(), 2u) << "the second run asked the server again";
}

// One starting situation and the requests it should cause. The test demands the same driver path
// in every case; only the way there differs.
struct FoundCase : test::NamedCase {
    bool stale_first_on_path;
    enum class Cache { empty, filled, damaged } cache;
    bool build_listed;  // in the per-build document, else only as known-good
    // The exact log, in order. An empty list means that the lookup must not contact the server at
    // all.
    std::vector<std::string> requests;
};

class DriverFoundTest : public DriverObtainTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(DriverFoundTest, UsesTheDriverOfChromesMajorVersion) {
    const FoundCase& test = GetParam();
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    if (test.build_listed) {
        publish(downloads);
    } else {
        downloads.serve(latest, {200, fake::latest_patch_document("1.0.0.0", "linux64",
                                                                  downloads.base() + zip_path)});
        // Chromium's version is the second entry here, so taking the first would pick the wrong
        // build.
        downloads.serve(known_good,
                        {200, fake::known_good_document({"1.0.0.0", chrome_.text()}, "linux64",
                                                        downloads.base() + zip_path)});
        downloads.serve(zip_path, {200, driver_zip_});
    }
    if (test.cache == FoundCase::Cache::filled) {
        // A driver that an earlier run downloaded.
        fake::DownloadServer earlier(base_ + "/tls/server.pem", base_ + "/tls/server.key");
        // A second server fills the cache, so its two requests do not show up in the log of
        // `downloads`, which is compared later.
        publish(earlier);
        ASSERT_EQ(find_or_obtain_chromedriver({}, search(earlier.base())), cached_driver());
    } else if (test.cache == FoundCase::Cache::damaged) {
        // The file is at the right path and runs, but reports 1.2.3.4. Only asking for its version
        // can tell that the entry is wrong.
        write_program(cached_driver(), script_reporting("1.2.3.4"));
    }
    if (test.stale_first_on_path) {
        // Comes after the cache was filled, so the earlier run saw a PATH without any driver.
        use_path(stale_folder_);
    }

    const std::string driver = find_or_obtain_chromedriver({}, search(downloads.base()));

    EXPECT_EQ(driver, cached_driver());
    EXPECT_EQ(reported_by(driver), chrome_);
    EXPECT_EQ(downloads.requests(), test.requests);
    EXPECT_THAT(cache_entries(), ElementsAre(chrome_.text()));
}

// The request lists follow from the starting state. A filled cache needs none; an empty or damaged
// one needs the list and the zip; a build absent from the first list adds the known-good list
// between the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverFoundTest,
    ::testing::Values(
        FoundCase{"StaleDriverFirstOnPathIsPassedOver",
                  true,
                  FoundCase::Cache::empty,
                  true,
                  {latest, zip_path}},
        FoundCase{"StaleDriverFirstOnPathAndACachedOne", true, FoundCase::Cache::filled, true, {}},
        FoundCase{"BuildListedOnlyAsKnownGood",
                  false,
                  FoundCase::Cache::empty,
                  false,
                  {latest, known_good, zip_path}},
        FoundCase{"DamagedCacheEntryIsReplaced",
                  false,
                  FoundCase::Cache::damaged,
                  true,
                  {latest, zip_path}}),
    test::by_name);

// The failures' stand-ins: one server this process trusts, one it does not.
struct Servers {
    // The members are references because the object exists only for one call of `setup`. The
    // servers belong to the test body and outlive it.
    fake::DownloadServer& trusted;
    fake::DownloadServer& untrusted;
    const std::string& zip;  // the installed Chromium's driver
    const Version& chrome;

    // Serves `with_zip` as the driver of Chrome's build; returns the base address.
    std::string publish(fake::DownloadServer& server, const std::string& with_zip,
                        std::size_t cut_at = std::string::npos) const {
        server.serve(latest, {200, fake::latest_patch_document(chrome.text(), "linux64",
                                                               server.base() + zip_path)});
        // npos, the default, sends the zip whole. A smaller value ends the connection after that
        // many bytes, which is not the same as serving a shorter zip in a complete answer.
        server.serve(zip_path, {200, with_zip, cut_at});
        return server.base() + "/cft";
    }
};

// One way in which obtaining a driver fails. `setup` is a function because the server addresses it
// needs are known only once the test has started its servers.
struct FailCase : test::NamedCase {
    std::function<std::string(const Servers&)> setup;  // returns the base address
    std::string code;
    // A part of the message that only this failure has. The sentences common to all failures are
    // checked in the test body.
    std::string words;
};

class DriverNotObtainedTest : public DriverObtainTest,
                              public ::testing::WithParamInterface<FailCase> {};

// Each case must end in a BrowserStartError with its own code and wording, and leave the cache
// empty. Two cases may share a setup to check two parts of one long message.
TEST_P(DriverNotObtainedTest, SaysWhatHappenedAndKeepsNothing) {
    fake::DownloadServer trusted(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    fake::DownloadServer untrusted(base_ + "/other-tls/server.pem",
                                   base_ + "/other-tls/server.key");
    const std::string base = GetParam().setup({trusted, untrusted, driver_zip_, chrome_});
    try {
        // Builds the search by hand because `base` already ends in /cft.
        const std::string driver =
            find_or_obtain_chromedriver({}, {std::vector<std::string>{}, base});
        // Records the failure without leaving the test, so that the cache is still checked below.
        ADD_FAILURE() << "obtained " << driver;
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), GetParam().code);
        EXPECT_THAT(error.what(), HasSubstr(GetParam().words));
        const std::string major = std::to_string(chrome_.major());
        EXPECT_THAT(error.what(), HasSubstr("ChromeDriver " + major));
        EXPECT_THAT(error.what(), HasSubstr("put chromedriver " + major + " on PATH."));
        if (error.code() != "driver download failed") {
            // Only the network's failures are the student's connection to fix.
            EXPECT_THAT(error.what(), Not(HasSubstr("Connect to the internet")));
        }
        // What to do ends the text; a download refused leaves only trying again to the box.
        if (error.code() == "driver download refused") {
            EXPECT_EQ(error.advice().english(), "");
        } else {
            EXPECT_THAT(error.what(), EndsWith(". " + error.advice().english()));
            // Leaves out the first letter so that both "Press" at the start of a sentence and
            // "press" within one match.
            EXPECT_THAT(error.advice().english(), HasSubstr("ress Submit again"));
        }
    }
    EXPECT_THAT(cache_entries(), IsEmpty()) << "a cache entry or a temporary folder was left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverNotObtainedTest,
    ::testing::Values(
        FailCase{"ServerDown", [](const Servers&) { return fake::address_of_no_server() + "/cft"; },
                 "driver download failed",
                 "and could not download it: 127.0.0.1: Connection refused. Connect to the "
                 "internet and press Submit again, or put chromedriver "},
        // Not the network's absence: a certificate that only another computer trusts.
        FailCase{"UntrustedCertificate",
                 [](const Servers& s) { return s.publish(s.untrusted, s.zip); },
                 "driver download failed",
                 "could not download it: the certificate of 127.0.0.1 was not trusted ("},
        FailCase{"UntrustedCertificateMayBeTheNetworks",
                 [](const Servers& s) { return s.publish(s.untrusted, s.zip); },
                 "driver download failed",
                 "). A network that inspects HTTPS traffic, as some school and company networks "
                 "do, can cause this. On another network press Submit again, or put chromedriver "},
        FailCase{"DocumentNotFound", [](const Servers& s) { return s.trusted.base() + "/cft"; },
                 "driver download failed", "answered HTTP 404"},
        FailCase{"ZipNotFound",
                 [](const Servers& s) {
                     const std::string base = s.publish(s.trusted, s.zip);
                     // Replaces the zip's answer after publish has set it. The list still names
                     // the zip, so the 404 comes at the second step and not, as in
                     // DocumentNotFound, at the first.
                     s.trusted.serve(zip_path, {404, "gone"});
                     return base;
                 },
                 "driver download failed", "answered HTTP 404"},
        FailCase{"ConnectionDropsMidZip",
                 [](const Servers& s) { return s.publish(s.trusted, s.zip, s.zip.size() / 2); },
                 "driver download failed", "broke off"},
        FailCase{"ZipCutShort",
                 [](const Servers& s) {
                     // The server sends half the bytes as a complete answer. The transfer itself
                     // succeeds, and the damage shows only on unpacking, hence "unusable" and not
                     // "failed".
                     return s.publish(s.trusted, s.zip.substr(0, s.zip.size() / 2));
                 },
                 "driver download unusable", "the zip is damaged"},
        FailCase{"ZipWithoutTheDriver",
                 [](const Servers& s) {
                     // A valid zip with the wrong content: unpacking works, but no entry has the
                     // expected name.
                     return s.publish(s.trusted, fake::zip_of({{"README", "no driver here"}}));
                 },
                 "driver download unusable", "holds no " + entry_name},
        FailCase{"DriverOfAnotherVersion",
                 [](const Servers& s) {
                     // Everything succeeds up to the last check: the entry is found and the script
                     // runs, but it reports a version other than the one the list promised.
                     return s.publish(
                         s.trusted, fake::zip_of({{entry_name, script_reporting("155.0.7000.1")}}));
                 },
                 "driver download unusable", "reports version 155.0.7000.1"},
        FailCase{"NothingPublishedForThisMajor",
                 [](const Servers& s) {
                     const std::string zip_url = s.trusted.base() + zip_path;
                     s.trusted.serve(
                         latest, {200, fake::latest_patch_document("1.0.0.0", "linux64", zip_url)});
                     s.trusted.serve(known_good, {200, fake::known_good_document(
                                                           {"1.0.0.0"}, "linux64", zip_url)});
                     return s.trusted.base() + "/cft";
                 },
                 "driver not published", "list none for linux64"},
        FailCase{"ZipAddressIsNotHttps",
                 [](const Servers& s) {
                     // The list is valid and names the right build. Only the scheme of the zip's
                     // address is at fault, so the expected code is "refused", not a failed
                     // connection.
                     s.trusted.serve(latest, {200, fake::latest_patch_document(
                                                       s.chrome.text(), "linux64",
                                                       "http://127.0.0.1:1/chromedriver.zip")});
                     return s.trusted.base() + "/cft";
                 },
                 "driver download refused", "not an https address"},
        FailCase{"ListNotJson",
                 [](const Servers& s) {
                     // Sent with status 200, so the status gives no hint and the content itself
                     // has to be judged.
                     s.trusted.serve(latest, {200, "<html>Service Unavailable</html>"});
                     return s.trusted.base() + "/cft";
                 },
                 "driver list unusable", "is not in the expected form. Press Submit again later"},
        // The stand-in is also "localhost", a host of its own that no list names.
        FailCase{"ZipOnAnotherHost",
                 [](const Servers& s) {
                     const std::string elsewhere =
                         "https://localhost:" +
                         s.trusted.base().substr(s.trusted.base().rfind(':') + 1);
                     s.trusted.serve(latest,
                                     {200, fake::latest_patch_document(s.chrome.text(), "linux64",
                                                                       elsewhere + zip_path)});
                     // The zip really is available at that address, so the refusal can come only
                     // from the host name and not from a 404.
                     s.trusted.serve(zip_path, {200, s.zip});
                     return s.trusted.base() + "/cft";
                 },
                 "driver download refused",
                 "is on localhost, and Tidewren downloads ChromeDriver only from"},
        FailCase{"ZipRedirectedToAnotherHost",
                 [](const Servers& s) {
                     const std::string base = s.publish(s.trusted, s.zip);
                     const std::string elsewhere =
                         "https://localhost:" +
                         s.trusted.base().substr(s.trusted.base().rfind(':') + 1);
                     // The list names an accepted address and the other host appears only in the
                     // redirect, so the rule has to hold for redirect targets as well. The third
                     // value is cut_at, the fourth the redirect's target.
                     s.trusted.serve(zip_path, {302, "", std::string::npos, elsewhere + "/zip"});
                     return base;
                 },
                 "driver download refused", "redirected the download: the address"},
        FailCase{"ListRedirectedToHttp",
                 [](const Servers& s) {
                     s.trusted.serve(
                         latest, {302, "", std::string::npos, "http://127.0.0.1:1/cft/list.json"});
                     return s.trusted.base() + "/cft";
                 },
                 "driver download refused",
                 "redirected the download to the unencrypted address http://127.0.0.1:1/cft/"
                 "list.json"},
        FailCase{"ListRedirectedInALoop",
                 [](const Servers& s) {
                     // Two addresses that point at each other, first by a relative target with
                     // 302, then by an absolute one with 301. Both forms have to be followed for
                     // the loop to be noticed.
                     s.trusted.serve(latest, {302, "", std::string::npos, "/cft/elsewhere.json"});
                     s.trusted.serve("/cft/elsewhere.json",
                                     {301, "", std::string::npos, s.trusted.base() + latest});
                     return s.trusted.base() + "/cft";
                 },
                 "driver download failed", "sent the download round in a loop of redirects"}),
    test::by_name);

// Both programs inherit this test's PATH and XDG_CACHE_HOME, so they work towards the same cache
// entry at the same time. Each must succeed and print the same path, whichever finishes first.
TEST_F(DriverObtainTest, TwoProgramsDownloadingAtOnceBothGetTheOneWorkingDriver) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    publish(downloads);
    downloads.hold(zip_path, 2);  // both downloads are under way before either ends

    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < 2; ++i) {
        // QProcess can be neither copied nor moved, so the vector holds pointers to them.
        auto& program = programs.emplace_back(std::make_unique<QProcess>());
        program->start(TIDEWREN_OBTAIN_TOOL, {QString::fromStdString(downloads.base() + "/cft"),
                                              QString::fromStdString(base_ + "/tls/ca.pem")});
    }
    for (auto& program : programs) {
        ASSERT_TRUE(program->waitForFinished(120000));
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
        EXPECT_EQ(program->readAllStandardOutput().trimmed().toStdString(), cached_driver());
    }

    const auto requests = downloads.requests();
    // Shows that the race took place: had one program found the other's finished driver, the zip
    // would have been asked for once.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), zip_path), 2);
    EXPECT_THAT(cache_entries(), ElementsAre(chrome_.text()));
    EXPECT_EQ(reported_by(cached_driver()), chrome_);
}

TEST_F(DriverObtainTest, ADownloadRemovesWhatAStoppedOneLeftADayAgo) {
    const fs::path old_partial = cache() + "/" + chrome_.text() + ".partial-Old123";
    const fs::path recent_partial = cache() + "/" + chrome_.text() + ".partial-New456";
    write_program(old_partial / "chromedriver", "half");
    write_program(recent_partial / "chromedriver", "half");
    // Has to follow write_program, since creating a file inside a folder sets the folder's
    // modification time to now. 25 hours is just past the day after which the test expects a
    // leftover to go.
    fs::last_write_time(old_partial, fs::file_time_type::clock::now() - std::chrono::hours(25));
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    publish(downloads);

    find_or_obtain_chromedriver({}, search(downloads.base()));

    // A recent one may belong to a download still under way.
    EXPECT_THAT(cache_entries(), ElementsAre(chrome_.text(), recent_partial.filename().string()));
}

// What the lookup does when Chrome's version cannot be learned, so that no matching driver can be
// chosen.
struct NoVersionCase : test::NamedCase {
    std::string chrome_binary;
    bool stale_on_path;
    std::string code;  // empty: the driver on PATH is given
    std::string words;
};

class WithoutChromesVersionTest : public DriverObtainTest,
                                  public ::testing::WithParamInterface<NoVersionCase> {};

TEST_P(WithoutChromesVersionTest, GivesAnyDriverOrSaysWhatIsMissing) {
    const NoVersionCase& test = GetParam();
    if (test.stale_on_path) {
        use_path(stale_folder_);
    }
    try {
        // No server listens at this address. A lookup that tried to download would end with a
        // network failure instead of the code expected here.
        const std::string driver =
            find_or_obtain_chromedriver(test.chrome_binary, search(fake::address_of_no_server()));
        // Reached only when a driver was returned, which is right only for the case with an empty
        // code. If that case throws instead, the comparison of codes below fails.
        EXPECT_TRUE(test.code.empty()) << "gave " << driver;
        EXPECT_EQ(driver, stale_folder_ + "/chromedriver");
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), test.code);
        EXPECT_THAT(error.what(), HasSubstr(test.words));
    }
}

// The first path does not exist, whereas /bin/false runs but prints nothing. The lookup must tell
// "no Chrome" from "a Chrome of unknown version"; only the latter may fall back to whatever driver
// is on PATH.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutChromesVersionTest,
    ::testing::Values(
        NoVersionCase{"ChromeNotInstalled", "/nonexistent/chrome", false, "chrome not found",
                      "Chrome was not found. " + install_chrome_advice().english()},
        NoVersionCase{"ChromeSaysNoVersion", "/bin/false", false, "driver not found",
                      "cannot tell which version your Chrome (/bin/false) is"},
        // The driver then starts Chrome itself, or says why it cannot.
        NoVersionCase{"ChromeSaysNoVersionAndADriverIsOnPath", "/bin/false", true, "", ""}),
    test::by_name);

// ---- Bounds: time, memory, a driver that hangs, a cache that takes nothing ----

struct ToolRun {
    // Stays -1 if the tool was never started. WIFEXITED is false for that value, so a failed start
    // cannot pass for an ordinary exit.
    int status = -1;           // as waitpid gives it
    std::string error_output;  // what the tool printed on standard error
    long peak_kilobytes = 0;   // its own largest resident set, as it says last
};

// Runs the obtain tool against `base` in a process of its own, after `prefix`
// (a program that runs it, such as setpriv), with `extra` in its environment.
ToolRun run_obtain_tool(const std::string& base, const std::string& ca,
                        const std::vector<std::string>& prefix = {},
                        const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments = prefix;
    arguments.insert(arguments.end(), {TIDEWREN_OBTAIN_TOOL, base, ca});
    std::vector<char*> argv;
    // argv holds pointers into the strings of `arguments`, so that vector must not change from
    // here until the spawn. The same holds for `variables` and envp below.
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // `extra` goes before the inherited variables because glibc's getenv returns the first match.
    // An extra "HOME=..." thus wins over the HOME that is copied after it.
    std::vector<std::string> variables = extra;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    ToolRun run;
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: standard error becomes the pipe's write end,
    // then both original descriptors are closed. Standard output is not redirected.
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    pid_t pid = 0;
    // posix_spawnp looks argv[0] up on PATH, so a prefix such as setpriv needs no full path. It
    // returns the error number itself, 0 meaning success.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned == 0) {
        char buffer[512];
        // Ends when no write end is open any more, which is why the parent closed its own copy
        // first. Reading before waitpid matters: a tool with much to say would block on a full
        // pipe and never exit.
        for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
            run.error_output.append(buffer, static_cast<std::size_t>(got));
        }
        ::waitpid(pid, &run.status, 0);
        // Searches from the end because the tool prints its peak last. The marker is 13 characters
        // long, so "peak memory: 20480" yields 20480; stol ignores whatever follows the digits.
        const auto said = run.error_output.rfind("peak memory: ");
        if (said != std::string::npos) {
            run.peak_kilobytes = std::stol(run.error_output.substr(said + 13));
        }
    }
    ::close(pipe_ends[0]);
    return run;
}

// What the issue saw: one byte every 10 seconds, which no stall limit notices.
TEST_F(DriverObtainTest, ATrickledListIsGivenUp) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    // At one byte every 10 seconds, about 3 bytes arrive in 30 seconds, where 32 KB a second would
    // make 960 KB. Data keeps coming, so only a limit on the average speed ends this download.
    downloads.serve(
        latest,
        {200, fake::latest_patch_document(chrome_.text(), "linux64", downloads.base() + zip_path),
         std::string::npos, "", std::chrono::seconds(10)});
    const auto started = std::chrono::steady_clock::now();
    try {
        find_or_obtain_chromedriver({}, search(downloads.base()));
        ADD_FAILURE() << "obtained a driver";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver download failed");
        EXPECT_THAT(error.what(), HasSubstr("was too slow ("));
        EXPECT_THAT(error.what(), HasSubstr(" bytes in 30 seconds, where at least 32 KB a second"));
    }
    std::cout << "the trickle was given up after "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
    // A list that was given up must not leave a folder behind either.
    EXPECT_THAT(cache_entries(), IsEmpty());
}

// A sanitizer's own memory (its shadow, its quarantine of freed blocks) counts
// in a process's peak, some 350 MB here: the bound holds for the program as
// students get it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool peak_is_the_programs = false;
#else
constexpr bool peak_is_the_programs = true;
#endif

// A list far larger than any real one is not kept; one nested far deeper is not
// built. Either way the program stays small.
TEST_F(DriverObtainTest, AHugeOrDeeplyNestedListCostsLittleMemory) {
    struct Case {
        const char* name;
        std::size_t size;
        const char* words;
    };
    // The sizes lie on either side of the 32 MB limit. 50u << 20 is 52,428,800 bytes and is
    // stopped by size; 30u << 20 is 31,457,280 bytes, passes that limit and is stopped by its
    // depth.
    for (const Case& c : {Case{"50 MB of [", 50u << 20, "is larger than expected (over 32 MB)"},
                          Case{"30 MB of [", 30u << 20, "nests deeper than any real one"}}) {
        SCOPED_TRACE(c.name);
        fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
        downloads.serve(latest, {200, std::string(c.size, '[')});
        // Runs in a process of its own because this one holds the huge body to serve it, which
        // would count in its peak.
        const ToolRun run = run_obtain_tool(downloads.base() + "/cft", base_ + "/tls/ca.pem");
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
        EXPECT_THAT(run.error_output, HasSubstr(c.words));
        EXPECT_THAT(run.error_output, HasSubstr("Press Submit again later"));
        // Without a reported peak the value stays 0, and the upper bound below would pass without
        // having measured anything.
        EXPECT_GT(run.peak_kilobytes, 0);
        if (peak_is_the_programs) {
            // 128 * 1024 kilobytes, that is 128 MB.
            EXPECT_LT(run.peak_kilobytes, 128 * 1024);
        }
        std::cout << c.name << ": the program's peak memory was " << run.peak_kilobytes / 1024
                  << " MB\n";
    }
}

TEST_F(DriverObtainTest, ADownloadedDriverThatHangsIsEndedWithWhatItStarted) {
    const std::string child_file = base_ + "/hanging-driver-child";
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    // The script starts a long sleep in the background, notes its process id and waits for it.
    // Ending the script alone would leave the sleep running, and that is what the noted id
    // reveals.
    publish(downloads, fake::zip_of({{entry_name, "#!/bin/sh\nsleep 600 &\necho $! > " +
                                                      child_file + "\nwait\n"}}));
    try {
        find_or_obtain_chromedriver({}, search(downloads.base()));
        ADD_FAILURE() << "obtained a driver";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver download unusable");
        EXPECT_THAT(error.what(), HasSubstr("did not answer when asked its version "
                                            "(chromedriver --version) within 10 seconds"));
    }
    // The leading "0" lets stoll accept an empty file: "" becomes 0, and "4711" becomes "04711",
    // still 4711 because stoll reads base 10 by default.
    const long long child = std::stoll("0" + test::read_file(child_file));
    ASSERT_GT(child, 0) << "the driver never ran";
    EXPECT_FALSE(test::process_alive(child)) << "what the driver started outlived it";
    // If the child did outlive the driver, this keeps a failed test from leaving it asleep for the
    // rest of its ten minutes.
    test::end_process(child);
    EXPECT_THAT(cache_entries(), IsEmpty());
}

// Root writes anywhere: the check is made as an ordinary user, as students run it.
TEST_F(DriverObtainTest, ACacheThatCannotTakeTheDriverIsFoundBeforeAnyDownload) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    publish(downloads);
    ASSERT_TRUE(fs::create_directories(cache()));
    const std::string home = base_ + "/ordinary-home";
    fs::create_directories(home);
    // mkdtemp makes base_ accessible to its owner only. The other user has to pass through these
    // folders to reach the CA file and the cache.
    for (const std::string& folder : {base_, home, cache_home_, cache_home_ + "/tidewren"}) {
        fs::permissions(folder, fs::perms::all);
    }
    const std::string ca = home + "/ca.pem";  // the test CA's own folder is private
    fs::copy_file(base_ + "/tls/ca.pem", ca);
    fs::permissions(ca, fs::perms::owner_read | fs::perms::others_read);
    // Readable but not writable, for the owner and for others alike: the owner's bits count when
    // the tests already run as an ordinary user, the others' bits when setpriv switches to one.
    fs::permissions(cache(), fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // The switch is made only for root, since an ordinary user can neither change ids nor needs
    // to.
    const std::vector<std::string> as_ordinary_user =
        ::geteuid() == 0 ? std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534",
                                                    "--clear-groups"}
                         : std::vector<std::string>{};

    const ToolRun run =
        run_obtain_tool(downloads.base() + "/cft", ca, as_ordinary_user, {"HOME=" + home});

    fs::permissions(cache(), fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
    EXPECT_THAT(run.error_output, HasSubstr("could not keep it in " + cache()));
    EXPECT_THAT(run.error_output, HasSubstr("Check that this folder can be written"));
    // An empty log shows the order of the steps: the folder is tried before even the list is
    // requested.
    EXPECT_THAT(downloads.requests(), IsEmpty()) << "something was downloaded first";
}

// Answers --version correctly but fails with any other arguments. Unlike script_reporting with a
// wrong version, it passes the version check and shows its fault only when the browser starts it.
std::string fails_to_start(const std::string& version) {
    return "#!/bin/sh\nif [ \"$1\" = --version ]; then\n  echo 'ChromeDriver " + version +
           " (test-refs/heads/main@{#1})'\n  exit 0\nfi\necho 'cannot start' >&2\nexit 1\n";
}

TEST_F(DriverObtainTest, ACachedDriverThatDoesNotStartIsDownloadedAgain) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    publish(downloads);
    write_program(cached_driver(), fails_to_start(chrome_.text()));
    {
        // No driver path is given here, so the browser runs the lookup itself, with this test's
        // server as the source. That lets it fetch a new driver after the cached one failed to
        // start.
        ChromeBrowser browser({{"--headless=new"}, {}, {}, search(downloads.base())});
        browser.navigate("about:blank");
        EXPECT_EQ(browser.current_url(), "about:blank");
    }
    // One list and one zip: the cached driver passed its version check, so the download can only
    // have followed the failed start.
    EXPECT_THAT(downloads.requests(), ElementsAre(latest, zip_path));
    EXPECT_THAT(cache_entries(), ElementsAre(chrome_.text()));
    EXPECT_EQ(reported_by(cached_driver()), chrome_);
}

TEST_F(DriverObtainTest, ADriverThatStillDoesNotStartIsDownloadedOnlyOnce) {
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    // The published driver is as broken as the cached one, so downloading again can never help.
    // The test shows that the browser gives up after one attempt instead of going round.
    publish(downloads, fake::zip_of({{entry_name, fails_to_start(chrome_.text())}}));
    write_program(cached_driver(), fails_to_start(chrome_.text()));
    try {
        ChromeBrowser browser({{"--headless=new"}, {}, {}, search(downloads.base())});
        ADD_FAILURE() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver not started");
        EXPECT_THAT(error.what(), HasSubstr("stopped before it was ready"));
        EXPECT_THAT(error.what(), HasSubstr("Its error output: cannot start"));
    }
    // Exactly one download, made for the cached driver's failure. The failure of its replacement
    // causes no second one.
    EXPECT_THAT(downloads.requests(), ElementsAre(latest, zip_path));
}

// ---- A stop, asked for from another thread, as closing the window asks for it ----

// What a step of the lookup needs to be made to hang where a student's may.
struct StopStage {
    fake::DownloadServer& server;
    const std::string& zip;  // the installed Chromium's driver
    const Version& chrome;
    std::string cached_driver;  // where the cache keeps the driver of Chrome's version
    // The noted id serves twice: it shows that the step has been reached, and afterwards whether
    // the child was ended too.
    std::string hangs;          // a program that notes its child's id, then waits for it
    // Set to the test's cache_home_. Files placed directly in it lie outside
    // tidewren/chromedriver, so cache_entries does not count them.
    std::string folder;         // for the test's own files

    void publish(std::string with_zip, std::chrono::milliseconds trickle = {}) const {
        server.serve(latest, {200, fake::latest_patch_document(chrome.text(), "linux64",
                                                               server.base() + zip_path)});
        // `trickle` slows the zip down but not the list, so the lookup gets to the download
        // quickly and is then still busy with it when the stop comes.
        server.serve(zip_path, {200, std::move(with_zip), std::string::npos, "", trickle});
    }
};

// One step of the lookup made to last, with the sign that it has been reached and the cache state
// expected after the stop.
struct StopCase : test::NamedCase {
    // Readies the step; returns the Chrome whose driver is looked for (empty: the installed one).
    std::function<std::string(const StopStage&)> setup;
    // Whether the step is under way: the hanging program's child runs, else the
    // stand-in was asked for the zip.
    bool child_runs;
    bool cache_entry_kept;  // the cache's entry of Chrome's version, there before the lookup
};

class StoppedLookupTest : public DriverObtainTest,
                          public ::testing::WithParamInterface<StopCase> {};

// The lookup runs on a second thread while this one waits for the step to be under way and then
// asks for the stop. Stopping earlier could end the lookup before the step that the case is about.
TEST_P(StoppedLookupTest, EndsAtOnceAndLeavesNothing) {
    const StopCase& test = GetParam();
    fake::DownloadServer downloads(base_ + "/tls/server.pem", base_ + "/tls/server.key");
    // Named after the case, so that a case cannot take the id noted by another for its own
    // child's.
    const std::string child_file = base_ + "/stopped-child-" + test.name;
    const StopStage stage{downloads,
                          driver_zip_,
                          chrome_,
                          cached_driver(),
                          "#!/bin/sh\nsleep 600 &\necho $! > " + child_file + "\nwait\n",
                          cache_home_};
    const std::string chrome_binary = test.setup(stage);
    const auto under_way = [&] {
        if (test.child_runs) {
            // The script writes the id only after starting the child, so a file with content means
            // that the child was started.
            return !test::read_file(child_file).empty();
        }
        const auto requests = downloads.requests();
        return std::find(requests.begin(), requests.end(), zip_path) != requests.end();
    };

    std::stop_source stop;
    // Written by the lookup's thread and read here only after wait has returned, so it needs no
    // lock.
    std::string ended;  // how the lookup ended
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            ended = "with " + find_or_obtain_chromedriver(chrome_binary, search(downloads.base()),
                                                          stop.get_token());
        } catch (const Stopped&) {
            ended = "stopped";
        } catch (const std::exception& error) {
            // Any other error ends up in `ended`, so the comparison below prints its text. An
            // exception must not leave the thread's function.
            ended = error.what();
        }
    }));
    thread->start();
    ASSERT_TRUE(test::wait_until(std::chrono::seconds(30), under_way)) << "never got there";
    const auto asked = std::chrono::steady_clock::now();
    stop.request_stop();
    // Only an upper bound of 30 seconds, so that a lookup that ignores the stop fails the test
    // instead of blocking it. The time actually taken is printed below.
    ASSERT_TRUE(thread->wait(QDeadlineTimer(30000))) << "the lookup did not end";
    std::cout << test.name << ": the lookup ended "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count()
              << " s after the stop\n";

    EXPECT_EQ(ended, "stopped");
    if (test.child_runs) {
        const long long child = std::stoll("0" + test::read_file(child_file));
        EXPECT_FALSE(test::process_alive(child)) << "what the step ran outlived it";
        test::end_process(child);
    }
    // An entry that was there before must survive: being stopped during its check does not show
    // that the cached driver is damaged. In the other cases nothing may remain.
    EXPECT_EQ(cache_entries(), test.cache_entry_kept ? std::vector<std::string>{chrome_.text()}
                                                     : std::vector<std::string>{})
        << "a download, or the folder it was checked in, was left";
}

// The cases follow the order of the lookup's steps. The first returns a hanging program as Chrome;
// the others return an empty path, so the installed Chromium is asked and the lookup moves on to
// the cache and the download.
INSTANTIATE_TEST_SUITE_P(
    Steps, StoppedLookupTest,
    ::testing::Values(StopCase{"ChromesVersion",
                               [](const StopStage& s) {
                                   write_program(s.folder + "/chrome", s.hangs);
                                   return s.folder + "/chrome";
                               },
                               true, false},
                      StopCase{"Download",
                               [](const StopStage& s) {
                                   // The pause of 500 ms keeps the zip from completing before the
                                   // stop arrives.
                                   s.publish(s.zip, std::chrono::milliseconds(500));
                                   return std::string();
                               },
                               false, false},
                      StopCase{"DownloadedDriversCheck",
                               [](const StopStage& s) {
                                   s.publish(fake::zip_of({{entry_name, s.hangs}}));
                                   return std::string();
                               },
                               true, false},
                      StopCase{"CachedDriversCheck",
                               [](const StopStage& s) {
                                   // Nothing is published, since the lookup should still be
                                   // checking the cached driver when it is stopped.
                                   write_program(s.cached_driver, s.hangs);
                                   return std::string();
                               },
                               true, true}),
    test::by_name);

}  // namespace
}  // namespace tidewren::chrome
