// Rich text as coloured runs: <color=...> ... </color> tags (nested), line breaks, and every
// other tag dropped. Pure functions, so the parser is tested without SDL.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace dawn::app {

// A stretch of text in one colour, or a line break (`line_break` set, `text` empty).
struct TextRun {
    std::string text;
    dawn::Color color;
    bool line_break = false;
    bool operator==(const TextRun&) const = default;
};

// Parses `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>` ... `</color>` and "\n".
// A tag's alpha is multiplied by the base alpha, so fading a label fades its tagged parts.
std::vector<TextRun> parse_rich_text(std::string_view text, dawn::Color base);

// The text shown literally, only split at line breaks.
std::vector<TextRun> plain_text_runs(std::string_view text, dawn::Color base);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, grey, lime...); quotes allowed.
std::optional<dawn::Color> parse_color(std::string_view value);

}  // namespace dawn::app
