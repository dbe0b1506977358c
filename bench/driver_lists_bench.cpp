// Reading Chrome for Testing's lists of drivers: the time grows with a list's
// size, not with its square. Per-build lists of 20,000, 40,000 and 80,000 builds
// and the known-good list of 40,000 versions, then a per-build list of some 31 MB,
// just under the download's 32 MB cap.
//
// Usage: driver_lists_bench
// The last line: driver_lists builds_40000_ms=A known_good_40000_ms=B
//   builds_31mb_ms=C ms_per_mb_20000=D ms_per_mb_80000=E
#include <cstdio>
#include <string>
#include <vector>

#include "chrome_version.h"
#include "driver_download.h"
#include "fakes/driver_downloads.h"
#include "median.h"

namespace {

using namespace tidewren;
using bench::median_ms;

double megabytes(const std::string& document) {
    return static_cast<double>(document.size()) / (1 << 20);
}

const std::string zip = "https://storage.example/chromedriver-linux64.zip";

// The per-build list of `builds` builds, and the median time to pick its newest.
struct Timed {
    double mb;
    double ms;
};

Timed pick_from_builds(std::size_t builds) {
    const std::vector<std::string> versions = fake::many_versions(builds);
    const std::string document = fake::latest_patch_document(versions, "linux64", zip);
    const chrome::Version newest = *chrome::parse_version(versions.back());
    const double ms = median_ms(5, [&] {
        if (!chrome::pick_latest_patch(document, newest, "linux64")) {
            std::fprintf(stderr, "the newest build was not found\n");
        }
    });
    return {megabytes(document), ms};
}

}  // namespace

int main() {
    const Timed small = pick_from_builds(20'000);
    const Timed usual = pick_from_builds(40'000);
    const Timed large = pick_from_builds(80'000);
    const Timed capped = pick_from_builds(190'000);

    const std::vector<std::string> versions = fake::many_versions(40'000);
    const std::string known_good = fake::known_good_document(versions, "linux64", zip);
    const chrome::Version newest = *chrome::parse_version(versions.back());
    const double known_good_ms = median_ms(5, [&] {
        chrome::pick_known_good(known_good, chrome::Version{{newest.major(), 0, 0, 0}}, "linux64");
    });

    for (const auto& [builds, timed] : {std::pair{20'000, small}, std::pair{40'000, usual},
                                        std::pair{80'000, large}, std::pair{190'000, capped}}) {
        std::printf("per-build list of %d builds, %.1f MB: %.0f ms (%.0f ms per MB)\n", builds,
                    timed.mb, timed.ms, timed.ms / timed.mb);
    }
    std::printf("known-good list of 40000 versions, %.1f MB: %.0f ms\n", megabytes(known_good),
                known_good_ms);
    std::printf(
        "driver_lists builds_40000_ms=%.0f known_good_40000_ms=%.0f builds_%.0fmb_ms=%.0f "
        "ms_per_mb_20000=%.0f ms_per_mb_80000=%.0f\n",
        usual.ms, known_good_ms, capped.mb, capped.ms, small.ms / small.mb, large.ms / large.mb);
    return 0;
}
