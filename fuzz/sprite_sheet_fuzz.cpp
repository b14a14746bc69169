// A sprite sheet's JSON: either refused with an error, or every state's frames lie in the
// sheet and every moment of every state shows one of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sprite_sheet.hpp"
#include "fuzz/check.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto sheet = parse_sprite_sheet(text, error);
    if (!sheet) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(sheet->frame_width > 0 && sheet->frame_height > 0);
    for (const auto& [name, state] : sheet->states) {
        for (double t : {0.0, 0.05, 1.0, 123.4, 1e9}) {
            if (state.frames.empty()) continue;
            const int frame = state.frame_at(t);
            FUZZ_CHECK(frame >= 0 && frame < sheet->frame_count);
            const Rect r = sheet->frame_rect(frame);
            FUZZ_CHECK(r.w == float(sheet->frame_width) && r.h == float(sheet->frame_height));
        }
    }
    (void)sheet_frame(*sheet, nullptr, 3.5);
    return 0;
}
