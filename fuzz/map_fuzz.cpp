// The Tiled map and its tileset: the first part of the input is the map, the rest the one
// tileset it may name. Either an error, or a map whose every reference holds: layers of
// width x height tiles, portals and teleports that name objects of the map.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/check.hpp"
#include "game/map/map_data.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string tileset = in.ConsumeRandomLengthString(size);
    const std::string map = in.ConsumeRemainingBytesAsString();
    auto parsed = game::parse_map(map, [&](const std::string& file) -> std::optional<std::string> {
        FUZZ_CHECK(game::plain_file_name(file));
        return tileset;
    });
    if (!parsed.map) {
        FUZZ_CHECK(!parsed.error.empty());
        return 0;
    }
    const game::MapData& m = *parsed.map;
    FUZZ_CHECK(m.width >= 0 && m.height >= 0);
    for (const auto& layer : m.layers)
        FUZZ_CHECK(layer.tiles.size() == static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
    for (const auto& e : m.enemies)
        if (e.portal != 0) FUZZ_CHECK(m.object(e.portal) != nullptr);
    for (const auto& p : m.points)
        if (p.pointstate == game::tppointState::tp) FUZZ_CHECK(m.object(p.target) != nullptr);
    return 0;
}
