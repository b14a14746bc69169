// Where a line may break, by a small table of character classes after Unicode's line-breaking
// rules: closing marks, small kana and the other non-starters never begin a line, opening marks
// never end one, and a word (Latin letters and digits, or a run of katakana) stays whole, while
// ideographs and hiragana break between any two.
#pragma once

namespace dawn::app {

enum class BreakClass : unsigned char {
    space,       // a space: lines break after it, and it stays at the end of the line
    opening,     // ( [ 「 『 【 “ ...: never ends a line
    closing,     // ) ] 、 。 」 』 】 ” ...: never begins one
    nonstarter,  // small kana, ー, 々, ・ ...: never begins one
    katakana,    // a word: no break inside a run of it
    ideograph,   // CJK ideographs, hiragana, full-width forms: a break on either side
    word,        // letters, digits and the rest: no break inside a run of it
};

BreakClass break_class(char32_t c);

// Whether a line may break between `before` and `after`.
bool may_break(char32_t before, char32_t after);

// Whether a line may begin with `c`; false for closing marks and non-starters.
bool may_begin_line(char32_t c);

}  // namespace dawn::app
