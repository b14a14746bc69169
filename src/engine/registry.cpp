/*
 * Keeps a table of named operations on component types and runs them with arguments checked at run
 * time. Operations are stored under "type.name" together with the C++ type they act on and the
 * kind of argument they take. Text becomes a typed value in parse_arg, while invoke passes a value
 * through coerce_arg to get the operation's own kind. A second table maps the C++ type back to its
 * registered name.
 */
#include "engine/registry.hpp"

#include <cfloat>
#include <cmath>
#include <typeinfo>

#include "engine/format.hpp"
#include "engine/object.hpp"

namespace dawn {

const char* arg_kind_name(ArgKind kind) {
    switch (kind) {
        case ArgKind::none: return "no argument";
        case ArgKind::integer: return "an int";
        case ArgKind::real: return "a float";
        case ArgKind::boolean: return "a bool (true or false)";
        case ArgKind::text: return "a string";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// On failure only the error text is set and out keeps its old value; on success error is left
// untouched.
bool parse_arg(ArgKind kind, std::string_view text, OpArg& out, std::string& error) {
    switch (kind) {
        case ArgKind::none:
            if (!text.empty()) {
                error = "takes no argument";
                return false;
            }
            out = std::monostate{};
            return true;
        case ArgKind::integer: {
            double v;
            // The range test comes before the cast because converting a double that int cannot
            // hold is undefined. A fraction such as 2.5 differs from its truncation, 2, and is
            // refused rather than rounded.
            if (!parse_decimal(text, v) || v > 2147483647.0 || v < -2147483648.0 || v != std::trunc(v)) {
                error = "expects an int, got \"" + std::string(text) + "\"";
                return false;
            }
            out = static_cast<int>(v);
            return true;
        }
        case ArgKind::real: {
            double v;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused along with values too large for a float, such as 1e39.
            if (!parse_decimal(text, v) || !(std::fabs(v) <= FLT_MAX)) {
                error = "expects a finite float, got \"" + std::string(text) + "\"";
                return false;
            }
            out = static_cast<float>(v);
            return true;
        }
        case ArgKind::boolean:
            if (text == "true" || text == "1") {
                out = true;
                return true;
            }
            if (text == "false" || text == "0") {
                out = false;
                return true;
            }
            error = "expects true or false, got \"" + std::string(text) + "\"";
            return false;
        case ArgKind::text: out = std::string(text); return true;
    }
    return false;
}

// Conversions are not symmetric: a bool or a float can become an int, but a float does not become
// a bool, nor a bool a float. Text converts only to text, and kind none accepts any value and
// drops it. A false result leaves out unchanged.
bool coerce_arg(ArgKind kind, const OpArg& in, OpArg& out) {
    switch (kind) {
        case ArgKind::none: out = std::monostate{}; return true;
        case ArgKind::integer:
            if (auto* i = std::get_if<int>(&in)) {
                out = *i;
                return true;
            }
            if (auto* f = std::get_if<float>(&in)) {
                out = cut_to_int(*f);
                return true;
            }
            if (auto* b = std::get_if<bool>(&in)) {
                // Spelled as 1 or 0 so that the variant holds an int; assigning the bool itself
                // would store a bool.
                out = *b ? 1 : 0;
                return true;
            }
            return false;
        case ArgKind::real:
            if (auto* f = std::get_if<float>(&in)) {
                out = *f;
                return true;
            }
            if (auto* i = std::get_if<int>(&in)) {
                out = static_cast<float>(*i);
                return true;
            }
            return false;
        case ArgKind::boolean:
            if (auto* b = std::get_if<bool>(&in)) {
                out = *b;
                return true;
            }
            if (auto* i = std::get_if<int>(&in)) {
                out = *i != 0;
                return true;
            }
            return false;
        case ArgKind::text:
            if (auto* s = std::get_if<std::string>(&in)) {
                out = *s;
                return true;
            }
            return false;
    }
    return false;
}

void Registry::put(const std::string& type, const std::string& name, ArgKind kind, std::type_index target,
                   std::function<void(Component&, const OpArg&)> invoke) {
    // Registering the same type and name again replaces the earlier operation.
    ops_[type + "." + name] = Operation{type, name, kind, target, std::move(invoke)};
    // emplace keeps an existing entry, so the first name registered for a C++ type is the one
    // type_name reports.
    type_names_.emplace(target, type);
}

// The result points into the registry's own table, so it must not outlive the registry, and a
// later put under the same key changes what it points to.
const Operation* Registry::find(std::string_view type, std::string_view name) const {
    std::string key;
    key.reserve(type.size() + name.size() + 1);
    key.append(type).append(".").append(name);
    auto it = ops_.find(key);
    return it == ops_.end() ? nullptr : &it->second;
}

bool Registry::has_type(std::string_view type) const {
    // The table is keyed by C++ type, not by name, so a name has to be searched for.
    for (const auto& [t, name] : type_names_)
        if (name == type) return true;
    return false;
}

std::string_view Registry::type_name(const Component& c) const {
    // typeid on the reference gives the object's actual class, not Component. An unregistered
    // class yields an empty view.
    auto it = type_names_.find(typeid(c));
    return it == type_names_.end() ? std::string_view() : std::string_view(it->second);
}

bool Registry::invoke(const Operation& op, Component& target, const OpArg& arg) const {
    // The match is exact: an object of a class derived from the target is refused too. Checking
    // first means the stored function runs only on the type it was registered for.
    if (std::type_index(typeid(target)) != op.target) return false;
    OpArg value;
    if (!coerce_arg(op.kind, arg, value)) return false;
    op.invoke(target, value);
    return true;
}

}  // namespace dawn
