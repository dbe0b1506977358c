// chromedriver.exe for the Windows program under Wine: Debian's ChromeDriver and
// Chromium behind a Windows program, since no Windows Chrome can run here.
//
// `--version` answers with what the Linux driver answers. Any other start runs
// the Linux driver with the same arguments, relays its output, and passes the
// program's commands to it through a port of the stand-in's own, reported in the
// driver's words; it ends when the Linux driver ends.
//
// Wine starts a Linux program through CreateProcess, but gives back no process
// handle (nothing can wait for it, end it, or hold it in a job) and cannot give
// it a Windows pipe. So a small shell starts the Linux driver: it writes the
// driver's output to a file that the stand-in relays and marks the driver's end
// in a second one. The driver's life is tied to the stand-in's by a loopback
// connection that the stand-in accepts and holds: the system closes it when the
// stand-in ends, however it ends (the program ending its job, say), and the
// shell, reading it, then ends the driver's process group, Chromium included.
//
// The program gives the driver a temporary folder of its own in TMP, TEMP and
// TMPDIR, as a Windows path. Wine hands a Linux program its own TMP and TEMP and
// this TMPDIR unchanged, which means nothing to Linux; the stand-in puts the
// folder's Linux path in TMPDIR (Wine's wine_get_unix_file_name), so Chromium's
// profile lands in the folder the program removes, and keeps its two files there.
//
// The Windows program asks for Chrome as on Windows; Chromium on Linux run as
// root refuses to start without --no-sandbox. The arguments in
// TIDEWREN_LINUX_CHROME_ARGUMENTS (space-separated) are added to a new session's.
// The Linux driver is /usr/bin/chromedriver, or TIDEWREN_LINUX_CHROMEDRIVER.
// Winsock before windows.h, which would otherwise bring the old Winsock.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

// Wine's own conversions between its paths and Linux paths.
using UnixNameOf = char*(CDECL*)(LPCWSTR);
using DosNameOf = WCHAR*(CDECL*)(LPCSTR);

template <typename Function>
Function wine_function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "chromedriver stand-in: %s (error %lu)\n", what.c_str(), GetLastError());
    std::exit(1);
}

std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), size);
    out.resize(static_cast<std::size_t>(size) - 1);
    return out;
}

std::string narrow(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size) - 1);
    return out;
}

// One argument as CommandLineToArgvW, and Wine for a Linux program, read it back.
std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::string linux_path(UnixNameOf unix_name_of, const std::wstring& path) {
    char* name = unix_name_of(path.c_str());
    if (name == nullptr) {
        fail("no Linux path for " + narrow(path));
    }
    std::string out = name;
    HeapFree(GetProcessHeap(), 0, name);
    return out;
}

// $0 the driver, $1 the port where the stand-in waits, $2 the output file, $3 the
// file that marks the driver's end, then the driver's arguments. Bash, for
// /dev/tcp. The connection comes first, so that the stand-in need not wait for it
// after a driver that ends at once (--version).
//
// Chromium's lock socket lives under TMPDIR and a socket's path is short: TMPDIR
// becomes a short link to the program's folder for the driver's session. Chromium
// leaves that socket and a link beside it, which Wine cannot remove for the
// program: the shell removes them once the driver has ended.
constexpr const char* shell_script =
    "port=$1 output=$2 ended=$3\n"
    "shift 3\n"
    "exec 3<>/dev/tcp/127.0.0.1/$port || exit 1\n"
    "short=$(mktemp -d /tmp/standin.XXXXXX) && ln -s \"$TMPDIR\" \"$short/t\" && TMPDIR=$short/t\n"
    "setsid \"$0\" \"$@\" </dev/null >\"$output\" 2>/dev/null 3<&- &\n"
    "driver=$!\n"
    "(cat <&3; kill -TERM -$driver) </dev/null >/dev/null 2>&1 &\n"
    "watcher=$!\n"
    "exec 3<&-\n"
    "wait $driver\n"
    "status=$?\n"
    "kill $watcher 2>/dev/null\n"
    "rm -rf \"$TMPDIR\"/org.chromium.Chromium.* \"$short\"\n"
    "echo $status >\"$ended.new\" && mv \"$ended.new\" \"$ended\"\n";

// The Linux driver, started through the shell above, and what it leaves in the
// stand-in's folder.
class LinuxDriver {
  public:
    explicit LinuxDriver(const std::vector<std::wstring>& arguments) {
        unix_name_of_ = wine_function<UnixNameOf>("wine_get_unix_file_name");
        dos_name_of_ = wine_function<DosNameOf>("wine_get_dos_file_name");
        if (unix_name_of_ == nullptr || dos_name_of_ == nullptr) {
            fail("runs only under Wine");
        }
        const char* driver = std::getenv("TIDEWREN_LINUX_CHROMEDRIVER");
        const std::string program =
            driver != nullptr && *driver != '\0' ? driver : "/usr/bin/chromedriver";

        // The session's files go where the program wants them, in Linux words.
        wchar_t temp[MAX_PATH + 1] = {};
        if (GetEnvironmentVariableW(L"TMP", temp, MAX_PATH) == 0 &&
            GetTempPathW(MAX_PATH, temp) == 0) {
            fail("no temporary folder");
        }
        SetEnvironmentVariableW(L"TMPDIR", wide(linux_path(unix_name_of_, temp)).c_str());
        // Process ids come round again, and a stand-in that was ended leaves its folder.
        const std::wstring name = std::wstring(temp) + L"\\chromedriver-standin-" +
                                  std::to_wstring(GetCurrentProcessId()) + L"-";
        ULONGLONG attempt = GetTickCount64();
        folder_ = name + std::to_wstring(attempt);
        while (!CreateDirectoryW(folder_.c_str(), nullptr)) {
            if (GetLastError() != ERROR_ALREADY_EXISTS) {
                fail("cannot make a folder in " + narrow(temp));
            }
            folder_ = name + std::to_wstring(++attempt);
        }
        output_ = CreateFileW((folder_ + L"\\output").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              CREATE_NEW, 0, nullptr);
        if (output_ == INVALID_HANDLE_VALUE) {
            fail("cannot make the output file");
        }

        WSADATA winsock{};
        const SOCKET listener = WSAStartup(MAKEWORD(2, 2), &winsock) == 0
                                    ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)
                                    : INVALID_SOCKET;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        if (listener == INVALID_SOCKET ||
            bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            listen(listener, 1) != 0) {
            fail("cannot listen on loopback");
        }

        std::wstring command_line = L"bash -c " + quoted(wide(shell_script));
        for (const std::wstring& argument :
             {wide(program), std::to_wstring(ntohs(address.sin_port)),
              wide(linux_path(unix_name_of_, folder_ + L"\\output")),
              wide(linux_path(unix_name_of_, ended()))}) {
            command_line += L" " + quoted(argument);
        }
        for (const std::wstring& argument : arguments) {
            command_line += L" " + quoted(argument);
        }
        WCHAR* bash = dos_name_of_("/bin/bash");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (bash == nullptr || !CreateProcessW(bash, command_line.data(), nullptr, nullptr, FALSE,
                                               0, nullptr, nullptr, &startup, &started)) {
            fail("cannot start " + program + " through /bin/bash");
        }
        // Wine gives no handles for a Linux program; close any it might give one day.
        for (HANDLE handle : {started.hProcess, started.hThread}) {
            if (handle != nullptr) {
                CloseHandle(handle);
            }
        }

        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener, &ready);
        timeval limit{20, 0};
        life_ = select(0, &ready, nullptr, nullptr, &limit) == 1
                    ? accept(listener, nullptr, nullptr)
                    : INVALID_SOCKET;
        if (life_ == INVALID_SOCKET) {
            fail("the shell that starts " + program + " did not connect");
        }
        closesocket(listener);
    }

    ~LinuxDriver() {
        closesocket(life_);
        CloseHandle(output_);
        for (const wchar_t* file : {L"\\output", L"\\ended"}) {
            DeleteFileW((folder_ + file).c_str());
        }
        RemoveDirectoryW(folder_.c_str());
    }

    // What the driver printed since the last call; empty once it has ended and
    // everything it printed was read.
    std::string output() {
        char buffer[4096];
        while (true) {
            DWORD got = 0;
            if (ReadFile(output_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
                return std::string(buffer, got);
            }
            if (ended_) {
                return {};
            }
            // Once the end is marked, one more read takes what came just before it.
            ended_ = GetFileAttributesW(ended().c_str()) != INVALID_FILE_ATTRIBUTES;
            if (!ended_) {
                Sleep(50);
            }
        }
    }

  private:
    std::wstring ended() const { return folder_ + L"\\ended"; }

    UnixNameOf unix_name_of_ = nullptr;
    DosNameOf dos_name_of_ = nullptr;
    std::wstring folder_;
    HANDLE output_ = INVALID_HANDLE_VALUE;
    SOCKET life_ = INVALID_SOCKET;
    bool ended_ = false;
};

// The new-session request with the extra Chrome arguments.
std::string with_extra_arguments(const std::string& body) {
    const char* extra = std::getenv("TIDEWREN_LINUX_CHROME_ARGUMENTS");
    nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    if (extra == nullptr || !request.is_object()) {
        return body;
    }
    nlohmann::json& arguments =
        request["capabilities"]["alwaysMatch"]["goog:chromeOptions"]["args"];
    std::istringstream words(extra);
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    return request.dump();
}

// Serves the program's commands on a port of its own by passing each to the
// Linux driver on `driver_port`.
class PassThrough {
  public:
    explicit PassThrough(int driver_port) : driver_("127.0.0.1", driver_port) {
        driver_.set_keep_alive(true);
        driver_.set_read_timeout(330);  // a navigation may take the driver's 300 s
        const auto pass = [this](const httplib::Request& request, httplib::Response& response) {
            const std::string body = request.method == "POST" && request.path == "/session"
                                         ? with_extra_arguments(request.body)
                                         : request.body;
            const std::lock_guard lock(mutex_);
            const httplib::Result result =
                request.method == "GET"    ? driver_.Get(request.path)
                : request.method == "POST" ? driver_.Post(request.path, body, "application/json")
                                           : driver_.Delete(request.path);
            if (!result) {
                response.status = 502;
                return;
            }
            response.status = result->status;
            response.set_content(result->body, result->get_header_value("Content-Type"));
        };
        // As ChromeDriver does: a connection stays open however long the run pauses.
        server_.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
        server_.set_keep_alive_timeout(24 * 60 * 60);
        server_.Get(".*", pass);
        server_.Post(".*", pass);
        server_.Delete(".*", pass);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            fail("cannot listen for the program's commands");
        }
        serving_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PassThrough() {
        server_.stop();
        serving_.join();
    }
    int port() const { return port_; }

  private:
    httplib::Client driver_;
    httplib::Server server_;
    std::mutex mutex_;
    std::thread serving_;
    int port_ = 0;
};

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr) {
        fail("cannot read the command line");
    }
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    LinuxDriver driver(arguments);

    // Relayed in text mode, so that lines end in CR LF as a Windows driver's do;
    // the line with the driver's port names the stand-in's instead.
    static constexpr std::string_view port_label = "started successfully on port ";
    std::unique_ptr<PassThrough> pass_through;
    std::string line;
    for (std::string chunk; !(chunk = driver.output()).empty();) {
        for (const char c : chunk) {
            line += c;
            if (c != '\n') {
                continue;
            }
            if (const auto at = line.find(port_label); at != std::string::npos && !pass_through) {
                pass_through =
                    std::make_unique<PassThrough>(std::atoi(&line[at + port_label.size()]));
                line = line.substr(0, at + port_label.size()) +
                       std::to_string(pass_through->port()) + ".\n";
            }
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fflush(stdout);
            line.clear();
        }
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    return 0;
}
