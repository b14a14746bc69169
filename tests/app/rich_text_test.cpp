/*
 * Checks how marked-up text becomes a list of coloured runs and line breaks. A table of cases
 * drives one parameterised test, which parses each input with its base colour and compares the
 * whole run list. Separate tests cover plain labels and single colour values. The PrintTo
 * overloads make gtest's failure output readable.
 */
#include "app/rich_text.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace dawn::app {

// Readable failures: runs print as text@RRGGBBAA.
void PrintTo(const TextRun& run, std::ostream* os) {
    // A break prints without its colour, so a mismatch in that colour alone does not show in the
    // output.
    if (run.line_break) {
        *os << "<br>";
        return;
    }
    // Eight hex digits and the terminating null need nine bytes.
    char hex[10];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", run.color.r, run.color.g, run.color.b, run.color.a);
    *os << '"' << run.text << "\"@" << hex;
}

namespace {

constexpr Color kBase{200, 200, 200, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

TextRun run(std::string text, Color c = kBase) { return {std::move(text), c, false}; }
// A break carries the colour in force where it occurs: the newline in "<color=red>a\nb" expects
// br(kRed).
TextRun br(Color c = kBase) { return {"", c, true}; }

struct Case {
    const char* name;
    std::string_view input;
    Color base;
    std::vector<TextRun> expected;
};

// It must share a namespace with Case, since gtest finds it by argument-dependent lookup.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RichTextCases : public testing::TestWithParam<Case> {};

TEST_P(RichTextCases, Parses) {
    const Case& c = GetParam();
    // Run boundaries count too: grey and gray give the same colour, so "g" and "h" must arrive as
    // the single run "gh".
    EXPECT_EQ(parse_rich_text(c.input, c.base), c.expected) << c.input;
}

// Tag alpha is scaled by base alpha over 255: 0x80 is 128, and 128 * 128 / 255 gives 64. A tag
// with a bad colour still opens a level, so its close tag leaves the outer red in force for "c".
const Case kCases[] = {
    {"plain", "hello", kBase, {run("hello")}},
    {"hex_colour", "<color=#FF0000>red</color> x", kBase, {run("red", kRed), run(" x")}},
    {"lower_hex_with_alpha", "<color=#00ff0080>g</color>", kBase, {run("g", {0, 255, 0, 128})}},
    {"short_hex", "<color=#F00>r</color>", kBase, {run("r", kRed)}},
    {"named",
     "<color=yellow>y</color><color=grey>g</color><color=gray>h</color>",
     kBase,
     {run("y", {255, 255, 0, 255}), run("gh", {128, 128, 128, 255})}},
    {"name_any_case_and_quoted", "<COLOR=\"Lime\">l</COLOR>", kBase, {run("l", {0, 255, 0, 255})}},
    {"nested",
     "<color=red>a<color=blue>b</color>c</color>d",
     kBase,
     {run("a", kRed), run("b", kBlue), run("c", kRed), run("d")}},
    {"unclosed_colour_runs_to_end", "<color=red>a\nb", kBase, {run("a", kRed), br(kRed), run("b", kRed)}},
    {"stray_close_ignored", "a</color>b", kBase, {run("ab")}},
    {"other_tags_dropped", "<b>bold</b> <size=40>big</size><i>!</i>", kBase, {run("bold big!")}},
    {"bad_colour_keeps_nesting", "<color=red>a<color=#GG0000>b</color>c</color>", kBase, {run("abc", kRed)}},
    {"no_closing_bracket_is_literal", "x <color=red", kBase, {run("x <color=red")}},
    {"comparison_is_literal", "a < b > c, 5<6", kBase, {run("a < b > c, 5<6")}},
    {"lt_before_tag", "a<<color=red>b</color>", kBase, {run("a<"), run("b", kRed)}},
    {"line_breaks", "a\nb\r\n\nc", kBase, {run("a"), br(), run("b"), br(), br(), run("c")}},
    {"cjk_text", "<color=#FF0000>紅</color> 日本語 テスト", kBase, {run("紅", kRed), run(" 日本語 テスト")}},
    {"base_alpha_scales_tag_alpha",
     "<color=#FF0000>a</color><color=#FF000080>b</color>c",
     {10, 20, 30, 128},
     {run("a", {255, 0, 0, 128}), run("b", {255, 0, 0, 64}), run("c", {10, 20, 30, 128})}},
    {"empty", "", kBase, {}},
};

// Case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RichText, RichTextCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& c) { return c.param.name; });

TEST(RichText, PlainLabelsShowTagsLiterally) {
    // Newlines still split a plain label, although its tags stay as text.
    EXPECT_EQ(plain_text_runs("<color=red>a</color>\nb", kBase),
              (std::vector<TextRun>{run("<color=red>a</color>"), br(), run("b")}));
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(parse_color("#12345678"), (Color{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(parse_color(" orange "), (Color{255, 165, 0, 255}));
    // "#12345G" has a valid length, so it fails on its last digit alone.
    for (const char* bad : {"", "#", "#12345", "#123456789", "#12345G", "reddish"})
        EXPECT_FALSE(parse_color(bad).has_value()) << bad;
}

}  // namespace
}  // namespace dawn::app
