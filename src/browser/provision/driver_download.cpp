// ChromeDriver from Chrome for Testing: which download fits a Chrome, fetching it
// over HTTPS, and taking the driver out of its zip.
#include "driver_download.h"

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

#include "sentences.h"
#include "stop.h"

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

[[noreturn]] void not_in_form(const Sentence& why) {
    throw DownloadError(DownloadError::Kind::content, why);
}

// Whether `document` nests arrays and objects more than `deepest` deep, in one
// pass over its text that passes over strings and their escapes. What is not
// JSON is left to the parse, which stops at its first error. (A parse with a
// depth callback would tell too, but nlohmann's callback parser looks through
// the whole parent at each object's end: a list of 40,000 builds took nearly a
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
        not_in_form(sentences::downloads_list_too_deep);
    }
    json parsed = json::parse(document.begin(), document.end(), nullptr, false);
    if (!parsed.is_object()) {
        not_in_form(sentences::downloads_list_unreadable);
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

[[noreturn]] void transfer_error(Said reason) {
    throw DownloadError(DownloadError::Kind::transfer, std::move(reason));
}

// Why `address` is not one to download from; nothing when it is.
Said refusal(const QUrl& address, const std::vector<std::string>& hosts) {
    const std::string text = address.toString().toStdString();
    if (!address.isValid() || address.host().isEmpty() || address.scheme() != "https") {
        return {sentences::download_not_https, {text}};
    }
    const std::string host = address.host().toStdString();
    if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) {
        std::vector<Said> allowed;
        for (auto one = hosts.begin(); one != hosts.end(); ++one) {
            if (std::find(hosts.begin(), one, *one) == one) {  // each host named once
                allowed.emplace_back(*one);
            }
        }
        return {sentences::download_host_not_allowed, {text, host, sentences::listed(allowed)}};
    }
    return {};
}

// One GET, in an event loop on the caller's thread: each step of it (the
// answer, a redirect, a piece of the body, the certificate check, the speed
// check) has a function of its own, and whatever ends the transfer early
// notes why, once, for the end to throw.
class Transfer {
  public:
    Transfer(std::string url, const QUrl& address, std::size_t max_bytes,
             const std::vector<std::string>& hosts);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs the transfer to its end; throws DownloadError for what went wrong,
    // Stopped when `stop` was asked for meanwhile.
    void run(const std::stop_token& stop);
    std::string body() { return std::move(body_); }

  private:
    void refuse(DownloadError::Kind kind, Said reason);
    void answer_overdue();
    void check_speed();
    void answer_arrived();
    void redirected(const QUrl& to);
    void take();
    void note_untrusted(const QList<QSslError>& errors);
    // After the loop: the error that says why the transfer failed, if it did.
    void throw_if_failed() const;

    const std::string url_;
    const std::string host_;
    const std::size_t max_bytes_;
    const std::vector<std::string>& hosts_;
    std::string body_;
    std::string answering_;          // the host whose answer is awaited
    std::vector<QUrl> visited_;      // the address and every one it redirected to
    std::size_t stretch_bytes_ = 0;  // taken in the current stretch of the speed check
    QStringList untrusted_;          // what the certificate check found, if it refused the server
    // Why the transfer was ended here, and of which kind.
    Said refused_;
    DownloadError::Kind refused_kind_ = DownloadError::Kind::transfer;
    QNetworkAccessManager manager_;
    std::unique_ptr<QNetworkReply> reply_;
    QEventLoop loop_;
    QTimer answer_timer_;
    QTimer speed_timer_;
};

Transfer::Transfer(std::string url, const QUrl& address, std::size_t max_bytes,
                   const std::vector<std::string>& hosts)
    : url_(std::move(url)),
      host_(address.host().toStdString()),
      max_bytes_(max_bytes),
      hosts_(hosts),
      answering_(host_),
      visited_{address} {
    manager_.setProxyFactory(new SystemProxies);  // the manager owns it
    QNetworkRequest request(address);
    // Each redirect is looked at below; certificate checks stay at Qt's full default.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(max_redirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Tidewren");
    reply_.reset(manager_.get(request));
    // Qt reads no further ahead than this: a fast line cannot pile up
    // copies of the body faster than it is taken.
    reply_->setReadBufferSize(read_ahead);

    answer_timer_.setSingleShot(true);
    QObject::connect(&answer_timer_, &QTimer::timeout, [this] { answer_overdue(); });
    QObject::connect(&speed_timer_, &QTimer::timeout, [this] { check_speed(); });
    QObject::connect(reply_.get(), &QNetworkReply::metaDataChanged, [this] { answer_arrived(); });
    QObject::connect(reply_.get(), &QNetworkReply::redirected,
                     [this](const QUrl& to) { redirected(to); });
    QObject::connect(reply_.get(), &QNetworkReply::sslErrors,
                     [this](const QList<QSslError>& errors) { note_untrusted(errors); });
    QObject::connect(reply_.get(), &QNetworkReply::readyRead, [this] { take(); });
    QObject::connect(reply_.get(), &QNetworkReply::finished, &loop_, &QEventLoop::quit);
}

void Transfer::run(const std::stop_token& stop) {
    // A stop, asked for on another thread, ends the transfer on this one. Made
    // after the reply and so removed before it: the call it queues goes with the reply.
    const std::stop_callback on_stop(stop, [this] {
        QMetaObject::invokeMethod(reply_.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    answer_timer_.start(answer_limit);
    if (!reply_->isFinished()) {
        // The caller's thread waits here, with no thread of ours: Qt objects live
        // only on threads Qt knows. No user input is taken meanwhile.
        loop_.exec(QEventLoop::ExcludeUserInputEvents);
    }
    throw_if_stopped(stop);
    if (refused_.empty() && reply_->error() == QNetworkReply::NoError &&
        reply_->bytesAvailable() > 0) {
        take();  // what came with the end, without a readyRead of its own
    }
    throw_if_failed();
}

void Transfer::refuse(DownloadError::Kind kind, Said reason) {
    if (refused_.empty()) {
        refused_kind_ = kind;
        refused_ = std::move(reason);
    }
    reply_->abort();
}

void Transfer::answer_overdue() {
    refuse(DownloadError::Kind::transfer,
           {sentences::download_not_answered, {answering_, std::to_string(answer_limit.count())}});
}

// The least speed, checked at the end of each stretch once the answer is in.
void Transfer::check_speed() {
    if (stretch_bytes_ < least_bytes_per_second * speed_stretch.count()) {
        const std::string seconds = std::to_string(speed_stretch.count());
        const std::string least = std::to_string(least_bytes_per_second >> 10);
        refuse(DownloadError::Kind::transfer,
               stretch_bytes_ == 0
                   ? Said(sentences::download_stalled, {answering_, seconds, least})
                   : Said(sentences::download_too_slow,
                          {answering_, std::to_string(stretch_bytes_), seconds, least}));
    }
    stretch_bytes_ = 0;
}

void Transfer::answer_arrived() {
    if (answer_timer_.isActive()) {
        answer_timer_.stop();
        stretch_bytes_ = 0;
        speed_timer_.start(speed_stretch);
    }
    // Room for what the answer announces, so that the body grows in place.
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > 0) {
        body_.reserve(std::min(static_cast<std::size_t>(announced), max_bytes_));
    }
}

void Transfer::redirected(const QUrl& to) {
    const QUrl target = visited_.back().resolved(to);
    if (target.scheme() == "http") {
        refuse(DownloadError::Kind::refused, {sentences::download_redirected_unencrypted,
                                              {host_, target.toString().toStdString()}});
        return;
    }
    if (std::find(visited_.begin(), visited_.end(), target) != visited_.end()) {
        refuse(DownloadError::Kind::transfer,
               {sentences::download_redirect_loop, {host_, target.toString().toStdString()}});
        return;
    }
    if (Said why = refusal(target, hosts_); !why.empty()) {
        refuse(DownloadError::Kind::refused,
               {sentences::download_redirected_to, {host_, std::move(why)}});
        return;
    }
    visited_.push_back(target);
    answering_ = target.host().toStdString();
    speed_timer_.stop();
    answer_timer_.start(answer_limit);
    emit reply_->redirectAllowed();
}

void Transfer::take() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        reply_->readAll();  // the body of a redirect being followed
        return;
    }
    if (status != 200) {
        const QString phrase =
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // The server's own words for its status stay as it gave them.
        refuse(DownloadError::Kind::transfer,
               {sentences::download_answered,
                {answering_,
                 std::to_string(status) + (phrase.isEmpty() ? "" : " " + phrase.toStdString()),
                 url_}});
        return;
    }
    const QByteArray chunk = reply_->readAll();
    const auto size = static_cast<std::size_t>(chunk.size());
    if (body_.size() + size > max_bytes_) {
        refuse(DownloadError::Kind::content,
               {sentences::download_too_large, {url_, std::to_string(max_bytes_ >> 20)}});
        return;
    }
    body_.append(chunk.constData(), size);
    stretch_bytes_ += size;
}

void Transfer::note_untrusted(const QList<QSslError>& errors) {
    for (const QSslError& error : errors) {
        if (!untrusted_.contains(error.errorString())) {
            untrusted_.push_back(error.errorString());
        }
    }
}

void Transfer::throw_if_failed() const {
    if (!refused_.empty()) {
        throw DownloadError(refused_kind_, refused_);
    }
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply_->error() == QNetworkReply::TooManyRedirectsError) {
        transfer_error(
            {sentences::download_redirected_too_often, {host_, std::to_string(max_redirects)}});
    }
    if (reply_->error() == QNetworkReply::SslHandshakeFailedError && !untrusted_.isEmpty()) {
        throw DownloadError(DownloadError::Kind::certificate,
                            {sentences::download_certificate_untrusted,
                             {answering_, untrusted_.join("; ").toStdString()}});
    }
    if (reply_->error() != QNetworkReply::NoError && status == 0) {
        // "Connection refused", "Host x not found", "SSL handshake failed: ...".
        const std::string reason = reply_->errorString().toStdString();
        transfer_error(reason.find(answering_) == std::string::npos
                           ? Said(sentences::where_then_what, {answering_, reason})
                           : Said(reason));
    }
    if (status != 200) {
        // An error page with no body, which readyRead never saw.
        transfer_error({sentences::download_answered, {answering_, std::to_string(status), url_}});
    }
    if (reply_->error() != QNetworkReply::NoError) {
        transfer_error(
            {sentences::download_broke_off, {answering_, reply_->errorString().toStdString()}});
    }
}

}  // namespace

std::optional<DriverDownload> pick_latest_patch(std::string_view document, const Version& chrome,
                                                const std::string& platform) {
    const json parsed = parse_document(document);
    const auto builds = parsed.find("builds");
    if (builds == parsed.end() || !builds->is_object()) {
        not_in_form(sentences::downloads_builds_unreadable);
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
        not_in_form(sentences::downloads_list_unreadable);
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
    if (Said refused = refusal(address, hosts); !refused.empty()) {
        throw DownloadError(DownloadError::Kind::refused, std::move(refused));
    }
    if (QCoreApplication::instance() == nullptr) {
        throw std::logic_error("fetch needs a QCoreApplication");
    }
    throw_if_stopped(stop);
    Transfer transfer(url, address, max_bytes, hosts);
    transfer.run(stop);
    return transfer.body();
}

void extract_entry(std::string_view zip, const std::string& entry, const QString& target) {
    const auto damaged = [](archive* reader) {
        const char* reason = archive_error_string(reader);
        return DownloadError(DownloadError::Kind::content,
                             reason != nullptr ? Said(sentences::zip_damaged, {reason})
                                               : Said(sentences::zip_unreadable));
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
            return DownloadError(DownloadError::Kind::content,
                                 {sentences::zip_entry_not_written,
                                  {target.toStdString(), out.errorString().toStdString()}});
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
                                    {sentences::zip_entry_too_large, {entry}});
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
    throw DownloadError(DownloadError::Kind::content, {sentences::zip_without_driver, {entry}});
}

}  // namespace tidewren::chrome
