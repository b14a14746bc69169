// Chinese and Japanese lines break only where a reader allows it: every text of the class pages
// and every skill description, laid out by the real front end at its label's width, is checked
// at each place a line was broken to fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"
#include "game/start/classselection.hpp"
#include "support/game_fixture.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

using dawn::test::kFrame;

// What may not begin a line: closing marks and punctuation, small kana, the prolonged sound
// mark and the iteration marks. What may not end one: opening marks.
constexpr std::u32string_view kNoStart =
    U"、。，．・：；！？）」』】〕〉》ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…)]}.,!?:;%";
constexpr std::u32string_view kNoEnd = U"（「『【〔〈《([{";

bool is_katakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FA; }

std::u32string decoded(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

std::string line_text(const TextLine& line) {
    std::string t;
    for (const TextRun& run : line.runs) t += run.text;
    return t;
}

// Each place where the label's text was broken to fit that a reader would not allow.
void check_breaks(Frontend& frontend, const Label& label, const std::string& where,
                  std::vector<std::string>& out) {
    const std::vector<TextLine> lines = frontend.label_lines(label);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].wrapped) continue;
        const std::u32string before = decoded(line_text(lines[i - 1])), after = decoded(line_text(lines[i]));
        if (before.empty() || after.empty()) continue;
        const char32_t last = before.back(), first = after.front();
        std::string fault;
        if (kNoStart.find(first) != std::u32string_view::npos)
            fault = "a line begins with a closing mark or a small kana";
        if (kNoEnd.find(last) != std::u32string_view::npos) fault = "a line ends with an opening mark";
        if ((is_katakana(last) || last == U'ー') && (is_katakana(first) || first == U'ー'))
            fault = "a word of katakana is split";
        if (!fault.empty())
            out.push_back(where + " " + label.object().name() + ": " + fault + ": \"" +
                          line_text(lines[i - 1]) + "\" | \"" + line_text(lines[i]) + "\"");
    }
}

struct StartScreen {
    dawn::test::TempDir dir;
    std::unique_ptr<Engine> engine;
    explicit StartScreen(int language) {
        dawn::test::write_file(dir.file("Dawnrpg.json"),
                               "{\"language\":" + std::to_string(language) + ",\"languagechosen\":1}");
        engine = dawn::test::installed_game(dir);
        engine->load_scene_now(game::kStartScene);
        for (int i = 0; i < 3; ++i) engine->frame(kFrame);
    }
    Label& label(const char* name) {
        GameObject* o = engine->find_object(name);
        EXPECT_TRUE(o && o->get<Label>()) << name;
        return *o->get<Label>();
    }
};

TEST(LineBreaks, ClassPagesAndSkillTextsBreakOnlyWhereALineMayBreak) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    std::vector<std::string> faults;
    int wrapped = 0;  // breaks made to fit: the check has lines to look at
    for (int language : {0, 2}) {
        StartScreen s(language);
        Engine& e = *s.engine;
        frontend->render(e);  // the language's face
        auto* pages = e.find<game::classselection>();
        ASSERT_TRUE(pages);
        for (int page = 0; page < 6; ++page) {
            e.frame(kFrame);
            frontend->render(e);
            for (const char* name :
                 {"top_ugui", "classname_ugui", "L_ugui", "R_ugui", "classdescription_ugui"}) {
                const Label& l = s.label(name);
                check_breaks(*frontend, l,
                             "language " + std::to_string(language) + " page " + std::to_string(page),
                             faults);
                for (const TextLine& line : frontend->label_lines(l)) wrapped += line.wrapped;
            }
            pages->nextpage(true);
        }
        // Every description, as the bag and the equipped slot show it, at their widths.
        const auto* catalogue = e.find<game::skill_manager>();
        ASSERT_TRUE(catalogue);
        std::vector<std::string> texts;
        for (const auto& r : catalogue->mypassiveskilllist.passiveskill)
            texts.push_back(game::name_in(r, language) + " \n" +
                            game::with_values(game::description_in(r, language), r.Lv1));
        for (const auto& r : catalogue->myactiveskilllist.activeskill)
            texts.push_back(game::name_in(r, language) + " \n" + game::description_in(r, language));
        for (const char* name : {"skill_text", "current_equit"}) {
            Label& l = s.label(name);
            for (const std::string& text : texts) {
                l.set_text(text);
                check_breaks(*frontend, l, "language " + std::to_string(language), faults);
                for (const TextLine& line : frontend->label_lines(l)) wrapped += line.wrapped;
            }
        }
    }
    EXPECT_GT(wrapped, 50) << "the texts are long enough to wrap";
    std::string list;
    for (const std::string& f : faults) list += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " bad breaks:\n" << list;
}

}  // namespace
}  // namespace dawn::app
