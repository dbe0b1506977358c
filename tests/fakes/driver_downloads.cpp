// Chrome for Testing's download endpoints on loopback over HTTPS, and the rest a
// test of the driver download needs: zips, a trusted test CA, a PATH without chromedriver.
#include "fakes/driver_downloads.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <archive.h>
#include <archive_entry.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <httplib.h>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <nlohmann/json.hpp>

namespace tidewren::fake {

namespace fs = std::filesystem;
using json = nlohmann::json;

// One catch-all handler answers each GET from what serve and hold have set up. The handler and
// those calls run on different threads, so they share replies_, holds_, waiting_ and requests_
// under mutex_.
DownloadServer::DownloadServer(const std::string& cert, const std::string& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
    if (!server_->is_valid()) {
        throw std::runtime_error("cannot load the certificate " + cert);
    }
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Recorded before any waiting or lookup, so requests() also shows held requests and those
        // answered with 404.
        requests_.push_back(request.path);
        if (const auto hold = holds_.find(request.path); hold != holds_.end()) {
            // The count, not the entry, which the destructor clears to let requests go.
            const int count = hold->second;
            ++waiting_[request.path];
            arrived_.notify_all();
            // The wait gives up the lock, so other requests and serve can go on. With hold(path,
            // 2) the first request waits at 1, and the second makes it 2 and frees both. The count
            // is not reset, so a third passes at once. After 20 seconds a request goes on anyway.
            arrived_.wait_for(lock, std::chrono::seconds(20),
                              [&] { return waiting_[request.path] >= count; });
        }
        // Looked up after the wait, so a reply set while the request was held is the one sent.
        const auto found = replies_.find(request.path);
        if (found == replies_.end()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        // A copy, since serve may replace the entry as soon as the lock is gone.
        const Reply reply = found->second;
        lock.unlock();
        response.status = reply.status;
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        if (reply.trickle.count() > 0) {
            // The provider runs after this handler has returned, so it owns its copy of the body.
            // It sends one byte per call and then pauses: 5 bytes with a pause of one second take
            // about 5 seconds.
            response.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [this, body = reply.body, pause = reply.trickle](std::size_t offset, std::size_t,
                                                                 httplib::DataSink& sink) {
                    if (!sink.write(body.data() + offset, 1)) {
                        return false;  // the client gave up
                    }
                    const auto next = std::chrono::steady_clock::now() + pause;
                    // Sleeps in short steps so that the destructor need not wait out a long pause.
                    while (!stopping_ && std::chrono::steady_clock::now() < next) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    }
                    return !stopping_;
                });
            return;
        }
        // A cut at or past the end means the whole body, which also covers an empty one. A
        // trickled reply never gets here, so its cut is ignored.
        if (reply.cut_at >= reply.body.size()) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        // The full size is announced although less is sent, which lets the client notice the loss.
        // With 100 bytes and a cut at 40, the first call sends 40 and the next, at offset 40,
        // fails.
        response.set_content_provider(
            reply.body.size(), "application/octet-stream",
            [body = reply.body, cut = reply.cut_at](std::size_t offset, std::size_t length,
                                                    httplib::DataSink& sink) {
                if (offset >= cut) {
                    return false;  // drops the connection mid-body
                }
                const std::size_t part = std::min(length, cut - offset);
                sink.write(body.data() + offset, part);
                return true;
            });
    });
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    base_ = "https://127.0.0.1:" + std::to_string(port);
    // Started last: if an earlier step throws, the destructor does not run, and there is no thread
    // yet that would need joining.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

DownloadServer::~DownloadServer() {
    stopping_ = true;
    {
        // Lets held requests go, so that the server can stop.
        std::lock_guard lock(mutex_);
        holds_.clear();
        // Waiting requests compare their own copy of the count with waiting_, so clearing holds_
        // frees only later requests. Raising the arrivals to 1048576 satisfies the ones already
        // waiting.
        for (auto& [path, count] : waiting_) {
            count = 1 << 20;
        }
        arrived_.notify_all();
    }
    server_->stop();
    thread_.join();
}

void DownloadServer::serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

void DownloadServer::hold(const std::string& path, int count) {
    std::lock_guard lock(mutex_);
    // Arrivals counted under an earlier hold of the same path still count towards this one.
    holds_[path] = count;
}

std::vector<std::string> DownloadServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string address_of_no_server() {
    // A port the system just gave out and nobody listens on.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 from the zeroed address asks the system to pick one, and getsockname then reads which
    // it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (probe < 0 || ::bind(probe, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot find a free port on 127.0.0.1");
    }
    ::close(probe);
    return "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

namespace {

// The wanted zip sits among decoys: a Chrome entry for the same platform and a chromedriver for
// another, each with its own URL. The platform must not be mac-arm64, or the decoy would match
// first.
json downloads(const std::string& platform, const std::string& zip_url) {
    return {{"chrome", json::array({{{"platform", platform}, {"url", zip_url + ".chrome"}}})},
            {"chromedriver", json::array({{{"platform", "mac-arm64"}, {"url", zip_url + ".mac"}},
                                          {{"platform", platform}, {"url", zip_url}}})}};
}

}  // namespace

std::string latest_patch_document(const std::string& version, const std::string& platform,
                                  const std::string& zip_url) {
    // Drops the last part: 120.0.6099.109 gives the key 120.0.6099. It must differ from the fixed
    // 113.0.5672 below, since the first entry of a repeated key is kept.
    const std::string build = version.substr(0, version.rfind('.'));
    return json{
        {"timestamp", "2025-01-01T00:00:00.000Z"},
        {"builds",
         {{"113.0.5672",
           {{"version", "113.0.5672.63"}, {"revision", "1121455"}, {"downloads", json::object()}}},
          {build,
           {{"version", version},
            {"revision", "1"},
            {"downloads", downloads(platform, zip_url)}}}}}}
        .dump();
}

std::string latest_patch_document(const std::vector<std::string>& versions,
                                  const std::string& platform, const std::string& zip_url) {
    // Written out rather than built as JSON values: tens of thousands of them take
    // long in a sanitizer's build.
    const std::string download = R"("downloads":{"chromedriver":[{"platform":)" +
                                 json(platform).dump() + R"(,"url":)" + json(zip_url).dump() +
                                 "}]}}";
    std::string document = R"({"timestamp":"2025-01-01T00:00:00.000Z","builds":{)";
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const std::string& version = versions[i];
        document += (i == 0 ? "" : ",") + json(version.substr(0, version.rfind('.'))).dump() +
                    R"(:{"version":)" + json(version).dump() + R"(,"revision":"1",)" + download;
    }
    return document + "}}";
}

std::vector<std::string> many_versions(std::size_t count) {
    std::vector<std::string> versions;
    for (std::size_t i = 0; i < count; ++i) {
        // For example, 1234 gives 101.0.6234.34. The third part grows with each step, so no two
        // versions share a build key.
        versions.push_back(std::to_string(100 + i / 1000) + ".0." + std::to_string(5000 + i) + "." +
                           std::to_string(i % 200));
    }
    return versions;
}

std::string known_good_document(const std::vector<std::string>& versions,
                                const std::string& platform, const std::string& zip_url) {
    json list = json::array();
    for (const std::string& version : versions) {
        list.push_back(
            {{"version", version}, {"revision", "1"}, {"downloads", downloads(platform, zip_url)}});
    }
    return json{{"timestamp", "2025-01-01T00:00:00.000Z"}, {"versions", list}}.dump();
}

std::string zip_of(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string zip;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_set_bytes_in_last_block(writer, 1);
    // Fast deflate: the test's driver is some 25 MB.
    archive_write_set_options(writer, "zip:compression-level=1");
    // The callback appends each block to the string and returns its size to report it all as
    // written.
    archive_write_open(
        writer, &zip, nullptr,
        [](archive*, void* out, const void* data, std::size_t size) -> la_ssize_t {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return static_cast<la_ssize_t>(size);
        },
        nullptr);
    for (const auto& [name, content] : files) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        // Executable, so that an unpacker that keeps modes yields a driver that can be run.
        archive_entry_set_perm(entry, 0755);
        archive_entry_set_size(entry, static_cast<la_int64_t>(content.size()));
        archive_write_header(writer, entry);
        archive_write_data(writer, content.data(), content.size());
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory through the callback, so the string is complete
    // only after this.
    archive_write_close(writer);
    archive_write_free(writer);
    return zip;
}

void trust_for_this_process(const std::string& ca_pem) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const auto certificates = QSslCertificate::fromPath(QString::fromStdString(ca_pem));
    if (certificates.isEmpty()) {
        throw std::runtime_error("no certificate in " + ca_pem);
    }
    // Added to the existing authorities, not put in their place. This changes a copy, which takes
    // effect for the process once set as the default below.
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// Only fills the folder with links; pointing PATH at it is left to the caller.
void link_path_without_chromedriver(const std::string& folder) {
    fs::create_directories(folder);
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string from; std::getline(folders, from, ':');) {
        std::error_code error;
        // With the error code, a PATH folder that is missing or unreadable is passed over instead
        // of throwing.
        for (const auto& entry : fs::directory_iterator(from, error)) {
            const std::string name = entry.path().filename().string();
            const fs::path link = fs::path(folder) / name;
            // The first folder with a name wins, as in a PATH search. symlink_status looks at the
            // link itself, so a dangling one also counts as taken.
            if (name != "chromedriver" && !fs::exists(fs::symlink_status(link))) {
                // The target is made absolute because a relative one would be resolved from the
                // link's own folder.
                fs::create_symlink(fs::absolute(entry.path()), link, error);
            }
        }
    }
}

}  // namespace tidewren::fake
