/*
 * Turns a label's marked-up string into a flat list of coloured runs and line breaks. The parser
 * scans for tags, sends the plain text between them through the line splitter, and keeps a stack
 * of colours whose top paints the text that follows. The splitter hands each line to an appender
 * that merges neighbours of equal colour. Colour values are read from hex digits or a name table,
 * and one that cannot be read yields nullopt instead of an error. Nothing is kept between calls.
 */
#include "app/rich_text.hpp"

#include <array>
#include <cctype>

namespace dawn::app {

namespace {

struct NamedColor {
    std::string_view name;
    dawn::Color color;
};

// The names the game's texts use, with the values their authoring tool gave them.
constexpr std::array kNamedColors{
    NamedColor{"red", {255, 0, 0, 255}},        NamedColor{"green", {0, 128, 0, 255}},
    NamedColor{"blue", {0, 0, 255, 255}},       NamedColor{"yellow", {255, 255, 0, 255}},
    NamedColor{"white", {255, 255, 255, 255}},  NamedColor{"black", {0, 0, 0, 255}},
    NamedColor{"orange", {255, 165, 0, 255}},   NamedColor{"purple", {128, 0, 128, 255}},
    NamedColor{"cyan", {0, 255, 255, 255}},     NamedColor{"magenta", {255, 0, 255, 255}},
    NamedColor{"grey", {128, 128, 128, 255}},   NamedColor{"gray", {128, 128, 128, 255}},
    NamedColor{"lime", {0, 255, 0, 255}},       NamedColor{"brown", {165, 42, 42, 255}},
    NamedColor{"aqua", {0, 255, 255, 255}},     NamedColor{"navy", {0, 0, 128, 255}},
    NamedColor{"maroon", {128, 0, 0, 255}},     NamedColor{"olive", {128, 128, 0, 255}},
    NamedColor{"silver", {192, 192, 192, 255}}, NamedColor{"teal", {0, 128, 128, 255}},
};

// Folds case byte by byte. The casts matter because std::tolower is undefined for the negative
// values that bytes above 127 may have as plain char.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<dawn::Color> parse_hex(std::string_view hex) {
    // Checked before the loop, since `digits` holds only eight entries.
    if (hex.size() > 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = hex_digit(hex[i])) < 0) return std::nullopt;
    // A short digit is doubled by the factor 17: "f" gives 15 * 17 = 255 and "8" gives 136, the
    // same as "88". A long channel takes two digits, so "80" gives 8 * 16 + 0 = 128.
    auto channel = [&](size_t i, bool short_form) {
        return static_cast<unsigned char>(short_form ? digits[i] * 17
                                                     : digits[2 * i] * 16 + digits[2 * i + 1]);
    };
    switch (hex.size()) {
        case 3:
        case 4: {
            dawn::Color c{channel(0, true), channel(1, true), channel(2, true), 255};
            if (hex.size() == 4) c.a = channel(3, true);
            return c;
        }
        case 6:
        case 8: {
            dawn::Color c{channel(0, false), channel(1, false), channel(2, false), 255};
            if (hex.size() == 8) c.a = channel(3, false);
            return c;
        }
        default: return std::nullopt;
    }
}

// Appends to the last run when the colour is the same, so runs stay few.
void append(std::vector<TextRun>& runs, std::string_view text, dawn::Color color) {
    if (text.empty()) return;
    // A break run is never extended, so its text stays empty even when the colour matches.
    if (!runs.empty() && !runs.back().line_break && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color, false});
}

// Text without tags: split at line breaks ("\r\n" counts as one).
void append_lines(std::vector<TextRun>& runs, std::string_view text, dawn::Color color) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        // For "a\r\nb" the '\n' is at 2 and `end` becomes 1, which leaves "a". The test `i >
        // start` keeps the index from going below zero when the text opens with '\n'.
        size_t end = (i > start && text[i - 1] == '\r') ? i - 1 : i;
        append(runs, text.substr(start, end - start), color);
        // Pushed directly, as append() would drop an empty text; two '\n' in a row thus give two
        // breaks.
        runs.push_back({std::string(), color, true});
        start = i + 1;
    }
    append(runs, text.substr(start), color);
}

// A tag is '<', an optional '/', a letter, and a '>' with no '<' before it; anything else
// ("a < b", "<3", an unclosed "<color=red") is shown as written.
size_t tag_end(std::string_view text, size_t open) {
    size_t i = open + 1;
    if (i < text.size() && text[i] == '/') ++i;
    if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) return std::string_view::npos;
    for (; i < text.size(); ++i) {
        if (text[i] == '>') return i;
        if (text[i] == '<') return std::string_view::npos;
    }
    return std::string_view::npos;
}

dawn::Color with_base_alpha(dawn::Color c, dawn::Color base) {
    // Adding 127 rounds to the nearest value: 128 over a base of 127 gives 16383 / 255 = 64, where
    // plain division would give 63. A base alpha of 255 leaves the tag's alpha unchanged.
    c.a = static_cast<unsigned char>((c.a * base.a + 127) / 255);
    return c;
}

}  // namespace

std::optional<dawn::Color> parse_color(std::string_view value) {
    value = trim(value);
    // The size test keeps a lone quote mark from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = trim(value.substr(1, value.size() - 2));
    if (!value.empty() && value.front() == '#') return parse_hex(value.substr(1));
    for (const auto& named : kNamedColors)
        if (iequals(named.name, value)) return named.color;
    return std::nullopt;
}

std::vector<TextRun> parse_rich_text(std::string_view text, dawn::Color base) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom, so back() is valid throughout.
    std::vector<dawn::Color> stack{base};
    size_t literal = 0;  // start of the text not yet appended
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        size_t end = tag_end(text, i);
        if (end == std::string_view::npos) {
            // Only the search moves on; `literal` stays, so this '<' comes out with the text
            // around it.
            ++i;
            continue;
        }
        // Must run before the stack changes: text ahead of a tag belongs to the colour in force
        // until then.
        append_lines(runs, text.substr(literal, i - literal), stack.back());
        std::string_view tag = text.substr(i + 1, end - i - 1);
        if (tag.size() > 6 && iequals(tag.substr(0, 6), "color=")) {
            // An unreadable colour still opens a level, so its </color> closes the right one.
            auto c = parse_color(tag.substr(6));
            // The alpha is scaled by the base and not by the enclosing level, so nested tags do
            // not fade twice.
            stack.push_back(c ? with_base_alpha(*c, base) : stack.back());
        } else if (iequals(trim(tag), "/color")) {
            // A stray closing tag is dropped without effect.
            if (stack.size() > 1) stack.pop_back();
        }
        i = literal = end + 1;
    }
    append_lines(runs, text.substr(literal), stack.back());
    return runs;
}

std::vector<TextRun> plain_text_runs(std::string_view text, dawn::Color base) {
    std::vector<TextRun> runs;
    append_lines(runs, text, base);
    return runs;
}

}  // namespace dawn::app
