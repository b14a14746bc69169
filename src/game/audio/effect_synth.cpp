// The effect clips, one function a sound.
#include <array>

#include "game/audio/moment_effects.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/audio/synth_voices.hpp"

namespace dawn::game {

using namespace synth;

namespace {

// The other effects repeat this pattern: a Mix is made with its length in seconds, layers are
// added, and finish turns it into a clip named by effect_name. The enumerator has to be the one
// whose case in synth_effect calls the function, or the clip carries another sound's name. Here a
// 12 ms burst of high noise gives the snap and a 28 ms tone the pitch, both shorter than the 30 ms
// mix.
ClipRef click() {
    Mix m(0.03f);
    add(m, Noise{.dur = 0.012f,
                 .amp = 0.6f,
                 .lowpass = 12000,
                 .highpass = 2500,
                 .env = {0.0005f, 250, 0.004f},
                 .seed = 11});
    add(m, Tone{.dur = 0.028f, .freq = 2400, .amp = 0.5f, .env = {0.0005f, 160, 0.006f}});
    return finish(effect_name(SoundEffect::click), m, kEffectLoudness, true);
}

ClipRef count_tick() {
    Mix m(0.06f);
    // Slides up two semitones, note 91 to 93, over the full 60 ms. The second tone sits at 103, an
    // octave over the starting pitch, and is 10 ms shorter.
    add(m, Tone{.dur = 0.06f,
                .freq = midi(91),
                .glide_to = midi(93),
                .amp = 0.5f,
                .wave = Wave::square,
                .env = {0.001f, 35, 0.015f},
                .lowpass = 6000});
    add(m, Tone{.dur = 0.05f, .freq = midi(103), .amp = 0.2f, .env = {0.001f, 50, 0.01f}});
    return finish(effect_name(SoundEffect::count_tick), m, kEffectLoudness, true);
}

ClipRef confirm_chime() {
    Mix m(0.45f);
    add(m, Tone{.dur = 0.45f, .freq = midi(84), .amp = 0.5f, .env = {0.003f, 7, 0.1f}});
    // An octave over the base tone (84 + 12) at about a quarter of its level, so it colours the
    // note and is not heard as a second one.
    add(m, Tone{.dur = 0.45f, .freq = midi(96), .amp = 0.12f, .env = {0.003f, 12, 0.1f}});
    // The second note, a fifth higher (91 - 84 = 7 semitones), enters while the first still
    // sounds. Start and length add up to the mix, 0.07 + 0.38 = 0.45 s; if one moves, the other
    // has to follow.
    add(m, Tone{.start = 0.07f, .dur = 0.38f, .freq = midi(91), .amp = 0.5f, .env = {0.003f, 7, 0.1f}});
    add(m, Tone{.start = 0.07f,
                .dur = 0.38f,
                .freq = midi(91),
                .amp = 0.1f,
                .wave = Wave::triangle,
                .env = {0.003f, 10, 0.1f}});
    return finish(effect_name(SoundEffect::confirm_chime), m, kEffectLoudness, true);
}

ClipRef count_start() {
    Mix m(0.33f);
    const float notes[] = {72, 76, 79, 84};
    // Notes enter every 55 ms but last at least 100 ms, so each runs into the next. The fourth
    // starts at 0.165 s and lasts 0.16 s, ending at 0.325 s, just inside the 0.33 s mix; a wider
    // step or a fifth note needs a longer Mix.
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = 0.055f * float(i),
                    .dur = i == 3 ? 0.16f : 0.1f,
                    .freq = midi(notes[i]),
                    .amp = 0.5f,
                    .wave = Wave::triangle,
                    .env = {0.002f, 10, 0.04f}});
    return finish(effect_name(SoundEffect::count_start), m, kEffectLoudness, true);
}

ClipRef menu_open() {
    Mix m(0.35f);
    // The noise opens up as its low-pass climbs from 400 to 3500, and the quiet tone with it rises
    // one octave, 260 to 520, over the same 0.35 s, so the two are heard as one upward sweep.
    add(m, Noise{.dur = 0.35f,
                 .amp = 1.0f,
                 .lowpass = 400,
                 .lowpass_to = 3500,
                 .highpass = 200,
                 .env = {0.12f, 0, 0.2f},
                 .seed = 4});
    add(m, Tone{.dur = 0.35f, .freq = 260, .glide_to = 520, .amp = 0.12f, .env = {0.1f, 0, 0.2f}});
    return finish(effect_name(SoundEffect::menu_open), m, kEffectLoudness, true);
}

ClipRef enemy_hit() {
    Mix m(0.2f);
    // Three layers of different length make the blow: 90 ms of noise for the smack, a sine falling
    // from 140 to 48 through the full 0.2 s for the body, and a quiet 80 ms square that adds edge
    // to the low end.
    add(m, Noise{.dur = 0.09f, .amp = 1.0f, .lowpass = 3500, .env = {0.001f, 30, 0.03f}, .seed = 5});
    add(m, Tone{.dur = 0.2f, .freq = 140, .glide_to = 48, .amp = 0.9f, .env = {0.002f, 14, 0.05f}});
    add(m, Tone{.dur = 0.08f,
                .freq = 90,
                .glide_to = 40,
                .amp = 0.2f,
                .wave = Wave::square,
                .env = {0.001f, 25, 0.03f},
                .lowpass = 800});
    return finish(effect_name(SoundEffect::enemy_hit), m, kEffectLoudness, true);
}

ClipRef hurt() {
    Mix m(0.32f);
    // Two squares slightly apart beat against each other and sound rough. The detune scales both
    // ends of the glide, so the ratio is the same at each end: 420 and 413.7 at the start, 110 and
    // 108.35 at the finish.
    for (float detune : {1.0f, 0.985f})
        add(m, Tone{.dur = 0.32f,
                    .freq = 420 * detune,
                    .glide_to = 110 * detune,
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.003f, 4, 0.06f},
                    .vibrato = 0.04f,
                    .lowpass = 2500});
    return finish(effect_name(SoundEffect::hurt), m, kEffectLoudness, true);
}

ClipRef enemy_defeated() {
    Mix m(0.62f);
    const float notes[] = {79, 76, 72, 67, 60};
    // A C major arpeggio run downward, one note every 80 ms. The last starts at 0.32 s and ends at
    // 0.54 s, which leaves the final 80 ms of the mix to the noise alone.
    for (int i = 0; i < 5; ++i)
        add(m, Tone{.start = 0.08f * float(i),
                    .dur = i == 4 ? 0.22f : 0.13f,
                    .freq = midi(notes[i]),
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.002f, 8, 0.04f},
                    .lowpass = 3000});
    // Spans the whole clip while its low-pass falls from 2500 to 250, so the sound darkens as the
    // notes descend.
    add(m, Noise{.dur = 0.62f,
                 .amp = 0.8f,
                 .lowpass = 2500,
                 .lowpass_to = 250,
                 .env = {0.004f, 5, 0.15f},
                 .seed = 7});
    return finish(effect_name(SoundEffect::enemy_defeated), m, kEffectLoudness, true);
}

ClipRef level_up() {
    Mix m(1.0f);
    const float run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // One tone description is added twice, as a square and then as a triangle with the same
        // start and pitch, which thickens the run. The first add has to come before the wave is
        // switched.
        Tone t{.start = 0.08f * float(i),
               .dur = 0.12f,
               .freq = midi(run[i]),
               .amp = 0.3f,
               .wave = Wave::square,
               .env = {0.002f, 6, 0.03f},
               .lowpass = 4000};
        add(m, t);
        t.wave = Wave::triangle;
        t.amp = 0.3f;
        add(m, t);
    }
    // The chord enters at 0.32 s, where a fifth run note would fall (4 * 0.08), while the fourth
    // still sounds until 0.36 s. Its 0.68 s fill the mix to 1.0 s, and its lowest note, 84, is the
    // run's top one.
    for (float note : {84.0f, 88.0f, 91.0f}) {  // the held C major chord
        add(m, Tone{.start = 0.32f,
                    .dur = 0.68f,
                    .freq = midi(note),
                    .amp = 0.25f,
                    .wave = Wave::triangle,
                    .env = {0.01f, 2.5f, 0.25f},
                    .vibrato = 0.006f});
        // The same note as a square at about a third of the triangle's level: it adds brightness,
        // and leaves the vibrato to the triangle.
        add(m, Tone{.start = 0.32f,
                    .dur = 0.68f,
                    .freq = midi(note),
                    .amp = 0.08f,
                    .wave = Wave::square,
                    .env = {0.01f, 3.5f, 0.25f},
                    .lowpass = 3000});
    }
    return finish(effect_name(SoundEffect::level_up), m, kEffectLoudness, true);
}

ClipRef result_done() {
    Mix m(0.9f);
    // The arguments after the mix are start, length, frequency and level. The second bell, a major
    // third lower, enters halfway through the first and ends with the mix: 0.25 + 0.65 = 0.9 s.
    bell(m, 0.0f, 0.5f, midi(88), 0.5f);
    bell(m, 0.25f, 0.65f, midi(84), 0.55f);
    return finish(effect_name(SoundEffect::result_done), m, kEffectLoudness, true);
}

// A boss steps forward: two low drum hits under a minor brass call that rises and holds.
ClipRef boss_intro() {
    Mix m(1.3f);
    // The two hits are alike down to the noise seed. The second drum tone lasts until 0.28 + 0.4 =
    // 0.68 s, so its tail lies under the brass, which starts at 0.5 s.
    for (float at : {0.0f, 0.28f}) {
        add(m,
            Tone{
                .start = at, .dur = 0.4f, .freq = 90, .glide_to = 38, .amp = 1.0f, .env = {0.002f, 7, 0.1f}});
        add(m, Noise{.start = at,
                     .dur = 0.2f,
                     .amp = 0.5f,
                     .lowpass = 900,
                     .env = {0.001f, 18, 0.05f},
                     .seed = 13});
    }
    const float call[] = {57, 60, 63};  // A minor, up to its third and a held diminished fifth
    // Two squares 0.6 percent apart play each note for a wider tone. Notes start 0.14 s apart and
    // the first two last 0.16 s, so they join without a gap. The third, i == 2, is the held one
    // and has its own length, envelope and vibrato.
    for (int i = 0; i < 3; ++i)
        for (float detune : {1.0f, 1.006f})
            add(m, Tone{.start = 0.5f + 0.14f * float(i),
                        .dur = i == 2 ? 0.66f : 0.16f,
                        .freq = midi(call[i]) * detune,
                        .amp = 0.3f,
                        .wave = Wave::square,
                        .env = {0.01f, i == 2 ? 1.8f : 6.0f, 0.12f},
                        .vibrato = i == 2 ? 0.01f : 0.0f,
                        .lowpass = 1800});
    return finish(effect_name(SoundEffect::boss_intro), m, kEffectLoudness, true);
}

// A boss beaten: a bright brass fanfare, three short calls and a held major chord.
ClipRef boss_fanfare() {
    Mix m(1.5f);
    const float calls[] = {67, 67, 67, 72};
    const float starts[] = {0.0f, 0.12f, 0.24f, 0.42f};
    // calls and starts are read side by side and need the same number of entries. The three calls
    // last 0.1 s with 20 ms between them, a rest of 80 ms follows, and the fourth note fills 0.42
    // to 0.72 s, ending just as the chord begins.
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = starts[i],
                    .dur = i == 3 ? 0.3f : 0.1f,
                    .freq = midi(calls[i]),
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.004f, 5, 0.04f},
                    .lowpass = 3500});
    // Each chord note is doubled at equal level, a square for the edge and a triangle for the
    // body. 0.72 + 0.78 reaches exactly the end of the 1.5 s mix.
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        add(m, Tone{.start = 0.72f,
                    .dur = 0.78f,
                    .freq = midi(note),
                    .amp = 0.2f,
                    .wave = Wave::square,
                    .env = {0.01f, 1.6f, 0.3f},
                    .vibrato = 0.008f,
                    .lowpass = 3000});
        add(m, Tone{.start = 0.72f,
                    .dur = 0.78f,
                    .freq = midi(note),
                    .amp = 0.2f,
                    .wave = Wave::triangle,
                    .env = {0.01f, 1.2f, 0.3f}});
    }
    // An octave over the chord's top note (84 + 12), struck together with the chord and ending 80
    // ms before the mix does.
    bell(m, 0.72f, 0.7f, midi(96), 0.2f);
    return finish(effect_name(SoundEffect::boss_fanfare), m, kEffectLoudness, true);
}

// A control that cannot be used: a soft, low double buzz.
ClipRef refused() {
    Mix m(0.24f);
    // The buzzes last 90 ms and start 120 ms apart; the 30 ms of silence between them is what
    // makes the ear count two.
    for (float at : {0.0f, 0.12f})
        add(m, Tone{.start = at,
                    .dur = 0.09f,
                    .freq = 180,
                    .glide_to = 150,
                    .amp = 0.5f,
                    .wave = Wave::square,
                    .env = {0.003f, 12, 0.03f},
                    .lowpass = 1200});
    return finish(effect_name(SoundEffect::refused), m, kEffectLoudness, true);
}

}  // namespace

// Turns a numeric effect id into its clip and keeps nothing between calls itself. An id without a
// case here goes on to moment_effect, which answers nullptr if it has none either, so a caller has
// to expect a null clip. A new effect needs a case in one of the two switches; without it the
// result is null, with no other sign.
ClipRef synth_effect(int id) {
    switch (static_cast<SoundEffect>(id)) {
        case SoundEffect::click: return click();
        case SoundEffect::count_tick: return count_tick();
        case SoundEffect::confirm_chime: return confirm_chime();
        case SoundEffect::count_start: return count_start();
        case SoundEffect::menu_open: return menu_open();
        case SoundEffect::enemy_hit: return enemy_hit();
        case SoundEffect::hurt: return hurt();
        case SoundEffect::enemy_defeated: return enemy_defeated();
        case SoundEffect::level_up: return level_up();
        case SoundEffect::result_done: return result_done();
        case SoundEffect::boss_intro: return boss_intro();
        case SoundEffect::boss_fanfare: return boss_fanfare();
        case SoundEffect::refused: return refused();
        default: return moment_effect(static_cast<SoundEffect>(id));
    }
}

}  // namespace dawn::game
