// Tidewren's own cache of downloaded drivers, "<cache>/<version>/chromedriver":
// each entry whole or absent, however many Tidewrens share the cache.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include "chrome_version.h"
#include "said.h"

namespace tidewren::chrome {

// The cached driver of Chrome's major version that answers its version: Chrome's
// build first, newest first. A file that antivirus software took away or damaged
// is passed over. A stop asked for meanwhile throws Stopped.
std::optional<QString> cached_driver(const QString& cache, const Version& chrome,
                                     const std::stop_token& stop = {});

// Before anything is downloaded: why the cache cannot take a driver, or nothing
// when it can. Creates the cache folder.
Said cache_refusal(const QString& cache);

// Removes the folders that a Tidewren stopped mid-download left behind, once they
// are a day old: far longer than any download, so no running one loses its folder.
void remove_leftovers(const QString& cache);

// A driver on its way into the cache: unpacked and checked in a folder of its
// own beside its entry, then moved into place whole. Removed unless placed.
class StagedDriver {
  public:
    StagedDriver(const QString& cache, const Version& version);

    // Why the folder could not be made; empty when it was.
    std::string error() const;
    // Where the driver is to be unpacked.
    QString program() const;
    // Makes the staged driver its version's entry and returns the entry's
    // program: another Tidewren's, when it placed a working one first. Nullopt
    // when a damaged entry is in the way and cannot be replaced. A stop asked
    // for meanwhile throws Stopped, and the staged driver goes with its folder.
    std::optional<QString> place(const std::stop_token& stop);
    // The entry's folder, for messages.
    QString entry() const { return entry_; }

  private:
    Version version_;
    QString entry_;
    QTemporaryDir staging_;
};

// After `driver` failed to start: when it is one of the cache's entries, sets
// that entry aside, so that the next lookup downloads it again, and returns
// true. False for a driver of anyone else's.
bool set_aside_cached_driver(const std::string& driver);

}  // namespace tidewren::chrome
