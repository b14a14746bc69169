// What a hit shows: its number rises over the fighter it struck, that fighter takes the blow,
// and a critical hit, a reflected blow and an absorbed hit carry their own word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/figure_pose.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// A battle begun and held still: each test plays single blows by hand.
struct HitWorld : BattleWorld {
    explicit HitWorld(int language = 1) : BattleWorld(game::characterclass::soldier, {}, language) {
        gm().StartBattle(false);
        gm().stop_all_sequences();
        endless();
        auto& p = pd();
        p.crit = 0;
        p.crit_damage = 150;
        p.playerLuk = 0;
        p.playerAttack = 50;
        p.playerDef = 0;
        ed().enemyAttack = 40;
        frame();
    }
    GameObject& enemy() { return *gm().enemies_LV1[static_cast<size_t>(gm().curenemy_rad)].get(); }
    GameObject& hero() { return *object("bpsoldier_"); }
    // The numbers made since the last call, as the blow left them.
    std::vector<GameObject*> numbers() {
        std::vector<GameObject*> out;
        for (GameObject* o : engine().objects())
            if (o->name() == "floating_number" && !o->removed() && o->active_in_hierarchy()) out.push_back(o);
        return out;
    }
    void clear_numbers() {
        for (GameObject* o : numbers()) engine().destroy(*o);
        frame();
    }
    std::string mark_of(GameObject& number) {
        for (GameObject* text : number.children())
            for (GameObject* c : text->children())
                if (c->name() == "mark") return c->get<Label>()->text();
        return "";
    }
};

// Over the figure: within its width, above its top.
void expect_over(GameObject& number, GameObject& figure, const char* who) {
    const Rect r = figure.get<Image>()->rect();
    const Vec2 at = number.position();
    EXPECT_GE(at.x, r.x) << who;
    EXPECT_LE(at.x, r.x + r.w) << who;
    EXPECT_LT(at.y, r.y) << who << ": above the head";
    EXPECT_GT(at.y, r.y - 200) << who << ": and near it";
}

TEST(HitFeedback, EachNumberRisesOverTheFighterItStruckWhoTakesTheBlow) {
    struct Case {
        const char* what;
        std::vector<double> rolls;  // the crit roll, the hit effect and the number's scatter
        bool enemy_struck;
    };
    const Case cases[] = {
        {"a plain hit, scattered to the left", {99, 0, -1, 3.5}, true},
        {"a plain hit, scattered to the right and up", {99, 2, 1, 4}, true},
        {"a critical hit", {0, 1, 0, 3.75}, true},
        {"the enemy's blow, left", {-0.5}, false},
        {"the enemy's blow, right", {0.6}, false},
    };
    for (const Case& c : cases) {
        HitWorld w;
        w.clear_numbers();
        for (double roll : c.rolls) w.engine().random().script({roll});
        if (c.enemy_struck)
            w.gm().playerAttack();
        else
            w.gm().enemyTurn();
        w.gm().stop_all_sequences();
        w.frame();
        GameObject& struck = c.enemy_struck ? w.enemy() : w.hero();
        GameObject& other = c.enemy_struck ? w.hero() : w.enemy();
        std::vector<GameObject*> shown = w.numbers();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        expect_over(*shown[0], struck, c.what);
        EXPECT_TRUE(struck.get<game::figure_pose>()->showing_blow()) << c.what;
        EXPECT_FALSE(other.get<game::figure_pose>()->showing_blow()) << c.what;
        w.run(game::figure_pose::kStruckSeconds + 0.05f);
        EXPECT_FALSE(struck.get<game::figure_pose>()->showing_blow()) << c.what << ": the blow passes";
    }
}

TEST(HitFeedback, ACriticalAReflectedAndAnAbsorbedHitSayWhatTheyAreInEachLanguage) {
    struct Case {
        const char* what;
        int language;
        const char* critical;
        const char* reflected;
        const char* absorbed;
    };
    const Case cases[] = {
        {"Chinese", 0, "暴擊！", "反彈", "吸收"},
        {"English", 1, "CRITICAL!", "Reflected", "Absorbed"},
        {"Japanese", 2, "クリティカル！", "反射", "吸収"},
    };
    for (const Case& c : cases) {
        HitWorld w(c.language);
        w.clear_numbers();
        w.engine().random().script({99, 0, 0, 3.5});
        w.gm().playerAttack();
        w.gm().stop_all_sequences();
        w.frame();
        ASSERT_EQ(w.numbers().size(), 1u);
        EXPECT_EQ(w.mark_of(*w.numbers()[0]), "") << c.what << ": a plain hit has no word";

        w.clear_numbers();
        w.engine().random().script({0, 0, 0, 3.5});
        w.gm().playerAttack();
        w.gm().stop_all_sequences();
        w.frame();
        ASSERT_EQ(w.numbers().size(), 2u) << "the crit and the combo tip";
        std::string marks;
        for (GameObject* n : w.numbers()) marks += w.mark_of(*n);
        EXPECT_EQ(marks, c.critical) << c.what;

        // Thorns and absorb and counter equipped: the enemy's blow is absorbed, then reflected.
        w.clear_numbers();
        w.pd().A_skill_90373839_荊棘反彈數值 = 50;
        w.pd().A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
        w.pd().playerDef = 30;
        w.engine().random().script({0, 0, 0, 3.5});  // the blow's scatter, then the thorns'
        w.gm().enemyTurn();
        w.run(0.35f);  // the hit's pause, then the thorns
        w.gm().stop_all_sequences();
        std::vector<std::string> seen;
        for (GameObject* n : w.numbers()) seen.push_back(w.mark_of(*n));
        EXPECT_EQ(seen, (std::vector<std::string>{c.absorbed, c.reflected})) << c.what;
        EXPECT_TRUE(w.enemy().get<game::figure_pose>()->showing_blow()) << "the reflection strikes the enemy";
    }
}

}  // namespace
