// Every label of every screen, in every language, fits its box: each scene is built through
// the real front end, each of its panels and screens opened in turn, and each active label's
// laid-out text compared with its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frontend.hpp"
#include "app/text_fit.hpp"
#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/widgets.hpp"
#include "game/game.hpp"
#include "game/scenes/scenes.hpp"
#include "support/battle_fixture.hpp"
#include "support/game_engine.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

using dawn::test::kFrame;

// Pieces a character wide each: every glyph is `size` pixels wide, lines `size` apart.
SizedMeasure monospace() {
    return {[](int size) -> MeasureText {
                return [size](std::string_view t) {
                    int n = 0;
                    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
                    return n * size;
                };
            },
            [](int size) { return size; }};
}

TEST(TextFit, WrapsThenShrinksThenClipsAtTheFloor) {
    struct Case {
        const char* text;
        int box_w, box_h;
        bool wrap;
        int size;
        int want_size;
        size_t want_lines;
        bool want_fits;
    };
    const Case cases[] = {
        {"short", 200, 40, true, 20, 20, 1, true},                         // fits as it is
        {"two words", 100, 40, true, 20, 20, 2, true},                     // wraps at the space
        {"two words", 100, 25, true, 20, 14, 2, false},                    // two lines too tall at the floor
        {"經驗值加成", 60, 40, true, 20, 20, 2, true},                     // breaks inside CJK
        {"no wrap here", 200, 40, false, 20, 16, 1, true},                 // one line, shrunk to its width
        {"abcdefghijklmnopqrstuvwxyz", 100, 30, false, 40, 20, 1, false},  // floor reached: clipped
        {"unbounded", 0, 0, true, 30, 30, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FittedText f =
            fit_text(plain_text_runs(c.text, colors::white), c.box_w, c.box_h, c.wrap, c.size, monospace());
        EXPECT_EQ(f.font_size, c.want_size);
        EXPECT_EQ(f.lines.size(), c.want_lines);
        EXPECT_EQ(f.fits, c.want_fits);
        if (f.fits) {
            EXPECT_LE(f.w, c.box_w ? c.box_w : f.w);
            EXPECT_LE(f.h, c.box_h ? c.box_h : f.h);
        }
    }
}

bool holds_text(const GameObject& o) {
    if (o.get<Label>()) return true;
    for (const GameObject* c : o.children())
        if (holds_text(*c)) return true;
    return false;
}

// Renders a frame (the language's face, as on screen) and lists each active label whose text
// overflows its box, once.
void list_overflows(Frontend& frontend, Engine& engine, const std::string& where,
                    std::vector<std::string>& out) {
    frontend.render(engine);
    for (Label* label : engine.find_all<Label>()) {
        if (!label->object().active_in_hierarchy() || label->text().empty()) continue;
        TextLayout t = frontend.label_layout(*label);
        if (t.fits) continue;
        std::ostringstream line;
        line << where << ": " << label->object().name() << " \"" << label->text() << "\" needs " << t.w << "x"
             << t.h << " at size " << t.font_size << " (asked " << label->font_size << ") in a box of "
             << t.box_w << "x" << t.box_h;
        if (std::find(out.begin(), out.end(), line.str()) == out.end()) out.push_back(line.str());
    }
}

// Walks one scene in one language: as built, then with each closed panel or screen that holds
// text opened alone (its parents with it), and lists every label that overflows its box.
class SceneWalk {
  public:
    SceneWalk(Frontend& frontend, int scene, int language)
        : frontend_(frontend), scene_(scene), language_(language) {
        // Every class bought, two of every skill in the bag and four equipped, so the bag,
        // the upgrade list and the battle's skill list show their longest names.
        std::string save =
            "{\"language\":" + std::to_string(language) +
            ",\"languagechosen\":1,\"giftpoint\":100000,\"akuma\":1,\"knight\":1,\"mace\":1,"
            "\"wolf\":1,\"goblin\":1,\"equit_skill0\":9028,\"equit_skill1\":9016,\"equit_skill2\":9029,"
            "\"equit_skill3\":9001";
        for (int i = 1; i < 200; ++i)
            save += ",\"skill_" + std::to_string(i) + "\":2,\"ac_skill_" + std::to_string(i) + "\":2";
        dawn::test::write_file(dir_.file("Dawnrpg.json"), save + "}");
        engine_ = dawn::test::game_engine(dir_.path);
    }

    void run(std::vector<std::string>& out) {
        load();
        check("as built", out);
        std::vector<std::string> closed;
        for (const GameObject* o : engine_->objects())
            if (!o->active_self() && holds_text(*o)) closed.push_back(o->name());
        for (const std::string& name : closed) {
            if (engine_->scene_index() != scene_) load();
            GameObject* screen = engine_->find_object(name);
            if (!screen) continue;
            std::vector<std::pair<ObjRef<GameObject>, bool>> was;
            for (GameObject* p = screen; p; p = p->parent()) {
                was.emplace_back(ObjRef<GameObject>(p), p->active_self());
                p->set_active(true);
            }
            engine_->frame(kFrame);
            if (engine_->scene_index() == scene_) check(name, out);
            for (auto it = was.rbegin(); it != was.rend(); ++it)
                if (GameObject* p = it->first.get()) p->set_active(it->second);
            engine_->frame(kFrame);
        }
    }

  private:
    void load() {
        engine_->load_scene_now(scene_);
        for (int i = 0; i < 3; ++i) engine_->frame(kFrame);
    }
    void check(const std::string& screen, std::vector<std::string>& out) {
        list_overflows(frontend_, *engine_,
                       "scene " + std::to_string(scene_) + " language " + std::to_string(language_) +
                           " screen " + screen,
                       out);
    }

    Frontend& frontend_;
    int scene_, language_;
    dawn::test::TempDir dir_;
    std::unique_ptr<Engine> engine_;
};

TEST(LabelFit, EveryLabelOfEveryScreenFitsInEveryLanguage) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    std::vector<std::string> overflows;
    for (int scene : {game::kLogoScene, game::kStartScene, game::kBattleScene})
        for (int language : {0, 1, 2}) SceneWalk(*frontend, scene, language).run(overflows);
    std::string list;
    for (const std::string& o : overflows) list += o + "\n";
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " labels overflow:\n" << list;
}

// Plays battles on the world map in one language with the largest values a long run reaches
// (a level-999 player and boss, seven-digit hits and crits, a result worth millions) and
// checks the labels at each state that only a battle shows: the zone banner, the battle log,
// the floating numbers, the level-up panel counting in, defeat, the early-settlement question
// and the run's result counting up.
class BattleWalk {
  public:
    BattleWalk(Frontend& frontend, int language)
        : frontend_(frontend),
          language_(language),
          w_(game::characterclass::knight, {9028, 9016, 9029, 9001}, language, 7, game::BattleMap::world) {}

    void run(std::vector<std::string>& out) {
        out_ = &out;
        game::game_manager& gm = w_.gm();
        game::player_data_& pd = w_.pd();
        pd.curlevel = 999;

        gm.setmeetenemy_GO(true, float_text(999));
        check("zone banner");

        // A long fight with a level-999 boss: the log fills, hits and crits float.
        gm.enemyLv = 999;
        gm.bossfight = true;
        gm.StartBattle(false);
        strong(pd);
        w_.ed().enemyMaxhp = w_.ed().enemyCurHp = 2.1e9f;
        w_.ed().enemyAttack = 4.5e6f;
        watch("boss battle", 6);
        pd.crit = 100;
        pd.crit_damage = 300;
        watch("boss battle, crits", 3);

        // Its end: the victory line, then the level-up panel counting in two and a half levels
        // past 999, before and after stats the levels' own.
        pd.curlevel = 998;
        pd.comfirmNewState();
        pd.UpdateMaxExp();
        w_.ed().enemyCurHp = 1;
        w_.ed().enemyAttack = 1;
        w_.ed().exp = cut_to_int(pd.max_exp * 2.5f);
        bool won = w_.run_until([&] { return w_.shown("battleresult_panel"); }, 20);
        EXPECT_TRUE(won) << "the boss falls";
        watch("level-up panel", 8);
        if (GameObject* ok = w_.object("okbutton")) ok->get<Button>()->tap();
        w_.run(0.5f);

        // A lost battle against a level-900 enemy.
        gm.enemyLv = 900;
        gm.bossfight = false;
        gm.StartBattle(false);
        strong(pd);
        pd.playerCurHp = 1;
        pd.playerSpeed = pd.playerspeed_sp = 1;
        w_.ed().enemyMaxhp = w_.ed().enemyCurHp = 2.1e9f;
        w_.ed().enemyAttack = 9.9e6f;
        w_.ed().enemySpeed = 999;
        bool lost = w_.run_until([&] { return gm.playerDead; }, 20);
        EXPECT_TRUE(lost) << "the player falls";
        watch("defeat", 1.5f);

        // The early settlement asked, then the run's result counting up large figures.
        w_.run_until([&] { return !gm.battle_ing; }, 5);
        EXPECT_TRUE(w_.object("提早結算button")->get<Button>()->tap());
        w_.frame();
        EXPECT_TRUE(w_.shown("endgame_ask_panel"));
        check("early-settlement question");
        if (GameObject* ask = w_.object("endgame_ask_panel")) ask->set_active(false);
        gm.wintime = 99999;
        gm.bosstime = 9999;
        gm.extra_point_plus = 250;
        pd.Gold_rate = 999.5f;
        gm.EndGameResult();
        watch("run result", 5);
    }

  private:
    // Stats of a level-999 run: hits of seven digits.
    void strong(game::player_data_& pd) {
        pd.playerMaxhp = pd.playerCurHp = 9.99e6f;
        pd.playerAttack = 3.4e6f;
        pd.playerDef = 9999;
        pd.playerSpeed = pd.playerspeed_sp = 999;
        pd.crit = 0;
    }
    void check(const std::string& state) {
        list_overflows(frontend_, w_.engine(), "battle language " + std::to_string(language_) + " " + state,
                       *out_);
    }
    // Checks every tenth frame for `seconds`.
    void watch(const std::string& state, float seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (f % 10 == 0) check(state);
            w_.frame();
        }
    }

    Frontend& frontend_;
    int language_;
    dawn::test::BattleWorld w_;
    std::vector<std::string>* out_ = nullptr;
};

TEST(LabelFit, EveryLabelOfABattleFitsWithTheLargestValuesInEveryLanguage) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    std::vector<std::string> overflows;
    for (int language : {0, 1, 2}) BattleWalk(*frontend, language).run(overflows);
    std::string list;
    for (const std::string& o : overflows) list += o + "\n";
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " labels overflow:\n" << list;
}

}  // namespace
}  // namespace dawn::app
