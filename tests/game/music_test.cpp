// The music follows the run: each set of three regions has its loop and changes to the next
// with a crossfade in real time; a boss fight's loop holds over the map's until the fight ends,
// and a won one hears the victory sting before the map's loop comes back.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/map/region_names.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;
using game::audiomanager_;

namespace {

constexpr float kFade = audiomanager_::kCrossfadeSeconds;

audiomanager_& audio(BattleWorld& w) { return *w.engine().find<audiomanager_>(); }

// The saved step counts in tenths, so 8 gives a full volume of 0.8 and 10 gives 1. Changing the
// save is not enough: setvolume applies it.
void set_music_step(BattleWorld& w, int step) {
    w.save().bgm = step;
    audio(w).setvolume();
}

// Judges the first recorded play of the track's clip: true if it was started without looping,
// false if it looped or was never played.
bool played_once(BattleWorld& w, int track) {
    for (const auto& p : dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays)
        if (p.clip == game::music_clip(track)->name) return !p.loop;
    return false;
}

TEST(Music, EachSetOfRegionsHasItsLoopAndTheChangeCrossfades) {
    BattleWorld w{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    set_music_step(w, 8);
    w.run(0.1f);
    audiomanager_& a = audio(w);
    EXPECT_EQ(a.music_track(), game::kBattleMusic) << "the first region's set";
    auto& names = *w.engine().find<game::region_names>();
    ASSERT_EQ(names.regions.size(), 9u);
    struct Case {
        size_t region;  // from 0, in the map's order
        int track;
    };
    // The order matters, since each case starts from the place of the one before. It takes steps
    // inside a set, both changes onward, and the jump from the last region back to the first.
    for (Case c :
         {Case{1, game::kBattleMusic}, Case{2, game::kBattleMusic}, Case{3, game::kSecondRegionsMusic},
          Case{5, game::kSecondRegionsMusic}, Case{6, game::kThirdRegionsMusic},
          Case{8, game::kThirdRegionsMusic}, Case{0, game::kBattleMusic}}) {
        SCOPED_TRACE(c.region);
        // Both are noted before the move, as the checks compare the state after it with them.
        const int before = a.music_track();
        const size_t plays = dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays.size();
        w.mov().rig->move_to(names.regions[c.region].area.centre);
        w.frame();
        w.frame();
        EXPECT_EQ(a.music_track(), c.track);
        // Only plays added since the move are examined, and other sounds may be among them as long
        // as none of them loops.
        if (c.track == before) {
            // Within a set the loop goes on: nothing restarts.
            for (size_t i = plays; i < dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays.size(); ++i)
                EXPECT_FALSE(dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays[i].loop);
            EXPECT_FLOAT_EQ(a.bgmass->volume(), 0.8f);
            continue;
        }
        // The two sources swap roles: bgmass takes the new clip while bgm_out carries the old one
        // to silence.
        EXPECT_EQ(a.bgmass->clip, game::music_clip(c.track));
        EXPECT_LT(a.bgmass->volume(), 0.1f) << "the new loop comes in from silence";
        EXPECT_TRUE(a.bgm_out->is_playing()) << "while the old one still sounds";
        EXPECT_EQ(a.bgm_out->clip, game::music_clip(before));
        w.run(kFade / 2);
        // Halfway through, each source stands at half of 0.8. The tolerance covers the two frames
        // already run.
        EXPECT_NEAR(a.bgmass->volume(), 0.4f, 0.05f);
        EXPECT_NEAR(a.bgm_out->volume(), 0.4f, 0.05f);
        w.run(kFade / 2 + 0.1f);
        EXPECT_FLOAT_EQ(a.bgmass->volume(), 0.8f) << "the music volume, once the fade is done";
        EXPECT_FALSE(a.bgm_out->is_playing());
    }
}

TEST(Music, ABossFightsLoopHoldsUntilItEndsAndAWinHearsTheStingFirst) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        BattleWorld w;
        set_music_step(w, 10);
        audiomanager_& a = audio(w);
        // If the fade ran on game time, half its length at 4x would already have finished it, and
        // the volume below would be 1 instead of 0.5.
        w.engine().set_time_scale(4);
        w.gm().bossfight = true;
        w.gm().enemyLv = 25;
        w.gm().StartBattle(false);
        w.gm().stop_all_sequences();  // the fight waits for the test to end it
        w.frame();
        EXPECT_EQ(a.music_track(), game::kBossMusic);
        // The request is not lost: once the fight ends, this is the track that comes back.
        a.play_music(game::kThirdRegionsMusic);  // the map's place changes meanwhile
        EXPECT_EQ(a.music_track(), game::kBossMusic) << "the fight's loop holds";
        w.run(kFade / 2);
        EXPECT_NEAR(a.bgmass->volume(), 0.5f, 0.05f) << "the fade counts real seconds at 4x too";
        w.run(kFade / 2 + 0.1f);
        if (won)
            w.gm().Enemy_dead();
        else
            w.gm().Player_dead();
        w.frame();
        // A loss goes straight to the place's loop within the frame, while a win puts the sting in
        // between.
        EXPECT_EQ(a.music_track(), won ? game::kVictorySting : game::kThirdRegionsMusic);
        EXPECT_EQ(played_once(w, game::kVictorySting), won);
        // After a loss this holds at once; after a win it waits for the sting to run out, for five
        // seconds at most.
        ASSERT_TRUE(w.run_until([&] { return a.music_track() == game::kThirdRegionsMusic; }, 5));
        EXPECT_TRUE(a.bgmass->loop) << "the place's loop again";
        w.engine().set_time_scale(1);
    }
}

}  // namespace
