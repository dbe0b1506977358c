// What the student reads of a dead run's leftovers; the sweep itself differs by
// system (process_guard_*.cpp).
#include "leftovers.h"

#include "sentences.h"

namespace tidewren::chrome {

Said leftovers_message(const std::vector<Said>& failed) {
    if (failed.empty()) {
        return {};
    }
    return Said(sentences::leftovers_not_removed, {sentences::listed(failed)});
}

}  // namespace tidewren::chrome
