// The demo site a week later: a scenario's "next_week" applied to it, so that
// the demo and the tests can show a second run that finds changes.
#pragma once

#include <nlohmann/json.hpp>

namespace tidewren::site {

// The scenario as its "next_week" has it (and without that field):
//
//   "next_week": {
//     "changed": {"101": {"due": {"days": 3}}, "102": {"score": 5}},
//     "added": {"11": [{"id": 108, "name": "Poster", ...}]},
//     "removed": [303]
//   }
//
// `changed` merges each object into the assignment of that id (RFC 7386),
// `added` appends assignments to the group of that id, `removed` takes
// assignments away. Throws std::runtime_error naming an id the scenario does
// not have, or a scenario without "next_week".
nlohmann::json week_after(nlohmann::json scenario);

}  // namespace tidewren::site
