// The demo site a week later: a scenario's "next_week" applied to it.
#include "site_next_week.h"

#include <set>
#include <stdexcept>
#include <string>

namespace tidewren::site {

using nlohmann::json;

json week_after(json scenario) {
    if (!scenario.contains("next_week")) {
        throw std::runtime_error("the scenario has no \"next_week\" to show a week later");
    }
    const json next = scenario["next_week"];
    scenario.erase("next_week");
    json changed = next.value("changed", json::object());
    json added = next.value("added", json::object());
    std::set<int> removed;
    for (const json& id : next.value("removed", json::array())) {
        removed.insert(id.get<int>());
    }
    for (json& course : scenario.at("courses")) {
        if (!course.contains("groups")) {
            continue;
        }
        for (json& group : course["groups"]) {
            json kept = json::array();
            for (json& assignment : group.at("assignments")) {
                const int id = assignment.at("id").get<int>();
                if (removed.erase(id) > 0) {
                    continue;
                }
                const std::string key = std::to_string(id);
                if (changed.contains(key)) {
                    assignment.merge_patch(changed[key]);
                    changed.erase(key);
                }
                kept.push_back(std::move(assignment));
            }
            const std::string key = std::to_string(group.at("id").get<int>());
            if (added.contains(key)) {
                for (const json& assignment : added[key]) {
                    kept.push_back(assignment);
                }
                added.erase(key);
            }
            group["assignments"] = std::move(kept);
        }
    }
    std::string unknown;
    for (const auto& [id, ignored] : changed.items()) {
        unknown += " assignment " + id;
    }
    for (const auto& [id, ignored] : added.items()) {
        unknown += " group " + id;
    }
    for (const int id : removed) {
        unknown += " assignment " + std::to_string(id);
    }
    if (!unknown.empty()) {
        throw std::runtime_error("next_week names what the scenario does not have:" + unknown);
    }
    return scenario;
}

}  // namespace tidewren::site
