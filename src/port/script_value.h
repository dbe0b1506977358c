// What a page script answers: a value of JSON's kinds, which the core reads
// field by field and kind by kind, never as text it splits.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tidewren {

struct ScriptValue {
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<ScriptValue> items;  // an array's elements, or an object's member values
    std::vector<std::string> keys;   // an object's member names, one per item

    static ScriptValue of(bool value) { return {Kind::boolean, value, 0, {}, {}, {}}; }
    static ScriptValue of(double value) { return {Kind::number, false, value, {}, {}, {}}; }
    static ScriptValue of(std::string value) {
        return {Kind::string, false, 0, std::move(value), {}, {}};
    }
    static ScriptValue array(std::vector<ScriptValue> items) {
        return {Kind::array, false, 0, {}, std::move(items), {}};
    }
    static ScriptValue object() { return {Kind::object, false, 0, {}, {}, {}}; }

    // Adds a member to an object.
    ScriptValue& with(std::string key, ScriptValue value) {
        keys.push_back(std::move(key));
        items.push_back(std::move(value));
        return *this;
    }

    // An object's member, or nullptr when this is no object or has no such member.
    const ScriptValue* find(std::string_view key) const {
        if (kind != Kind::object) {
            return nullptr;
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == key) {
                return &items[k];
            }
        }
        return nullptr;
    }

    // A member's value when it is of the kind asked for; nullopt otherwise.
    std::optional<std::string> string_at(std::string_view key) const {
        const ScriptValue* member = find(key);
        return member && member->kind == Kind::string ? std::optional(member->string)
                                                      : std::nullopt;
    }
    std::optional<double> number_at(std::string_view key) const {
        const ScriptValue* member = find(key);
        return member && member->kind == Kind::number ? std::optional(member->number)
                                                      : std::nullopt;
    }
    bool true_at(std::string_view key) const {
        const ScriptValue* member = find(key);
        return member && member->kind == Kind::boolean && member->boolean;
    }
    // A whole number that a double holds exactly (up to 2^53), as the LMS's ids are.
    std::optional<std::int64_t> whole_number() const {
        constexpr double exact = 9007199254740992.0;
        if (kind != Kind::number || std::trunc(number) != number || std::fabs(number) > exact) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
};

}  // namespace tidewren
