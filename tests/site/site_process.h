// The demo site as a child process of a test or benchmark, on ports of its
// choosing or on given ones.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tidewren::site {

// The demo site as a child process, with its request log collected line by line.
class SiteProcess {
  public:
    // Ports of 0: any free ones. `options` go after the others (--next-week).
    SiteProcess(const std::string& program, const std::string& tls_dir, const std::string& scenario,
                int lms_port = 0, int idp_port = 0, const std::vector<std::string>& options = {}) {
        int out[2];
        if (::pipe(out) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string cert = tls_dir + "/server.pem";
        const std::string key = tls_dir + "/server.key";
        const std::string ports[] = {std::to_string(lms_port), std::to_string(idp_port)};
        std::vector<std::string> args = {program,  "--cert",     cert,     "--key",
                                         key,      "--scenario", scenario, "--lms-port",
                                         ports[0], "--idp-port", ports[1]};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const int failed =
            ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (failed != 0) {
            ::close(out[0]);
            throw std::runtime_error("cannot start the demo site " + program);
        }
        reader_ = std::thread([this, fd = out[0]] { read_lines(fd); });
        if (!wait_for_line("ready", std::chrono::seconds(20))) {
            stop();
            throw std::runtime_error("the demo site did not start");
        }
        for (const auto& line : lines()) {
            if (line.rfind("lms ", 0) == 0) {
                lms_ = line.substr(4);
            } else if (line.rfind("idp ", 0) == 0) {
                idp_ = line.substr(4);
            }
        }
    }
    ~SiteProcess() { stop(); }
    SiteProcess(const SiteProcess&) = delete;
    SiteProcess& operator=(const SiteProcess&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& lms() const { return lms_; }
    const std::string& idp() const { return idp_; }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool served(const std::string& line) const {
        const auto all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    bool wait_for_line(const std::string& line, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] {
            return std::find(lines_.begin(), lines_.end(), line) != lines_.end() || closed_;
        }) && std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }

  private:
    void read_lines(int fd) {
        std::string pending;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t end = 0;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::lock_guard lock(mutex_);
                lines_.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
                changed_.notify_all();
            }
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = 0;
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }

    pid_t pid_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool closed_ = false;
    std::string lms_;
    std::string idp_;
};

}  // namespace tidewren::site
