#include "app/line_breaks.hpp"

#include <string_view>

namespace dawn::app {

namespace {

// Written as code points where the game's texts never show the character (the web build's
// fonts hold only the characters shown).
constexpr std::u32string_view kOpening = U"([{（\uFF3B｛「『【〔〈《〖〘“‘\uFF62";
constexpr std::u32string_view kClosing =
    U")]},.!?:;%、。，．：；！？）\uFF3D｝」』】〕〉》〗〙”’\uFF63\uFF61\uFF64";
constexpr std::u32string_view kNonStarters =
    U"ー…‥々\u303Bゝゞヽヾ・\uFF65"
    U"ぁぃぅぇぉっゃゅょゎ\u3095\u3096"
    U"ァィゥェォッャュョヮヵヶ";

bool in(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// The small katakana for Ainu, and the half-width small kana and prolonged sound mark.
bool is_small_katakana(char32_t c) { return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70); }

bool is_katakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

// Scripts written without spaces between words.
bool is_ideographic(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool is_wide(char32_t c) { return is_ideographic(c) || is_katakana(c); }

// Whether a break may come between a character of class `a` and one of class `b`, neither
// of them a space, one of them wide: rows before, columns after, in the order of BreakClass.
constexpr int kClasses = 7;
constexpr bool kTable[kClasses][kClasses] = {
    //          space  open   close  nonst  kata   ideo   word
    /* space */ {false, true, false, false, true, true, true},
    /* open  */ {false, false, false, false, false, false, false},
    /* close */ {false, true, false, false, true, true, true},
    /* nonst */ {false, true, false, false, true, true, true},
    /* kata  */ {false, true, false, false, false, true, true},
    /* ideo  */ {false, true, false, false, true, true, true},
    /* word  */ {false, false, false, false, true, true, false},
};

}  // namespace

BreakClass break_class(char32_t c) {
    if (c == U' ' || c == U'\t' || c == U'\u3000') return BreakClass::space;
    if (in(kOpening, c)) return BreakClass::opening;
    if (in(kClosing, c)) return BreakClass::closing;
    if (in(kNonStarters, c) || is_small_katakana(c)) return BreakClass::nonstarter;
    if (is_katakana(c)) return BreakClass::katakana;
    if (is_ideographic(c)) return BreakClass::ideograph;
    return BreakClass::word;
}

bool may_break(char32_t before, char32_t after) {
    BreakClass a = break_class(before), b = break_class(after);
    if (b == BreakClass::space) return false;
    if (a == BreakClass::space) return true;
    // Text with spaces between its words breaks only at them ("1.5", "ATK(20%)" stay whole).
    if (!is_wide(before) && !is_wide(after)) return false;
    // A run of katakana keeps its prolonged sound marks and small kana with it.
    if (a == BreakClass::nonstarter && b == BreakClass::katakana && is_katakana(before)) return false;
    return kTable[static_cast<int>(a)][static_cast<int>(b)];
}

bool may_begin_line(char32_t c) {
    BreakClass k = break_class(c);
    return k != BreakClass::closing && k != BreakClass::nonstarter && k != BreakClass::space;
}

}  // namespace dawn::app
