// ChromeDriver from Chrome for Testing: which download fits a Chrome, fetching it
// over HTTPS, and taking the driver out of its zip.
#pragma once

#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QtCore/QString>

#include "chrome_version.h"
#include "said.h"

namespace tidewren::chrome {

// Chrome for Testing's two documents, each at <base address>/<name>.
inline constexpr std::string_view latest_patch_document =
    "latest-patch-versions-per-build-with-downloads.json";
inline constexpr std::string_view known_good_document = "known-good-versions-with-downloads.json";

struct DriverDownload {
    Version version;
    std::string url;
};

// A download that failed, or a document or zip that is not what it should be.
// reason() says why, as a sentence of the catalogue for the end of another
// sentence; what() is its English.
class DownloadError : public std::runtime_error {
  public:
    enum class Kind {
        transfer,     // no connection, an HTTP error, too slow: the network's fault
        certificate,  // the server's certificate was not trusted
        content,      // arrived, but is not a usable list or zip
        refused,      // an address Tidewren does not download from
    };
    DownloadError(Kind kind, Said reason)
        : std::runtime_error(reason.english()), kind_(kind), reason_(std::move(reason)) {}
    Kind kind() const noexcept { return kind_; }
    const Said& reason() const noexcept { return reason_; }

  private:
    Kind kind_;
    Said reason_;
};

// The newest patch of `chrome`'s MAJOR.MINOR.BUILD, from the per-build document;
// nullopt when it lists no driver of that build for `platform`. Throws
// DownloadError (content) for a document of another shape.
std::optional<DriverDownload> pick_latest_patch(std::string_view document, const Version& chrome,
                                                const std::string& platform);

// The newest driver of `chrome`'s major version, from the known-good document;
// nullopt when there is none for `platform`. Throws as above.
std::optional<DriverDownload> pick_known_good(std::string_view document, const Version& chrome,
                                              const std::string& platform);

// GETs `url` and returns its body: the system's proxy settings and certificate
// store, full certificate and host name checks, a bound on waiting for the
// answer and a least speed for the rest, at most `max_bytes` (else a content
// error). `url`, and every address it redirects to, must be https on one of
// `hosts` (else refused). The transfer runs in an event loop on the caller's
// thread, which may be any thread Qt knows, and takes no user input meanwhile.
// Needs a QCoreApplication. Throws DownloadError; Stopped when `stop` is asked
// for, from any thread, before the transfer has ended, which ends it at once.
std::string fetch(const std::string& url, std::size_t max_bytes,
                  const std::vector<std::string>& hosts, const std::stop_token& stop = {});

// Writes the file `entry` ("chromedriver-linux64/chromedriver") of the zip
// `zip` to `target`, which must not exist, and makes it executable. Throws
// DownloadError (content) when the zip is damaged, lacks the entry or the entry
// is implausibly large; `target` may then hold part of it.
void extract_entry(std::string_view zip, const std::string& entry, const QString& target);

}  // namespace tidewren::chrome
