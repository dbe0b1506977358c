// Nothing of a run left behind, however the program ends: the signals that end
// it end the drivers first, and what a run that died with its watcher left is
// swept at the next start. What the app calls at its start is here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "said.h"

namespace tidewren::chrome {

// Call once at start, before any thread: SIGTERM, SIGINT and SIGHUP end every
// guarded driver's processes and every short run's (ShortRunGroup) before the
// program ends with the signal's usual status, and SIGPIPE is ignored, so that
// writing to a watcher that was killed fails instead of ending the program.
// Signals already ignored stay ignored. Nothing to do on Windows, where the job
// objects see to it.
void prepare_signals();

// After prepare_signals, once the application object exists: the first of those
// signals no longer ends the program at once. The application's event loop
// calls `end_run`, which is to end whatever the run's step started, as closing
// the window does, and then the program ends with the signal's usual status. A
// second signal meanwhile ends it at once, as above. Nothing to do on Windows.
void route_end_signals(std::function<void()> end_run);
// For where the event loop has ended: a signal routed meanwhile ends the program
// now, as it asked; without one, returns.
void end_if_signalled();

// The private temporary folder of a session is named this, then six random
// characters; it holds a file that names the process that made it.
inline constexpr const char* temp_folder_prefix = "tidewren-chrome-";
// Writes into `folder` which process owns it: this one, by its id and start
// time. Best effort: a folder without the file is never swept.
void mark_as_ours(const std::string& folder) noexcept;
// Ends what a run that died with its watcher left (the Chrome processes still
// using its private folder), then removes that folder, for every folder whose
// owner is no longer running. Returns what could not be done; nothing when all
// went well or nothing was found.
Said sweep_leftovers();

// What to do about the folders of an earlier run that could not be removed,
// each said with why; nothing when there are none.
Said leftovers_message(const std::vector<Said>& failed);

}  // namespace tidewren::chrome
