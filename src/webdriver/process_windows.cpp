// The few Windows calls the driver layer needs: ending a leftover browser.
#include <windows.h>

#include "webdriver/driver_process.h"

namespace tidewren::webdriver {

// Windows does not show another process's command line cheaply: only Chrome's
// main process is ended, whose id came from the driver; its children follow it.
void end_processes(long long pid, const std::string& /*marker*/) noexcept {
    if (pid <= 0) {
        return;
    }
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        return;
    }
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}

}  // namespace tidewren::webdriver

namespace tidewren::webdriver {

bool needs_no_sandbox() {
    return false;
}

}  // namespace tidewren::webdriver
