// A page script's value as a browser's driver sends it (JSON), made into the
// port's ScriptValue. For the browser adapters, never the core (which knows no
// JSON): it needs nlohmann-json, which only they link.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_value.h"

namespace tidewren {

// A JSON number becomes a double, as it is in the page.
inline ScriptValue script_value_of(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return ScriptValue::of(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return ScriptValue::of(value.get<double>());
        case nlohmann::json::value_t::string:
            return ScriptValue::of(value.get<std::string>());
        case nlohmann::json::value_t::array: {
            std::vector<ScriptValue> items;
            for (const nlohmann::json& item : value) {
                items.push_back(script_value_of(item));
            }
            return ScriptValue::array(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            ScriptValue object = ScriptValue::object();
            for (const auto& [key, member] : value.items()) {
                object.with(key, script_value_of(member));
            }
            return object;
        }
        default:
            return {};
    }
}

}  // namespace tidewren
