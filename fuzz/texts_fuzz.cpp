// A scene's text table: any file gives a table whose every key answers with a text.
#include <cstddef>
#include <cstdint>

#include "fuzz/check.hpp"
#include "fuzz/game_engine.hpp"
#include "game/ui/text_table.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::MemoryFiles* files = nullptr;
    auto engine = fuzz::make_engine(files);
    files->files[engine->services().assets_dir + "/texts/fuzz.json"] = text;
    auto table = game::TextTable::load(*engine, "fuzz");
    // A missing key shows itself, never an empty text.
    FUZZ_CHECK(table.get("no such key in any table") == "no such key in any table");
    (void)table.get("title_EN");
    return 0;
}
