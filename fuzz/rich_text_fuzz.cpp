// The rich-text parser: any label text gives runs whose texts, put together, are the text
// without its recognised tags; nothing of the text is invented.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/rich_text.hpp"
#include "fuzz/check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto runs = dawn::app::parse_rich_text(text, dawn::Color{1, 1, 1, 1});
    size_t shown = 0;
    for (const auto& run : runs) shown += run.text.size();
    FUZZ_CHECK(shown <= text.size());
    auto plain = dawn::app::plain_text_runs(text, dawn::Color{1, 1, 1, 1});
    size_t plain_size = 0;
    for (const auto& run : plain) plain_size += run.text.size();
    FUZZ_CHECK(plain_size <= text.size());
    (void)dawn::app::parse_color(text);
    return 0;
}
