// The moments of play that have a sound of their own: each event plays its effect, beside
// the effect the event played before where it had one.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/map/tppoint.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;
using game::SoundEffect;

namespace {

// The effects started since `from` plays, by name.
std::vector<std::string> heard(BattleWorld& w, size_t from) {
    // The cast to a reference throws if the engine plays through another output, so a wrong set-up
    // fails the test instead of looking like silence.
    const auto& plays = dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays;
    std::vector<std::string> names;
    // The list of plays only grows, so a count taken before an event serves as the index of the
    // first sound after it.
    for (size_t i = from; i < plays.size(); ++i) names.push_back(plays[i].clip);
    return names;
}
size_t plays_so_far(BattleWorld& w) {
    return dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays.size();
}
bool has(const std::vector<std::string>& names, SoundEffect e) {
    const std::string& name = game::effect_clips()[size_t(game::sound_id(e))]->name;
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each step stops the running sequences and then takes a new mark, so a late sound of one blow
// isn't counted for the next.
TEST(EventSounds, TheBattlesBlowsRevivalAndDefeatEachSoundTheirOwn) {
    BattleWorld w;
    w.gm().StartBattle(false);
    w.gm().stop_all_sequences();
    size_t from = plays_so_far(w);
    w.gm().enemy_GetHurt(10, true);
    auto names = heard(w, from);
    EXPECT_TRUE(has(names, SoundEffect::enemy_hit)) << "a crit is still a hit";
    EXPECT_TRUE(has(names, SoundEffect::crit));
    w.gm().stop_all_sequences();
    from = plays_so_far(w);
    w.gm().enemy_GetHurt(10, false);
    EXPECT_FALSE(has(heard(w, from), SoundEffect::crit)) << "a plain hit has no crit's ring";
    w.gm().stop_all_sequences();

    w.pd().A_skill_90373839_荊棘反彈數值 = 50;
    from = plays_so_far(w);
    w.gm().player_GetHurt(1, 1);
    w.run(0.35f);  // thorns answer once the blow has landed
    names = heard(w, from);
    EXPECT_TRUE(has(names, SoundEffect::hurt));
    EXPECT_TRUE(has(names, SoundEffect::reflected));
    w.gm().stop_all_sequences();

    // One revival against a deadly blow: the same stretch of sounds must hold the revival and no
    // defeat. The defeat's own sound is therefore tested afterwards by calling Player_dead
    // directly.
    w.gm().skill_9012_rebirth = 1;
    from = plays_so_far(w);
    w.gm().player_GetHurt(1000000, 1000000);
    w.run(0.4f);
    EXPECT_TRUE(has(heard(w, from), SoundEffect::revival));
    EXPECT_FALSE(has(heard(w, from), SoundEffect::player_defeated));
    w.gm().stop_all_sequences();

    from = plays_so_far(w);
    w.gm().Player_dead();
    EXPECT_TRUE(has(heard(w, from), SoundEffect::player_defeated));
}

TEST(EventSounds, TheMapsTeleportsGatesAndRegionsSoundTheirOwn) {
    BattleWorld w{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    w.run(0.1f);
    // Read from play 0, since this sound starts with the scene, before a test could take a mark.
    EXPECT_TRUE(has(heard(w, 0), SoundEffect::region_arrival)) << "the first region's name";
    auto* pad = w.object("teleport_grassland_A")->get<game::tppoint>();
    // Set by hand so that the pad takes the player at the first touch.
    w.mov().can_transmit = true;
    size_t from = plays_so_far(w);
    pad->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(has(heard(w, from), SoundEffect::teleport));
    from = plays_so_far(w);
    w.object("gameclear_grassland")->get<game::tppoint>()->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(has(heard(w, from), SoundEffect::gate));
}

}  // namespace
