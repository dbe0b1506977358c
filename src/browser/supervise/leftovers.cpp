// What the student reads of a dead run's leftovers; the sweep itself differs by
// system (process_guard_*.cpp).
#include "leftovers.h"

namespace tidewren::chrome {

std::string leftovers_message(const std::vector<std::string>& failed) {
    if (failed.empty()) {
        return {};
    }
    std::string list;
    for (const std::string& folder : failed) {
        list += (list.empty() ? "" : ", ") + folder;
    }
    return "An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what "
           "it left: " +
           list +
           ". Such a folder holds a signed-in browser profile: close any Chrome window that "
           "Tidewren opened, then delete the folder.";
}

}  // namespace tidewren::chrome
