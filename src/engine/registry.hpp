// The operation registry: "TYPE.OPERATION" names that controls, animation events, scene
// triggers and the script driver call, each taking nothing or one int, float, bool or string.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace dawn {

class Component;
class Engine;

using OpArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { none, integer, real, boolean, text };

const char* arg_kind_name(ArgKind kind);
// Parses script text into the kind's value; false (and `error` set) when it does not fit.
bool parse_arg(ArgKind kind, std::string_view text, OpArg& out, std::string& error);
// Converts a bound argument to the kind (int <-> float, anything to none); false if not.
bool coerce_arg(ArgKind kind, const OpArg& in, OpArg& out);

struct Operation {
    std::string type;
    std::string name;
    ArgKind kind = ArgKind::none;
    std::type_index target{typeid(void)};
    std::function<void(Component&, const OpArg&)> invoke;
};

template <class T>
class Registrar;

class Registry {
  public:
    // The operations of one type, the type named once:
    //   r.registrar<game_manager>("game_manager").add("playerAttack", &game_manager::playerAttack);
    template <class T>
    Registrar<T> registrar(std::string type);

    // Registers a member function of T under TYPE.OPERATION; the argument kind is deduced.
    template <class T, class R>
    void add(const std::string& type, const std::string& name, R (T::*fn)()) {
        put(type, name, ArgKind::none, typeid(T),
            [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T, class R, class A>
    void add(const std::string& type, const std::string& name, R (T::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        put(type, name, kind_of<Plain>(), typeid(T),
            [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<Plain>(a)); });
    }

    const Operation* find(std::string_view type, std::string_view name) const;
    bool has_type(std::string_view type) const;
    // The type name a component is registered under, or empty.
    std::string_view type_name(const Component& c) const;

    // Invokes on the given object; the argument is coerced to the operation's kind.
    bool invoke(const Operation& op, Component& target, const OpArg& arg) const;

  private:
    template <class P>
    static constexpr ArgKind kind_of() {
        if constexpr (std::is_same_v<P, int>)
            return ArgKind::integer;
        else if constexpr (std::is_same_v<P, float>)
            return ArgKind::real;
        else if constexpr (std::is_same_v<P, bool>)
            return ArgKind::boolean;
        else {
            static_assert(std::is_same_v<P, std::string>, "operations take int, float, bool or string");
            return ArgKind::text;
        }
    }
    void put(const std::string& type, const std::string& name, ArgKind kind, std::type_index target,
             std::function<void(Component&, const OpArg&)> invoke);

    std::map<std::string, Operation, std::less<>> ops_;  // key "TYPE.OPERATION"
    std::map<std::type_index, std::string> type_names_;
};

// Adds member functions of T under one type name; see Registry::registrar.
template <class T>
class Registrar {
  public:
    Registrar(Registry& registry, std::string type) : registry_(registry), type_(std::move(type)) {}
    template <class R>
    Registrar& add(const std::string& name, R (T::*fn)()) {
        registry_.add(type_, name, fn);
        return *this;
    }
    template <class R, class A>
    Registrar& add(const std::string& name, R (T::*fn)(A)) {
        registry_.add(type_, name, fn);
        return *this;
    }

  private:
    Registry& registry_;
    std::string type_;
};

template <class T>
Registrar<T> Registry::registrar(std::string type) {
    return Registrar<T>(*this, std::move(type));
}

}  // namespace dawn
