// Chrome for Testing's download endpoints on loopback over HTTPS, and the rest a
// test of the driver download needs: zips, a trusted test CA, a PATH without chromedriver.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace tidewren::fake {

// An HTTPS server on 127.0.0.1 that serves what it is told and notes what it is asked.
class DownloadServer {
  public:
    struct Reply {
        int status = 200;
        std::string body = {};
        // Below the body's size: the full length is announced, then the
        // connection closes after this many bytes.
        std::size_t cut_at = std::string::npos;
        std::string location = {};  // sent as Location, for a redirect
        // Above zero: the body goes one byte at a time, this long apart.
        std::chrono::milliseconds trickle{0};
    };

    DownloadServer(const std::string& cert, const std::string& key);
    ~DownloadServer();
    DownloadServer(const DownloadServer&) = delete;
    DownloadServer& operator=(const DownloadServer&) = delete;

    // "https://127.0.0.1:PORT", no trailing slash.
    const std::string& base() const { return base_; }
    // Anything not served answers 404.
    void serve(const std::string& path, Reply reply);
    // Holds each request of `path` until `count` of them wait (20 s at most),
    // so that they overlap.
    void hold(const std::string& path, int count);
    // The paths asked for, in order.
    std::vector<std::string> requests() const;

  private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::string base_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> holds_;
    std::map<std::string, int> waiting_;
    std::vector<std::string> requests_;
    std::atomic<bool> stopping_{false};
};

// An https address on loopback where nothing listens: a server that is down.
std::string address_of_no_server();

// The per-build document listing the driver `version` for `platform` at `zip_url`.
std::string latest_patch_document(const std::string& version, const std::string& platform,
                                  const std::string& zip_url);
// The per-build document listing each of `versions`, one per build, for
// `platform` at `zip_url`.
std::string latest_patch_document(const std::vector<std::string>& versions,
                                  const std::string& platform, const std::string& zip_url);
// `count` versions, one per build, oldest first: a list's history of many years.
std::vector<std::string> many_versions(std::size_t count);
// The known-good document listing each of `versions` for `platform` at `zip_url`.
std::string known_good_document(const std::vector<std::string>& versions,
                                const std::string& platform, const std::string& zip_url);

// A zip holding `files` (name, content), each marked executable.
std::string zip_of(const std::vector<std::pair<std::string, std::string>>& files);

// Makes this process, and nothing else, trust the CA certificate in `ca_pem`
// for HTTPS, as the system's store would.
void trust_for_this_process(const std::string& ca_pem);

// Fills `folder` with links to every program on PATH except chromedriver, so
// that PATH=`folder` is this machine's PATH without it.
void link_path_without_chromedriver(const std::string& folder);

}  // namespace tidewren::fake
