/*
 * Tests the audio player through a silent output that records what is played, then measures the
 * synthesized clips from their samples. An AudioScene builds the player, swaps in the recording
 * output, sets the levels in the save record and runs one frame, after which the music is the
 * first recorded play. Tests then request effects directly, through named operations or by tapping
 * a button, and read the record. The synthesizer tests need no engine: they reduce each clip to a
 * few numbers and compare those with limits and with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/ui/buttonPointerSf.hpp"
#include "game/ui/ui_operations.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::GameWorld;

namespace {

using Plays = std::vector<SilentAudioOutput::Play>;

// The cast is to a reference, so an output of another kind throws instead of giving a null.
// CountingOutput passes as well, being derived from SilentAudioOutput.
Plays& plays(Engine& e) { return dynamic_cast<SilentAudioOutput&>(e.audio()).plays; }

// Also counts voices cut off, so that an overlap can be told from a restart.
struct CountingOutput : SilentAudioOutput {
    int stops = 0;
    void stop(int voice) override {
        ++stops;
        SilentAudioOutput::stop(voice);
    }
};

// A scene with the save record and the audio player, levels set before the first frame.
struct AudioScene {
    // Declared first and so destroyed last. The two raw pointers below refer to objects that live
    // in this world's engine and own nothing.
    GameWorld w;
    audiomanager_* player = nullptr;
    CountingOutput* output = nullptr;

    // The order matters: the scene is built, the output replaced and the levels written, and only
    // then does a frame run. With the frame any earlier, the music would start on the old output
    // or at other levels. The callback `extra` adds objects to the same scene build as the player.
    AudioScene(int bgm, int sfx, int track = kStartMusic, std::function<void(Engine&)> extra = {}) {
        w.launch([this, track, extra](Engine& e) {
            player = &build_audiomanager(e, track);
            if (extra) extra(e);
        });
        register_audio_operations(w.engine->operations());
        register_ui_operations(w.engine->operations());
        auto counting = std::make_unique<CountingOutput>();
        // The output reads the engine's frame counter through this pointer, which lets a test tell
        // whether two plays fell in the same frame.
        counting->now_frame = &w.engine->time().frame;
        // Taken before the move, because the engine's services own the output from then on and
        // `counting` is left null.
        output = counting.get();
        w.engine->services().audio = std::move(counting);  // nothing has sounded yet
        w.save().bgm = bgm;
        w.save().sfx = sfx;
        w.engine->frame(0.02f);
    }
    Engine& engine() { return *w.engine; }
    Plays& played() { return plays(engine()); }
    // Goes through the operation table by name, so it also covers the registration done in the
    // constructor. A missing operation leaves only this helper, not the calling test, but still
    // marks the test as failed.
    void call(const char* op, OpArg arg = {}) {
        const Operation* found = engine().operations().find("audiomanager_", op);
        ASSERT_NE(found, nullptr) << op;
        EXPECT_TRUE(engine().operations().invoke(*found, *player, arg));
    }
};

TEST(AudioPlayer, VolumesComeFromTheRecordLevels) {
    struct Case {
        int bgm, sfx;
        float music, effects;
    };
    // A level is a number of tenths: bgm 7 gives volume 0.7 and sfx 2 gives 0.2. The pairs with 0
    // and 10 show that the two levels do not affect each other.
    for (Case c :
         {Case{3, 3, 0.3f, 0.3f}, Case{10, 0, 1.0f, 0.0f}, Case{0, 10, 0.0f, 1.0f}, Case{7, 2, 0.7f, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << "bgm " << c.bgm << " sfx " << c.sfx);
        AudioScene s(c.bgm, c.sfx);
        ASSERT_EQ(s.played().size(), 1u);  // the music started by itself
        EXPECT_EQ(s.played()[0].clip, music_clip(kStartMusic)->name);
        EXPECT_TRUE(s.played()[0].loop);
        EXPECT_FLOAT_EQ(s.played()[0].volume, c.music);
        EXPECT_FLOAT_EQ(s.player->bgmass->volume(), c.music);
        EXPECT_FLOAT_EQ(s.player->ass->volume(), c.effects);
        // Effects are requested as usual even when silent.
        s.player->playclip(2);
        ASSERT_EQ(s.played().size(), 2u);
        EXPECT_FLOAT_EQ(s.played()[1].volume, c.effects);
    }
}

TEST(AudioPlayer, TheVolumesGovernEveryEffectAndBothMusicSourcesDuringAChange) {
    for (int step : {0, 3, 10}) {
        SCOPED_TRACE(step);
        AudioScene s(step, step);
        const float level = float(step) / 10;
        for (int id = 0; id < kEffectCount; ++id) {
            s.player->playclip(id);
            EXPECT_EQ(s.played().back().clip, effect_clips()[size_t(id)]->name) << id;
            EXPECT_FLOAT_EQ(s.played().back().volume, level) << id;
        }
        s.player->play_music(kBossMusic);
        // 45 frames of 1/60 s are 0.75 s, the middle of a 1.5 s crossfade. One source fades out as
        // the other fades in, and their volumes must still add up to the level.
        for (int f = 0; f < 45; ++f) s.engine().frame(1.0f / 60);  // half of the crossfade
        EXPECT_NEAR(s.player->bgmass->volume() + s.player->bgm_out->volume(), level, 0.02f);
        // A step changed during the change scales both loops at once.
        s.w.save().bgm = step / 2;
        // The halving is in whole numbers, so step 3 becomes 1 and the sum must drop to 0.1, while
        // step 10 becomes 5 and gives 0.5. At the midpoint both sources have equal shares, hence
        // the equality check after it.
        s.call("setvolume");
        EXPECT_NEAR(s.player->bgmass->volume() + s.player->bgm_out->volume(), float(step / 2) / 10, 0.02f);
        EXPECT_FLOAT_EQ(s.player->bgmass->volume(), s.player->bgm_out->volume());
    }
}

TEST(AudioPlayer, SetvolumeAfterAChangeAppliesToThePlayingMusic) {
    AudioScene s(2, 2);
    s.w.save().bgm = 8;
    s.w.save().sfx = 5;
    s.call("setvolume");
    ASSERT_EQ(s.played().size(), 1u);  // the music goes on, not restarted
    // The first play began at 0.2 and its record now reads 0.8, so the record follows the volume
    // of a sounding voice. A second entry would mean that the music had been started again.
    EXPECT_FLOAT_EQ(s.played()[0].volume, 0.8f);
    EXPECT_TRUE(s.player->bgmass->is_playing());
    s.call("playclip", 4);
    EXPECT_FLOAT_EQ(s.played().back().volume, 0.5f);
}

TEST(AudioPlayer, TwoRequestsInOneFrameBothSoundOverlapping) {
    AudioScene s(5, 4);
    s.engine().frame(0.02f);
    // One request is made directly and one through the operation table. With the music as entry 0,
    // the two effects are entries 1 and 2.
    s.player->playclip(1);
    s.call("playclip", 1);
    ASSERT_EQ(s.played().size(), 3u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(s.played()[i].clip, effect_clips()[1]->name);
        EXPECT_FLOAT_EQ(s.played()[i].volume, 0.4f);
        EXPECT_FALSE(s.played()[i].loop);
        EXPECT_EQ(s.played()[i].frame, s.played()[1].frame);
    }
    // Nothing was cut off: neither the first effect nor the music.
    EXPECT_EQ(s.output->stops, 0);
    EXPECT_TRUE(s.player->bgmass->is_playing());
    EXPECT_TRUE(s.player->canplay);
    s.engine().frame(0.02f);
    s.player->playclip(9);
    EXPECT_EQ(s.played().back().clip, effect_clips()[9]->name);
}

TEST(AudioPlayer, AnIdOutsideTheClipsDoesNothing) {
    AudioScene s(5, 5);
    s.engine().log().clear_entries();
    // Counted beforehand so that the check below notices a sequence started for a refused id, even
    // if it made no sound.
    size_t sequences = s.engine().sequences().running();
    for (int id : {-1, kEffectCount, 1000}) s.player->playclip(id);
    // With the list emptied, id 0 is outside it too. The bound must therefore come from the list
    // itself and not from kEffectCount.
    s.player->sfxclip.clear();
    s.player->playclip(0);
    s.engine().frame(0.02f);
    EXPECT_EQ(s.played().size(), 1u);
    EXPECT_EQ(s.engine().sequences().running(), sequences);
    EXPECT_TRUE(s.engine().log().entries().empty());
}

TEST(AudioPlayer, SceneDataWiresOurClipsAndTheTracksMusic) {
    for (int track : {kStartMusic, kBattleMusic}) {
        SCOPED_TRACE(track);
        AudioScene s(4, 4, track);
        audiomanager_& p = *s.player;
        EXPECT_EQ(p.ass.get(), p.object().get<AudioSource>());
        EXPECT_EQ(p.pdata.get(), &s.w.save());
        GameObject* bgm = s.engine().find_object("bgm");
        ASSERT_NE(bgm, nullptr);
        EXPECT_EQ(bgm->parent(), &p.object());
        EXPECT_EQ(p.bgmass.get(), bgm->get<AudioSource>());
        EXPECT_EQ(p.mainpage_bgm, music_clip(kStartMusic));
        EXPECT_EQ(p.battlepage_bgm, music_clip(kBattleMusic));
        EXPECT_EQ(p.sfxclip, effect_clips());
        ASSERT_EQ(s.played().size(), 1u);
        EXPECT_EQ(s.played()[0].clip, music_clip(track)->name);
    }
}

TEST(AudioPlayer, TheMusicEndsWithItsScene) {
    AudioScene s(6, 6);
    // The next scene is empty, so nothing in it could stop the music or start another. The silence
    // has to come from the old scene being taken down.
    s.engine().register_scene(1, "next", [](Engine&) {});
    ASSERT_TRUE(s.player->bgmass->is_playing());
    s.engine().load_scene(1);
    s.engine().frame(0.02f);
    EXPECT_EQ(s.engine().find<audiomanager_>(), nullptr);
    EXPECT_FALSE(s.output->playing(0));
}

TEST(ClickSound, ATappedControlPlaysItsEffectAtTheEffectVolume) {
    // Within a scene build the Button may come after the click sound: both wake together.
    for (bool sound_first : {false, true}) {
        SCOPED_TRACE(sound_first);
        Button* button = nullptr;
        // Capturing by reference is fine here because the scene is built inside the AudioScene
        // constructor, while `button` and `sound_first` are still in scope.
        AudioScene s(2, 7, kStartMusic, [&](Engine& e) {
            GameObject& ok = e.create("ok");
            if (sound_first) ok.add<buttonPointerSf>().id = 3;
            button = &ok.add<Button>();
            if (!sound_first) ok.add<buttonPointerSf>().id = 3;
        });
        EXPECT_TRUE(button->tap());
        ASSERT_EQ(s.played().size(), 2u);
        EXPECT_EQ(s.played()[1].clip, effect_clips()[3]->name);
        EXPECT_FLOAT_EQ(s.played()[1].volume, 0.7f);
        // A hidden control is not tapped, so it makes no sound.
        button->object().set_active(false);
        EXPECT_FALSE(button->tap());
        EXPECT_EQ(s.played().size(), 2u);
    }
}

TEST(ClickSound, WithoutAnAudioPlayerATapIsSilent) {
    GameWorld w;
    Button* button = nullptr;
    w.launch([&](Engine& e) {
        GameObject& ok = e.create("ok");
        button = &ok.add<Button>();
        ok.add<buttonPointerSf>().id = 1;
    });
    // The components wake with the first frame, so the tap has to come after it.
    w.engine->frame(0.02f);
    EXPECT_TRUE(button->tap());
    EXPECT_TRUE(plays(*w.engine).empty());
    // Only entries of level error fail the test; a missing player may still be mentioned at a
    // lower level.
    for (const LogEntry& entry : w.engine->log().entries())
        EXPECT_NE(entry.level, LogLevel::error) << entry.line;
}

// ------------------------------------------------------------- the synthesizer

constexpr float kFullScale = 32767.0f;

// A clip reduced to a few numbers, so that clips of different length and sample rate can be
// compared without looking at single samples.
struct Signature {
    float seconds;
    float crossings_per_second;  // a coarse pitch / brightness measure
    float loudest_at;            // where the loudest 10 ms window sits, 0 to 1
    float peak, rms;             // as fractions of full scale
    float loudness;              // RMS of the loudest 100 ms (a short clip: all of it)
};

// Expects a clip with samples and a rate of at least 100: the averages divide by length, and a
// lower rate would give a window of 0 samples, with which the loops below never advance.
Signature signature_of(const AudioClip& c) {
    const auto& s = c.samples;
    Signature g{c.seconds(), 0, 0, 0, 0, 0};
    size_t crossings = 0;
    double energy = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Zero counts as positive here, so the step from -1 to 0 is a crossing and the step from 0
        // to 1 is not.
        if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        energy += double(s[i]) * s[i];
        g.peak = std::max(g.peak, std::abs(float(s[i])) / kFullScale);
    }
    g.crossings_per_second = float(crossings) / g.seconds;
    g.rms = float(std::sqrt(energy / double(s.size()))) / kFullScale;
    // 441 samples at 44100 Hz, and 220 at 22050 Hz as the half is dropped. A tail shorter than one
    // window is left out of the search.
    const size_t window = size_t(c.sample_rate / 100);  // 10 ms
    // Below any possible energy, so the first window is always taken. Later ones must be strictly
    // louder, which means that the earliest of equals is kept.
    double loudest = -1;
    for (size_t w = 0; w + window <= s.size(); w += window) {
        double e = 0;
        for (size_t i = w; i < w + window; ++i) e += double(s[i]) * s[i];
        if (e > loudest) {
            loudest = e;
            g.loudest_at = float(w) / float(s.size());
        }
    }
    // The span moves on by 10 ms at a time, so neighbouring spans overlap and a loud moment is not
    // split between two of them. For a clip under 100 ms the span is the whole clip and the loop
    // runs once.
    const size_t span = std::min(s.size(), size_t(c.sample_rate / 10));  // 100 ms
    for (size_t w = 0; w + span <= s.size(); w += window) {
        double e = 0;
        for (size_t i = w; i < w + span; ++i) e += double(s[i]) * s[i];
        g.loudness = std::max(g.loudness, float(std::sqrt(e / double(span))) / kFullScale);
    }
    return g;
}

// One clear difference is enough. Lengths of 0.50 s and 0.55 s have a ratio of 1.1, above 1.08,
// and so differ whatever their pitch. The floor of 1e-6 keeps the ratio finite for a clip without
// crossings.
bool clearly_different(const Signature& a, const Signature& b) {
    auto ratio = [](float x, float y) { return std::max(x, y) / std::max(std::min(x, y), 1e-6f); };
    return ratio(a.seconds, b.seconds) > 1.08f ||
           ratio(a.crossings_per_second, b.crossings_per_second) > 1.25f ||
           std::fabs(a.loudest_at - b.loudest_at) > 0.1f;
}

TEST(Synth, DistinctCleanEffects) {
    const auto& clips = effect_clips();
    ASSERT_EQ(clips.size(), size_t(kEffectCount));
    // The checks by number further down index up to effect 11 and rely on this assertion.
    ASSERT_GE(kEffectCount, 20) << "a sound for every moment of play";
    std::vector<Signature> sigs;
    for (size_t id = 0; id < clips.size(); ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(clips[id]);
        const AudioClip& c = *clips[id];
        EXPECT_EQ(c.sample_rate, 44100);
        ASSERT_FALSE(c.samples.empty());
        Signature g = signature_of(c);
        EXPECT_LT(g.peak, 0.95f);
        EXPECT_GT(g.rms, 0.05f);
        EXPECT_LE(g.seconds, 1.5f);
        // Faded ends: no click when the clip starts or stops.
        EXPECT_LT(std::abs(c.samples.front()), 0.01f * kFullScale);
        EXPECT_LT(std::abs(c.samples.back()), 0.01f * kFullScale);
        // `sigs` holds only the effects before this one, so each pair is compared once and no clip
        // with itself.
        for (size_t other = 0; other < sigs.size(); ++other) {
            EXPECT_TRUE(clearly_different(g, sigs[other])) << "like effect " << other;
            EXPECT_NE(c.name, clips[other]->name);
        }
        sigs.push_back(g);
    }
    // Balanced: no effect stands out from the others by more than about 2 dB.
    auto [quietest, loudest] = std::minmax_element(sigs.begin(), sigs.end(),
                                                   [](auto& a, auto& b) { return a.loudness < b.loudness; });
    // A ratio of 1.3 in amplitude is 20 * log10(1.3), or about 2.3 dB. It uses the loudest 100 ms
    // because an RMS over the whole clip would make those with long tails look quiet.
    EXPECT_LT(loudest->loudness / quietest->loudness, 1.3f);
    // The click is the shortest; the fanfare and the bell are the long ones.
    EXPECT_LT(sigs[0].seconds, 0.05f);
    EXPECT_GT(sigs[8].seconds, 0.6f);
    EXPECT_GT(sigs[9].seconds, 0.6f);
    EXPECT_GT(sigs[10].seconds, 1.0f) << "a boss's entrance takes its time";
    EXPECT_GT(sigs[11].seconds, sigs[7].seconds * 2) << "a boss's fanfare outlasts a common victory";
    // The hit's thump and the hurt's buzz sit low; the ticks and chimes sit high.
    for (int low : {5, 6})
        for (int high : {0, 1, 2, 9})
            EXPECT_LT(sigs[low].crossings_per_second, sigs[high].crossings_per_second / 2);
}

TEST(Synth, MusicLoopsAreSeveralSecondsAndSeamless) {
    // The victory sting is left out, since it is not a loop and has its own test below.
    const int loops[] = {kStartMusic, kBattleMusic, kSecondRegionsMusic, kThirdRegionsMusic, kBossMusic};
    std::vector<float> loudness;
    for (int track : loops) {
        SCOPED_TRACE(track);
        const ClipRef& clip = music_clip(track);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples;
        Signature g = signature_of(*clip);
        EXPECT_EQ(clip->sample_rate, 22050) << "the music at half the effects' rate";
        EXPECT_GE(g.seconds, 8.0f);
        EXPECT_LE(g.seconds, 16.0f);
        EXPECT_LT(g.peak, 0.95f);
        EXPECT_GT(g.rms, 0.03f);
        // The jump from the last sample back to the first is no larger than the steps
        // the music takes anyway: a loop cut through a sounding note would jump far more.
        double steps = 0;
        for (size_t i = 1; i < s.size(); ++i) steps += std::abs(s[i] - s[i - 1]);
        double mean_step = steps / double(s.size() - 1);
        // With a mean step of 200, for example, a jump of up to 600 at the seam passes.
        EXPECT_LE(std::abs(s.front() - s.back()), 3 * mean_step);
        loudness.push_back(g.loudness);
        for (int other : loops)
            if (other < track) {
                EXPECT_NE(music_clip(other)->samples, s) << "like track " << other;
            }
    }
    // The music sits under the effects, and the loops are alike in loudness.
    auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // The loudest loop has to stay under 80 % of each effect's loudness, so even the quietest
    // effect is heard above the music.
    for (const auto& effect : effect_clips()) EXPECT_LT(*loudest, signature_of(*effect).loudness * 0.8f);
    EXPECT_LT(*loudest / *quietest, 1.2f);
    std::vector<std::string> names;
    for (int track = 0; track < kMusicTracks; ++track) names.push_back(music_clip(track)->name);
    std::sort(names.begin(), names.end());
    // Sorting puts equal names side by side, and std::unique returns the end only if it found none
    // to drop. This covers the sting as well as the loops.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

TEST(Synth, TheVictoryStingIsHeardOnceAndEndsInSilence) {
    const ClipRef& sting = music_clip(kVictorySting);
    ASSERT_TRUE(sting);
    Signature g = signature_of(*sting);
    EXPECT_GT(g.seconds, 2.0f);
    EXPECT_LT(g.seconds, 4.0f) << "a sting, not a loop";
    EXPECT_LT(g.peak, 0.95f);
    EXPECT_GT(g.rms, 0.03f);
    // One hundredth of full scale is about 327, so both ends must be close to zero. Unlike a loop,
    // the sting has no seam to hide a jump.
    EXPECT_LT(std::abs(sting->samples.front()), 0.01f * kFullScale);
    EXPECT_LT(std::abs(sting->samples.back()), 0.01f * kFullScale);
}

TEST(Synth, ClipsAreBuiltOnceAndTheSameEveryTime) {
    const auto& first = effect_clips();
    EXPECT_EQ(&first, &effect_clips());
    EXPECT_EQ(first[5].get(), effect_clips()[5].get());
    // The shared clips are compared by address, these by content: synthesis must give the same
    // samples for the same id, with no random part that changes between calls.
    for (int id : {0, 4, 7}) EXPECT_EQ(synth_effect(id)->samples, first[id]->samples) << id;
    EXPECT_EQ(music_clip(kBattleMusic).get(), music_clip(kBattleMusic).get());
    EXPECT_EQ(synth_music(kStartMusic)->samples, music_clip(kStartMusic)->samples);
    // An id just below or just past the valid range gives a null clip rather than a neighbour's.
    for (int bad : {-1, kEffectCount}) EXPECT_FALSE(synth_effect(bad)) << bad;
    for (int bad : {-1, kMusicTracks}) {
        EXPECT_FALSE(synth_music(bad)) << bad;
        EXPECT_FALSE(music_clip(bad)) << bad;
    }
}

}  // namespace
