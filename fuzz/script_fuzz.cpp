// The script reader: any file gives commands in time order, each from a line of the file,
// and one error per bad line; a call always names a registered operation.
#include <cstddef>
#include <cstdint>

#include "app/script.hpp"
#include "engine/engine.hpp"
#include "fuzz/check.hpp"
#include "game/game.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Registry* registry = [] {
        static Registry r;
        game::register_operations(r);
        return &r;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto script = app::parse_script(text, "fuzz.txt", *registry);
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    FUZZ_CHECK(script.commands.size() + script.errors.size() <= lines);
    double last = -1e300;
    for (const auto& c : script.commands) {
        FUZZ_CHECK(c.at >= last);
        last = c.at;
        FUZZ_CHECK(c.line >= 1 && static_cast<size_t>(c.line) <= lines);
        if (c.verb == app::Verb::call) FUZZ_CHECK(registry->find(c.type, c.operation) != nullptr);
    }
    return 0;
}
