// ChromeDriver from Chrome for Testing: which download fits a Chrome, fetching it
// over HTTPS, and taking the driver out of its zip.
#include "chrome/driver_download.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslError>
#include <nlohmann/json.hpp>

#include "chrome/stop.h"

namespace tidewren::chrome {

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// Connecting, the TLS handshake and the server's first answer.
constexpr auto answer_limit = 20s;
// The least speed taken for a working line, over each stretch of this length:
// 32 KB a second, a quarter of the slowest mobile data. Chrome for Testing's
// lists (3 to 4 MB in 2025, growing by some 1.5 MB a year) then take 2 minutes
// at worst and the driver's zip (9 to 11 MB) 6, while a line that trickles, or
// that stops, is given up within the stretch. A time limit on the whole could not
// be both: one that lets the zip through on a slow line lets a trickled list hang
// as long.
constexpr auto speed_stretch = 30s;
constexpr std::size_t least_bytes_per_second = 32 * 1024;
// How far Qt may read ahead of what has been taken from it.
constexpr qint64 read_ahead = 1 << 20;
// Chrome for Testing redirects nothing today; a mirror may, once or twice.
constexpr int max_redirects = 10;
// ChromeDriver is some 20 MB unpacked; far more is not a driver.
constexpr qint64 max_driver_bytes = 256LL << 20;
// The real lists nest 6 deep; the parser's memory grows with the depth.
constexpr int deepest_document = 32;

[[noreturn]] void not_in_form(const std::string& what) {
    throw DownloadError(DownloadError::Kind::content,
                        "Chrome for Testing's " + what + " is not in the expected form");
}

// Whether `document` nests arrays and objects more than `deepest` deep, in one
// pass over its text that passes over strings and their escapes. What is not
// JSON is left to the parse, which stops at its first error. (A parse with a
// depth callback would tell too, but nlohmann's callback parser looks through
// the whole parent at each value's end: a list of 40,000 builds took half a
// minute.)
bool nests_deeper_than(std::string_view document, int deepest) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const char c = document[i];
        if (in_string) {
            if (c == '\\') {
                ++i;  // the escaped character, a quote or another backslash among them
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

json parse_document(std::string_view document) {
    if (nests_deeper_than(document, deepest_document)) {
        not_in_form("list of versions (it nests deeper than any real one)");
    }
    json parsed = json::parse(document.begin(), document.end(), nullptr, false);
    if (!parsed.is_object()) {
        not_in_form("list of versions");
    }
    return parsed;
}

// The chromedriver download for `platform` in one version's entry.
std::optional<DriverDownload> driver_in(const json& entry, const std::string& platform) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto version_text = entry.find("version");
    const auto downloads = entry.find("downloads");
    if (version_text == entry.end() || !version_text->is_string() || downloads == entry.end() ||
        !downloads->is_object()) {
        return std::nullopt;
    }
    const auto version = parse_version(version_text->get_ref<const std::string&>());
    const auto drivers = downloads->find("chromedriver");
    if (!version || drivers == downloads->end() || !drivers->is_array()) {
        return std::nullopt;
    }
    for (const json& download : *drivers) {
        if (download.is_object() && download.value("platform", json()) == platform &&
            download.value("url", json()).is_string()) {
            return DriverDownload{*version, download["url"].get<std::string>()};
        }
    }
    return std::nullopt;
}

// The proxy the system would use for each address: a school's proxy, or its
// automatic configuration, applies to this download as to the browser.
class SystemProxies : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

[[noreturn]] void transfer_error(const std::string& reason) {
    throw DownloadError(DownloadError::Kind::transfer, reason);
}

// Why `address` is not one to download from; empty when it is.
std::string refusal(const QUrl& address, const std::vector<std::string>& hosts) {
    const std::string text = address.toString().toStdString();
    if (!address.isValid() || address.host().isEmpty() || address.scheme() != "https") {
        return "the address " + text + " is not an https address";
    }
    const std::string host = address.host().toStdString();
    if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) {
        std::string allowed;
        for (auto one = hosts.begin(); one != hosts.end(); ++one) {
            if (std::find(hosts.begin(), one, *one) == one) {  // each host named once
                allowed += (allowed.empty() ? "" : ", ") + *one;
            }
        }
        return "the address " + text + " is on " + host +
               ", and Tidewren downloads ChromeDriver only from " + allowed;
    }
    return {};
}

std::string megabytes(std::size_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

}  // namespace

std::optional<DriverDownload> pick_latest_patch(std::string_view document, const Version& chrome,
                                                const std::string& platform) {
    const json parsed = parse_document(document);
    const auto builds = parsed.find("builds");
    if (builds == parsed.end() || !builds->is_object()) {
        not_in_form("list of builds");
    }
    const auto entry = builds->find(chrome.build());
    if (entry == builds->end()) {
        return std::nullopt;
    }
    auto found = driver_in(*entry, platform);
    if (found && found->version.build() != chrome.build()) {
        return std::nullopt;
    }
    return found;
}

std::optional<DriverDownload> pick_known_good(std::string_view document, const Version& chrome,
                                              const std::string& platform) {
    const json parsed = parse_document(document);
    const auto versions = parsed.find("versions");
    if (versions == parsed.end() || !versions->is_array()) {
        not_in_form("list of versions");
    }
    std::optional<DriverDownload> newest;
    for (const json& entry : *versions) {
        auto found = driver_in(entry, platform);
        if (found && found->version.major() == chrome.major() &&
            (!newest || newest->version < found->version)) {
            newest = std::move(found);
        }
    }
    return newest;
}

std::string fetch(const std::string& url, std::size_t max_bytes,
                  const std::vector<std::string>& hosts, const std::stop_token& stop) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (const std::string refused = refusal(address, hosts); !refused.empty()) {
        throw DownloadError(DownloadError::Kind::refused, refused);
    }
    if (QCoreApplication::instance() == nullptr) {
        throw std::logic_error("fetch needs a QCoreApplication");
    }
    throw_if_stopped(stop);
    const std::string host = address.host().toStdString();

    std::string body;
    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxies);  // the manager owns it
    QNetworkRequest request(address);
    // Each redirect is looked at below; certificate checks stay at Qt's full default.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(max_redirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Tidewren");
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Qt reads no further ahead than this: a fast line cannot pile up
    // copies of the body faster than it is taken.
    reply->setReadBufferSize(read_ahead);

    // Why we ended the transfer ourselves, and of which kind.
    std::string refused;
    DownloadError::Kind refused_kind = DownloadError::Kind::transfer;
    const auto refuse = [&](DownloadError::Kind kind, const std::string& reason) {
        if (refused.empty()) {
            refused_kind = kind;
            refused = reason;
        }
        reply->abort();
    };
    std::string answering = host;  // the host whose answer is awaited
    QStringList untrusted;         // what the certificate check found, if it refused the server
    QEventLoop loop;
    QTimer answer_timer;
    answer_timer.setSingleShot(true);
    QObject::connect(&answer_timer, &QTimer::timeout, [&] {
        refuse(DownloadError::Kind::transfer, "no answer from " + answering + " within " +
                                                  std::to_string(answer_limit.count()) +
                                                  " seconds");
    });
    // The least speed, checked at the end of each stretch once the answer is in.
    std::size_t stretch_bytes = 0;
    QTimer speed_timer;
    QObject::connect(&speed_timer, &QTimer::timeout, [&] {
        if (stretch_bytes < least_bytes_per_second * speed_stretch.count()) {
            refuse(DownloadError::Kind::transfer,
                   "the download from " + answering + " was too slow (" +
                       (stretch_bytes == 0 ? std::string("nothing")
                                           : std::to_string(stretch_bytes) + " bytes") +
                       " in " + std::to_string(speed_stretch.count()) +
                       " seconds, where at least " + std::to_string(least_bytes_per_second >> 10) +
                       " KB a second are needed)");
        }
        stretch_bytes = 0;
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] {
        if (answer_timer.isActive()) {
            answer_timer.stop();
            stretch_bytes = 0;
            speed_timer.start(speed_stretch);
        }
        // Room for what the answer announces, so that the body grows in place.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0) {
            body.reserve(std::min(static_cast<std::size_t>(announced), max_bytes));
        }
    });
    std::vector<QUrl> visited = {address};
    QObject::connect(reply.get(), &QNetworkReply::redirected, [&](const QUrl& to) {
        const QUrl target = visited.back().resolved(to);
        if (target.scheme() == "http") {
            refuse(DownloadError::Kind::refused,
                   host + " redirected the download to the unencrypted address " +
                       target.toString().toStdString() + ", which Tidewren refuses");
            return;
        }
        if (std::find(visited.begin(), visited.end(), target) != visited.end()) {
            refuse(DownloadError::Kind::transfer,
                   host + " sent the download round in a loop of redirects (" +
                       target.toString().toStdString() + " again)");
            return;
        }
        if (const std::string why = refusal(target, hosts); !why.empty()) {
            refuse(DownloadError::Kind::refused, host + " redirected the download: " + why);
            return;
        }
        visited.push_back(target);
        answering = target.host().toStdString();
        speed_timer.stop();
        answer_timer.start(answer_limit);
        emit reply->redirectAllowed();
    });
    const auto take = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400) {
            reply->readAll();  // the body of a redirect being followed
            return;
        }
        if (status != 200) {
            const QString phrase =
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            refuse(DownloadError::Kind::transfer,
                   answering + " answered HTTP " + std::to_string(status) +
                       (phrase.isEmpty() ? "" : " " + phrase.toStdString()) + " for " + url);
            return;
        }
        const QByteArray chunk = reply->readAll();
        const auto size = static_cast<std::size_t>(chunk.size());
        if (body.size() + size > max_bytes) {
            refuse(DownloadError::Kind::content,
                   url + " is larger than expected (over " + megabytes(max_bytes) + ")");
            return;
        }
        body.append(chunk.constData(), size);
        stretch_bytes += size;
    };
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors) {
            if (!untrusted.contains(error.errorString())) {
                untrusted.push_back(error.errorString());
            }
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A stop, asked for on another thread, ends the transfer on this one. Made
    // after the reply and so removed before it: the call it queues goes with the reply.
    const std::stop_callback on_stop(stop, [&reply] {
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    answer_timer.start(answer_limit);
    if (!reply->isFinished()) {
        // The caller's thread waits here, with no thread of ours: Qt objects live
        // only on threads Qt knows. No user input is taken meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    throw_if_stopped(stop);
    if (refused.empty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > 0) {
        take();  // what came with the end, without a readyRead of its own
    }

    if (!refused.empty()) {
        throw DownloadError(refused_kind, refused);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        transfer_error(host + " redirected the download more than " +
                       std::to_string(max_redirects) + " times");
    }
    if (reply->error() == QNetworkReply::SslHandshakeFailedError && !untrusted.isEmpty()) {
        throw DownloadError(DownloadError::Kind::certificate,
                            "the certificate of " + answering + " was not trusted (" +
                                untrusted.join("; ").toStdString() + ")");
    }
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        // "Connection refused", "Host x not found", "SSL handshake failed: ...".
        const std::string reason = reply->errorString().toStdString();
        transfer_error(reason.find(answering) == std::string::npos ? answering + ": " + reason
                                                                   : reason);
    }
    if (status != 200) {
        // An error page with no body, which readyRead never saw.
        transfer_error(answering + " answered HTTP " + std::to_string(status) + " for " + url);
    }
    if (reply->error() != QNetworkReply::NoError) {
        transfer_error("the download from " + answering + " broke off (" +
                       reply->errorString().toStdString() + ")");
    }
    return body;
}

void extract_entry(std::string_view zip, const std::string& entry, const QString& target) {
    const auto damaged = [](archive* reader) {
        const char* reason = archive_error_string(reader);
        return DownloadError(DownloadError::Kind::content,
                             std::string("the zip is damaged (") +
                                 (reason != nullptr ? reason : "unreadable") + ")");
    };
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                        &archive_read_free);
    if (!reader) {
        throw std::bad_alloc();
    }
    // The central directory at the end is the zip's index: a zip cut short has
    // none, and is not read even where its first entries are whole.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_memory(reader.get(), zip.data(), zip.size()) != ARCHIVE_OK) {
        throw damaged(reader.get());
    }
    archive_entry* header = nullptr;
    int status = ARCHIVE_OK;
    // A warning (a name in an odd encoding, say) concerns only that entry.
    while ((status = archive_read_next_header(reader.get(), &header)) == ARCHIVE_OK ||
           status == ARCHIVE_WARN) {
        const char* name = archive_entry_pathname(header);
        if (name == nullptr || entry != name) {
            continue;
        }
        QFile out(target);
        const auto cannot_write = [&] {
            return DownloadError(
                DownloadError::Kind::content,
                "cannot write " + target.toStdString() + ": " + out.errorString().toStdString());
        };
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            throw cannot_write();
        }
        char buffer[64 * 1024];
        qint64 written = 0;
        la_ssize_t got = 0;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            written += got;
            if (written > max_driver_bytes) {
                throw DownloadError(DownloadError::Kind::content,
                                    entry + " in the zip is implausibly large");
            }
            if (out.write(buffer, got) != got) {
                throw cannot_write();
            }
        }
        if (got < 0) {
            throw damaged(reader.get());
        }
        if (!out.flush()) {
            throw cannot_write();
        }
        out.close();
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return;
    }
    if (status != ARCHIVE_EOF) {
        throw damaged(reader.get());
    }
    throw DownloadError(DownloadError::Kind::content, "the zip holds no " + entry);
}

}  // namespace tidewren::chrome
