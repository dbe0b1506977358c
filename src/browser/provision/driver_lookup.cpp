// Finding the ChromeDriver that fits the installed Chrome, or downloading it into
// Tidewren's own cache.
#include "driver_lookup.h"

#include <algorithm>
#include <iterator>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <QtCore/QUrl>

#include "browser.h"
#include "chrome_install.h"
#include "chrome_version.h"
#include "config.h"
#include "driver_cache.h"
#include "driver_download.h"
#include "sentences.h"

namespace tidewren::chrome {

namespace {

// Chrome for Testing's larger list was 3.8 MB in 2025 and grows by some 1.5 MB
// a year; the driver's zip is 9 to 11 MB.
constexpr std::size_t document_limit = 32u << 20;
// 64 MiB, several times what a driver zip takes. `fetch` reports a larger body as a content error,
// which `install` turns into a failed check.
constexpr std::size_t zip_limit = 64u << 20;

std::string native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// Every chromedriver on PATH, then in `places`, each file once.
std::vector<QString> driver_candidates(const DriverSearch& search) {
    // The order matters: `find_or_obtain_chromedriver` takes the first file whose major version
    // fits, so PATH goes before the other places.
    std::vector<QString> files;
    for (QString folder : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
        // A PATH entry may be wrapped in quotes, which are not part of the folder's name. The size
        // test keeps a lone quote, which both starts and ends the string, from counting as a pair.
        if (folder.size() >= 2 && folder.startsWith('"') && folder.endsWith('"')) {
            folder = folder.mid(1, folder.size() - 2);
        }
        // An empty entry, also what splitting an unset PATH gives, would turn into
        // "/chromedriver", a file in the root folder.
        if (!folder.isEmpty()) {
            files.push_back(QDir::fromNativeSeparators(folder) + "/" + driver_file_name());
        }
    }
    // A list that is set but empty adds nothing, which limits the search to PATH; only nullopt
    // brings in the usual places.
    if (search.places) {
        for (const std::string& place : *search.places) {
            files.push_back(QString::fromStdString(place));
        }
    } else {
        const auto usual = usual_driver_places();
        files.insert(files.end(), usual.begin(), usual.end());
    }
    std::vector<QString> candidates;
    std::vector<QString> seen;
    for (const QString& file : files) {
        // Links are resolved for the comparison alone: two PATH folders leading to one file give
        // one candidate, kept under the path where it was first found and not under the link's
        // target.
        const QString real = QFileInfo(file).canonicalFilePath();
        if (is_program(file) && std::find(seen.begin(), seen.end(), real) == seen.end()) {
            seen.push_back(real);
            // Absolute, so that a relative PATH entry still names the same file if the working
            // folder changes.
            candidates.push_back(QFileInfo(file).absoluteFilePath());
        }
    }
    return candidates;
}

// Messages, in the student's words.

std::string driver_name() {
    return driver_file_name().toStdString();
}

std::string major_of(const Version& chrome) {
    return std::to_string(chrome.major());
}

// For lists that could be read but hold no driver for this Chrome; a list that could not be
// fetched or read goes through `download_failed` instead.
BrowserStartError not_published(const Version& chrome, const std::string& platform) {
    const std::string major = major_of(chrome);
    return BrowserStartError(
        "driver not published",
        Said(sentences::driver_not_published_yet, {major, chrome.text(), platform}),
        Said(sentences::later_or_put_driver_on_path_now, {driver_name(), major}));
}

// For a driver that did arrive but cannot be used: a bad zip, no answer to the version question,
// or another version than the list promised.
BrowserStartError failed_check(const Version& chrome, const DriverDownload& download,
                               const Said& reason) {
    const std::string major = major_of(chrome);
    return BrowserStartError(
        "driver download unusable",
        Said(sentences::driver_download_failed_check, {download.version.text(), major, reason}),
        Said(sentences::again_or_put_driver_on_path, {driver_name(), major}));
}

BrowserStartError cannot_keep(const Version& chrome, const QString& folder, const Said& reason) {
    return BrowserStartError("driver cache failed",
                             Said(sentences::driver_not_kept,
                                  {major_of(chrome), native(folder), reason, driver_name()}));
}

// Before anything is downloaded: the cache can take the driver.
void check_cache(const QString& cache, const Version& chrome) {
    if (const Said refusal = cache_refusal(cache); !refusal.empty()) {
        throw cannot_keep(chrome, cache, refusal);
    }
}

// Downloads, unpacks and checks the driver in a staging folder, then places it
// in the cache: of two Tidewrens racing, the second uses the first one's.
QString install(const QString& cache, const Version& chrome, const DriverDownload& download,
                const std::string& platform, const std::vector<std::string>& hosts,
                const std::stop_token& stop) {
    remove_leftovers(cache);
    std::string zip;
    try {
        // Only DownloadError is caught here, so Stopped passes through to the caller unchanged.
        zip = fetch(download.url, zip_limit, hosts, stop);
    } catch (const DownloadError& error) {
        // Content errors must be sorted out before `download_failed`, which words that kind as an
        // unusable list. Here the list was fine and the zip is at fault, for example by exceeding
        // `zip_limit`.
        if (error.kind() == DownloadError::Kind::content) {
            throw failed_check(chrome, download, error.reason());
        }
        throw download_failed(chrome, error);
    }

    StagedDriver staged(cache, download.version);
    // The staging folder reports failure through `error()`, so this comes before anything is
    // written to `program()`.
    if (const std::string error = staged.error(); !error.empty()) {
        throw cannot_keep(chrome, cache, error);
    }
    const QString program = staged.program();
    try {
        // The zip holds the driver in a folder named after the platform: "linux64" gives
        // "chromedriver-linux64/chromedriver".
        extract_entry(zip, "chromedriver-" + platform + "/" + driver_name(), program);
    } catch (const DownloadError& error) {
        throw failed_check(chrome, download, error.reason());
    }
    zip = {};
    // A stop from here on removes the staging folder with the driver in it.
    std::vector<QString> unanswered;
    // One program is asked, so there is one output and `front()` is valid. Running the driver
    // before it is placed keeps one that cannot run here out of the cache.
    const auto reported =
        driver_version_in(version_outputs({program}, version_limit, &unanswered, stop).front());
    // Tested before the version, since a driver that gave no answer has no version to compare and
    // would otherwise be reported as one that does not run.
    if (!unanswered.empty()) {
        throw failed_check(
            chrome, download,
            Said(sentences::downloaded_driver_silent,
                 {driver_name() + " --version", std::to_string(version_limit.count())}));
    }
    // An empty `reported` also differs from the listed version, so this one test covers both a
    // driver that gave no readable version and one that gave the wrong one; the message then tells
    // them apart.
    if (reported != download.version) {
        throw failed_check(
            chrome, download,
            reported ? Said(sentences::downloaded_driver_of_other_version, {reported->text()})
                     : Said(sentences::downloaded_driver_does_not_run));
    }

    if (const auto placed = staged.place(stop)) {
        return *placed;
    }
    throw cannot_keep(chrome, cache,
                      Said(sentences::damaged_driver_stays, {native(staged.entry())}));
}

// Where drivers may come from: the lists' own host and the build's (or the
// search's) others.
std::vector<std::string> download_hosts(const std::string& base, const DriverSearch& search) {
    std::vector<std::string> hosts;
    // The search's hosts replace the build's list, they do not add to it.
    if (search.hosts) {
        hosts = *search.hosts;
    } else {
        hosts.assign(std::begin(config::CFT_DOWNLOAD_HOSTS), std::end(config::CFT_DOWNLOAD_HOSTS));
    }
    // By default the lists' host is one of the build's too.
    const std::string own = QUrl(QString::fromStdString(base)).host().toStdString();
    // Without its own host in the list, `fetch` would refuse the lists at a base address given by
    // the search. A base without a readable host adds nothing and is left for `fetch` to refuse.
    if (!own.empty() && std::find(hosts.begin(), hosts.end(), own) == hosts.end()) {
        hosts.push_back(own);
    }
    return hosts;
}

// Platform and cache are checked before the first request, so a computer that cannot use or keep a
// driver downloads nothing. The per-build list comes first, the known-good list only when that has
// no match.
QString obtain(const Version& chrome, const DriverSearch& search, const std::stop_token& stop) {
    const std::string base = search.downloads.empty() ? config::CFT_BASE_URL : search.downloads;
    const std::vector<std::string> hosts = download_hosts(base, search);
    const std::string platform = download_platform();
    if (platform.empty()) {
        throw BrowserStartError("driver not published",
                                Said(sentences::driver_not_published,
                                     {major_of(chrome), QSysInfo::prettyProductName().toStdString(),
                                      QSysInfo::currentCpuArchitecture().toStdString()}));
    }
    const QString cache = driver_cache_folder();
    check_cache(cache, chrome);
    std::optional<DriverDownload> download;
    try {
        // For Chrome 126.0.6478.114 this looks for the newest patch of 126.0.6478; the fallback
        // below accepts the newest driver of any 126 build.
        download = pick_latest_patch(
            fetch(base + "/" + std::string(latest_patch_document), document_limit, hosts, stop),
            chrome, platform);
        if (!download) {
            download = pick_known_good(
                fetch(base + "/" + std::string(known_good_document), document_limit, hosts, stop),
                chrome, platform);
        }
    } catch (const DownloadError& error) {
        // An error in the first list ends the attempt; the second is fetched only when the first
        // was readable and had no match.
        throw download_failed(chrome, error);
    }
    if (!download) {
        throw not_published(chrome, platform);
    }
    return install(cache, chrome, *download, platform, hosts, stop);
}

}  // namespace

BrowserStartError download_failed(const Version& chrome, const DownloadError& error) {
    const std::string major = major_of(chrome);
    switch (error.kind()) {
        // Only the lists get here with this kind, as `install` handles an unusable zip itself.
        case DownloadError::Kind::content:
            return BrowserStartError(
                "driver list unusable",
                Said(sentences::driver_list_unusable, {major, error.reason()}),
                Said(sentences::later_or_put_driver_on_path, {driver_name(), major}));
        case DownloadError::Kind::refused:
            return BrowserStartError(
                "driver download refused",
                Said(sentences::driver_download_refused, {major, error.reason(), driver_name()}));
        case DownloadError::Kind::certificate:
            // A filter that decrypts HTTPS shows its own certificate, which only
            // computers set up for that network trust.
            return BrowserStartError(
                "driver download failed",
                Said(sentences::driver_download_distrusted, {major, error.reason()}),
                Said(sentences::other_network_or_put_driver_on_path, {driver_name(), major}));
        // Leaves the switch for the return below, the one case where the advice is about the
        // connection.
        case DownloadError::Kind::transfer:
            break;
    }
    return BrowserStartError(
        "driver download failed", Said(sentences::driver_download_failed, {major, error.reason()}),
        Said(sentences::connect_or_put_driver_on_path, {driver_name(), major}));
}

BrowserStartError chrome_not_found(const std::string& code) {
    return BrowserStartError(code, sentences::chrome_not_found, install_chrome_advice());
}

std::string find_or_obtain_chromedriver(const std::string& chrome_binary,
                                        const DriverSearch& search, const std::stop_token& stop) {
    const InstalledChrome chrome = installed_chrome(QString::fromStdString(chrome_binary));
    const std::vector<QString> candidates = driver_candidates(search);

    // Chrome's version and every candidate's, asked at once: Chromium alone
    // takes a quarter of a second to answer.
    std::vector<QString> programs = candidates;
    // Chrome is run only when its version is not already known and there is a program to ask.
    const bool ask_chrome = !chrome.version && !chrome.version_program.isEmpty();
    if (ask_chrome) {
        // Added last, so that `outputs[i]` still belongs to `candidates[i]` and Chrome's answer is
        // at the back: with two drivers it is `outputs[2]`.
        programs.push_back(chrome.version_program);
    }
    const std::vector<std::string> outputs =
        version_outputs(programs, version_limit, nullptr, stop);
    // `back()` is reached only when Chrome was asked; otherwise `outputs` may be empty, or end
    // with a driver's answer.
    const std::optional<Version> chrome_version =
        ask_chrome ? browser_version_in(outputs.back()) : chrome.version;

    if (!chrome_version) {
        // The driver then starts Chrome, or says plainly why it cannot.
        if (!candidates.empty()) {
            return native(candidates.front());
        }
        if (!chrome.found()) {
            throw chrome_not_found("chrome not found");
        }
        throw BrowserStartError("driver not found",
                                chrome.version_program.isEmpty()
                                    ? Said(sentences::chrome_version_unknown, {driver_name()})
                                    : Said(sentences::chrome_version_unknown_of,
                                           {native(chrome.version_program), driver_name()}));
    }
    // Bounded by the candidates and not by `outputs`, which may hold Chrome's answer as one more
    // entry.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto version = driver_version_in(outputs[i]);
        // Only the major version has to agree: driver 126.0.6478.55 serves Chrome 126.0.6478.114.
        // The first fit wins, even if a later candidate is closer.
        if (version && version->major() == chrome_version->major()) {
            return native(candidates[i]);
        }
    }
    if (const auto cached = cached_driver(driver_cache_folder(), *chrome_version, stop)) {
        return native(*cached);
    }
    // The only step that uses the network, reached when neither the candidates nor the cache had a
    // fitting driver.
    return native(obtain(*chrome_version, search, stop));
}

}  // namespace tidewren::chrome
