// ChromeDriver from Chrome for Testing: which download fits a Chrome, fetching it
// over HTTPS, and taking the driver out of its zip.
#include "webdriver/driver_download.h"

#include <archive.h>
#include <archive_entry.h>

#include <chrono>
#include <memory>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxyFactory>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslError>
#include <nlohmann/json.hpp>

namespace tidewren::webdriver {

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// Connecting, the TLS handshake and the server's first answer.
constexpr auto answer_limit = 20s;
// No byte at all for this long is a dead connection, whatever the line's speed.
constexpr auto stall_limit = 30s;
// ChromeDriver is some 20 MB unpacked; far more is not a driver.
constexpr qint64 max_driver_bytes = 256LL << 20;

json parse_document(std::string_view document) {
    json parsed = json::parse(document.begin(), document.end(), nullptr, false);
    if (!parsed.is_object()) {
        throw DownloadError(DownloadError::Kind::content,
                            "Chrome for Testing's list of versions is not in the expected form");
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

}  // namespace

std::optional<DriverDownload> pick_latest_patch(std::string_view document, const Version& chrome,
                                                const std::string& platform) {
    const json parsed = parse_document(document);
    const auto builds = parsed.find("builds");
    if (builds == parsed.end() || !builds->is_object()) {
        throw DownloadError(DownloadError::Kind::content,
                            "Chrome for Testing's list of builds is not in the expected form");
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
        throw DownloadError(DownloadError::Kind::content,
                            "Chrome for Testing's list of versions is not in the expected form");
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

std::string fetch(const std::string& url, std::size_t max_bytes) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != "https" || address.host().isEmpty()) {
        transfer_error("the address " + url + " is not an https address");
    }
    if (QCoreApplication::instance() == nullptr) {
        throw std::logic_error("fetch needs a QCoreApplication");
    }
    const std::string host = address.host().toStdString();

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxies);  // the manager owns it
    QNetworkRequest request(address);
    // Redirects only to https; certificate checks stay at Qt's full default.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(stall_limit).count()));
    request.setHeader(QNetworkRequest::UserAgentHeader, "Tidewren");
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));

    std::string body;
    std::string refused;    // why we ended the transfer ourselves
    QStringList untrusted;  // what the certificate check found, if it refused the server
    QEventLoop loop;
    QTimer answer_timer;
    answer_timer.setSingleShot(true);
    QObject::connect(&answer_timer, &QTimer::timeout, [&] {
        refused = "no answer from " + host + " within " + std::to_string(answer_limit.count()) +
                  " seconds";
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &answer_timer, &QTimer::stop);
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors) {
            if (!untrusted.contains(error.errorString())) {
                untrusted.push_back(error.errorString());
            }
        }
    });
    const auto take = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            const QString phrase =
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            refused = host + " answered HTTP " + std::to_string(status) +
                      (phrase.isEmpty() ? "" : " " + phrase.toStdString()) + " for " + url;
            reply->abort();
            return;
        }
        const QByteArray chunk = reply->readAll();
        if (body.size() + static_cast<std::size_t>(chunk.size()) > max_bytes) {
            refused =
                url + " is larger than expected (over " + std::to_string(max_bytes >> 20) + " MB)";
            reply->abort();
            return;
        }
        body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    answer_timer.start(answer_limit);
    if (!reply->isFinished()) {
        // The caller's thread waits here, with no thread of ours: Qt objects live
        // only on threads Qt knows. On the window's thread the window still
        // repaints, but clicks, keys and a request to close wait, as they do for
        // the rest of the run: no second Submit starts and nothing closes mid-run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (refused.empty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > 0) {
        take();  // what came with the end, without a readyRead of its own
    }

    if (!refused.empty()) {
        transfer_error(refused);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        transfer_error("the download from " + host + " stalled (nothing arrived for " +
                       std::to_string(stall_limit.count()) + " seconds)");
    }
    if (reply->error() == QNetworkReply::SslHandshakeFailedError && !untrusted.isEmpty()) {
        throw DownloadError(DownloadError::Kind::certificate,
                            "the certificate of " + host + " was not trusted (" +
                                untrusted.join("; ").toStdString() + ")");
    }
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        // "Connection refused", "Host x not found", "SSL handshake failed: ...".
        const std::string reason = reply->errorString().toStdString();
        transfer_error(reason.find(host) == std::string::npos ? host + ": " + reason : reason);
    }
    if (status != 200) {
        // An error page with no body, which readyRead never saw.
        transfer_error(host + " answered HTTP " + std::to_string(status) + " for " + url);
    }
    if (reply->error() != QNetworkReply::NoError) {
        transfer_error("the download from " + host + " broke off (" +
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
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            throw DownloadError(
                DownloadError::Kind::content,
                "cannot write " + target.toStdString() + ": " + out.errorString().toStdString());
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
                throw DownloadError(DownloadError::Kind::content,
                                    "cannot write " + target.toStdString() + ": " +
                                        out.errorString().toStdString());
            }
        }
        if (got < 0) {
            throw damaged(reader.get());
        }
        if (!out.flush()) {
            throw DownloadError(
                DownloadError::Kind::content,
                "cannot write " + target.toStdString() + ": " + out.errorString().toStdString());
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

}  // namespace tidewren::webdriver
