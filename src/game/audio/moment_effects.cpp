/*
 * Builds one short clip per effect by layering tones, noise and bells in a mix, then sends it
 * through a shared last step that names it and passes on the loudness. moment_effect is the way
 * in: it picks the builder for an effect and answers nullptr where there is none. synth_effect
 * turns to it for ids its own switch does not handle. The builders keep no state between calls,
 * and their layers are timed in seconds to end at or before the length of the mix.
 */
#include "game/audio/moment_effects.hpp"

#include "game/audio/synth_voices.hpp"

namespace dawn::game {

using namespace synth;

namespace {

// The builders here end with this call. The effect passed in serves only to pick the clip's name,
// so a builder has to pass its own enumerator; with another one the sound would be the same but
// carry the wrong name.
ClipRef done(SoundEffect effect, Mix& m) { return finish(effect_name(effect), m, kEffectLoudness, true); }

// Over the hit's thump: a bright slash of noise and a high metal ring that falls.
ClipRef crit() {
    Mix m(0.14f);
    add(m, Noise{.dur = 0.06f,
                 .amp = 0.35f,
                 .lowpass = 12000,
                 .highpass = 3000,
                 .env = {0.002f, 25, 0.02f},
                 .seed = 21});
    // The two rings are a fifth apart at both ends of the fall: 4650 / 3100 and 3300 / 2200 are
    // both 1.5. If one pair changes, the other has to be scaled with it.
    add(m, Tone{.dur = 0.14f, .freq = 3100, .glide_to = 2200, .amp = 0.5f, .env = {0.003f, 9, 0.03f}});
    add(m, Tone{.dur = 0.13f, .freq = 4650, .glide_to = 3300, .amp = 0.2f, .env = {0.003f, 14, 0.03f}});
    return done(SoundEffect::crit, m);
}

// A blow taken into a shield: a muffled low knock and a soft shimmer that swells after it.
ClipRef absorbed() {
    Mix m(0.27f);
    add(m, Tone{.dur = 0.12f,
                .freq = 210,
                .glide_to = 160,
                .amp = 0.8f,
                .wave = Wave::triangle,
                .env = {0.002f, 18, 0.04f}});
    add(m, Noise{.dur = 0.06f, .amp = 0.4f, .lowpass = 700, .env = {0.001f, 40, 0.02f}, .seed = 22});
    // The shimmer, two notes a major third apart, enters at 0.05 s under the knock. Its slow
    // attack of 0.08 s brings it up at about 0.13 s, just after the knock's 0.12 s are over, and
    // it ends with the mix at 0.27 s.
    for (float note : {79.0f, 83.0f})
        add(m, Tone{.start = 0.05f,
                    .dur = 0.22f,
                    .freq = midi(note),
                    .amp = 0.15f,
                    .env = {0.08f, 4, 0.08f},
                    .vibrato = 0.01f});
    return done(SoundEffect::absorbed, m);
}

// Thorns: a metal ping that springs back upward, twice, the second higher.
ClipRef reflected() {
    Mix m(0.39f);
    for (int i = 0; i < 2; ++i) {
        // The second ping has a base of 900 * 1.5 = 1350. The glide is a multiple of base, so it
        // climbs to 2970 where the first reaches 1980. It enters at 0.13 s, while the first, 0.24
        // s long, still rings.
        const float at = 0.13f * float(i), base = 900.0f * (i ? 1.5f : 1.0f);
        add(m, Tone{.start = at,
                    .dur = 0.24f,
                    .freq = base,
                    .glide_to = base * 2.2f,
                    .amp = 0.45f,
                    .wave = Wave::triangle,
                    .env = {0.001f, 10, 0.05f}});
        // A 30 ms burst marks each strike; the seeds 23 and 24 keep the two from being the same
        // noise.
        add(m, Noise{.start = at,
                     .dur = 0.03f,
                     .amp = 0.4f,
                     .lowpass = 9000,
                     .highpass = 2500,
                     .env = {0.0005f, 60, 0.01f},
                     .seed = 23u + unsigned(i)});
    }
    return done(SoundEffect::reflected, m);
}

// The fallen player rises: a swelling chord with a slow arpeggio climbing through it.
ClipRef revival() {
    Mix m(1.1f);
    for (float note : {65.0f, 69.0f, 72.0f})
        add(m, Tone{.dur = 1.1f,
                    .freq = midi(note),
                    .amp = 0.14f,
                    .env = {0.35f, 1.2f, 0.35f},
                    .vibrato = 0.004f});
    // The notes of the F major chord above, each an octave higher (65, 69, 72 become 77, 81, 84),
    // then 89 on top. They start 0.14 s apart and last 0.5 s, so they overlap; the last ends at
    // 0.54 + 0.5 = 1.04 s, inside the 1.1 s mix.
    const float climb[] = {77, 81, 84, 89};
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = 0.12f + 0.14f * float(i),
                    .dur = 0.5f,
                    .freq = midi(climb[i]),
                    .amp = 0.2f,
                    .wave = Wave::triangle,
                    .env = {0.004f, 5, 0.1f}});
    add(m, Noise{.dur = 1.1f,
                 .amp = 0.15f,
                 .lowpass = 9000,
                 .highpass = 5000,
                 .env = {0.4f, 1.5f, 0.4f},
                 .seed = 24});
    return done(SoundEffect::revival, m);
}

// The gacha's tiers, from the most common to the rarest: each longer, higher and fuller.
ClipRef gacha_I() {
    Mix m(0.1f);
    add(m,
        Tone{.dur = 0.1f, .freq = midi(79), .amp = 0.5f, .wave = Wave::triangle, .env = {0.002f, 22, 0.03f}});
    return done(SoundEffect::gacha_I, m);
}

ClipRef gacha_II() {
    Mix m(0.52f);
    // Two bells a fourth apart (81 to 86). The second starts before the first is over and ends
    // with the mix, 0.12 + 0.4 = 0.52 s.
    bell(m, 0.0f, 0.3f, midi(81), 0.4f);
    bell(m, 0.12f, 0.4f, midi(86), 0.4f);
    return done(SoundEffect::gacha_II, m);
}

ClipRef gacha_C() {
    Mix m(0.75f);
    const float up[] = {72, 76, 79};
    // The three notes enter 70 ms apart and then ring together as a C major chord. The last ends
    // at 0.14 + 0.6 = 0.74 s, so a longer dur would need a longer Mix.
    for (int i = 0; i < 3; ++i)
        add(m, Tone{.start = 0.07f * float(i),
                    .dur = 0.6f,
                    .freq = midi(up[i]),
                    .amp = 0.25f,
                    .wave = Wave::square,
                    .env = {0.003f, 4, 0.12f},
                    .lowpass = 2500});
    // Falls where a fourth note of the run would, 3 * 0.07 = 0.21 s, an octave over the third (79
    // + 12), and ends with the mix at 0.75 s.
    bell(m, 0.21f, 0.54f, midi(91), 0.3f);
    return done(SoundEffect::gacha_C, m);
}

ClipRef gacha_III() {
    Mix m(1.2f);
    const float up[] = {76, 79, 83, 88};
    // A bell's length shrinks by as much as its start is delayed, so the four end together at 1.2
    // s: the last starts at 0.24 s and lasts 0.96 s.
    for (int i = 0; i < 4; ++i) bell(m, 0.08f * float(i), 1.2f - 0.08f * float(i), midi(up[i]), 0.3f);
    add(m, Noise{.dur = 1.2f,
                 .amp = 0.2f,
                 .lowpass = 12000,
                 .highpass = 6000,
                 .env = {0.2f, 2, 0.4f},
                 .seed = 25});
    return done(SoundEffect::gacha_III, m);
}

ClipRef gacha_B() {
    Mix m(1.45f);
    const float run[] = {84, 88, 91, 96, 100, 103};
    // Timed as in gacha_III, with six bells 60 ms apart that end together at 1.45 s; the last
    // starts at 0.3 s and lasts 1.15 s.
    for (int i = 0; i < 6; ++i) bell(m, 0.06f * float(i), 1.45f - 0.06f * float(i), midi(run[i]), 0.22f);
    // The chord enters one step after the last bell, 6 * 0.06 = 0.36 s, and its 1.09 s bring it to
    // the same end at 1.45 s. Its top note, 84, is the one the run began on.
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f})
        add(m, Tone{.start = 0.36f,
                    .dur = 1.09f,
                    .freq = midi(note),
                    .amp = 0.12f,
                    .wave = Wave::triangle,
                    .env = {0.05f, 1.4f, 0.35f},
                    .vibrato = 0.006f});
    // Starts with the sixth bell at 0.3 s, so the sparkle arrives at the top of the run and not
    // before it.
    add(m, Noise{.start = 0.3f,
                 .dur = 1.15f,
                 .amp = 0.3f,
                 .lowpass = 14000,
                 .highpass = 7000,
                 .env = {0.05f, 2.5f, 0.4f},
                 .seed = 26});
    return done(SoundEffect::gacha_B, m);
}

// Through a teleport: a warbling sweep up and a soft landing.
ClipRef teleport() {
    Mix m(0.68f);
    add(m, Tone{.dur = 0.5f,
                .freq = 300,
                .glide_to = 1800,
                .amp = 0.35f,
                .env = {0.05f, 0, 0.1f},
                .vibrato = 0.08f});
    // A fifth over the first sweep at both ends (450 / 300 and 2700 / 1800 are 1.5), with the same
    // length, envelope and vibrato, so the two warble as one sound.
    add(m, Tone{.dur = 0.5f,
                .freq = 450,
                .glide_to = 2700,
                .amp = 0.15f,
                .wave = Wave::triangle,
                .env = {0.05f, 0, 0.1f},
                .vibrato = 0.08f});
    add(m, Noise{.dur = 0.5f,
                 .amp = 0.3f,
                 .lowpass = 800,
                 .lowpass_to = 8000,
                 .highpass = 300,
                 .env = {0.1f, 0, 0.15f},
                 .seed = 27});
    // The landing starts at 0.5 s, exactly where the three sweeping layers end; a change to their
    // length has to move this start and the mix's 0.68 s too.
    add(m, Tone{.start = 0.5f,
                .dur = 0.18f,
                .freq = 160,
                .glide_to = 90,
                .amp = 0.5f,
                .env = {0.002f, 15, 0.05f}});
    return done(SoundEffect::teleport, m);
}

// An exit gate: a deep rushing swell and a low bell that rings on.
ClipRef gate() {
    Mix m(1.2f);
    add(m, Noise{.dur = 0.7f,
                 .amp = 0.8f,
                 .lowpass = 300,
                 .lowpass_to = 2000,
                 .highpass = 80,
                 .env = {0.3f, 0, 0.3f},
                 .seed = 28});
    // These are plain frequencies, an octave's rise from 55 to 110, while the bell's midi(55)
    // below is a note number and far higher. The bell enters at 0.5 s, 0.2 s before the swell
    // ends, so there is no hole between them.
    add(m, Tone{.dur = 0.7f, .freq = 55, .glide_to = 110, .amp = 0.4f, .env = {0.3f, 0, 0.3f}});
    bell(m, 0.5f, 0.7f, midi(55), 0.5f);
    return done(SoundEffect::gate, m);
}

// A new region: a soft horn call, a rising fourth and a held fifth.
ClipRef region_arrival() {
    Mix m(0.82f);
    // Three arrays read by the same index. Each start is the previous start plus its length (0.18,
    // 0.36), so the notes join, and the last ends with the mix at 0.82 s. From 67, note 72 is the
    // fourth above and 74 the fifth.
    const float starts[] = {0, 0.18f, 0.36f}, lengths[] = {0.18f, 0.18f, 0.46f}, notes[] = {67, 72, 74};
    for (int i = 0; i < 3; ++i)
        for (float detune : {1.0f, 1.004f})
            add(m, Tone{.start = starts[i],
                        .dur = lengths[i],
                        .freq = midi(notes[i]) * detune,
                        .amp = 0.22f,
                        .wave = Wave::square,
                        .env = {0.03f, i == 2 ? 2.0f : 4.0f, 0.1f},
                        .vibrato = 0.004f,
                        .lowpass = 1400});
    return done(SoundEffect::region_arrival, m);
}

// The player falls: a slow minor fall on a dull square and a low thud under its end.
ClipRef player_defeated() {
    Mix m(1.4f);
    const float fall[] = {64, 63, 59, 52};
    // The first three notes last 0.26 s at steps of 0.24 s, a slight overlap that keeps the line
    // joined. The fourth, i == 3, is held from 0.72 s to the end at 1.4 s and alone has a glide
    // target, two semitones down from 52 to 50.
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = 0.24f * float(i),
                    .dur = i == 3 ? 0.68f : 0.26f,
                    .freq = midi(fall[i]),
                    .glide_to = i == 3 ? midi(50) : 0.0f,
                    .amp = 0.35f,
                    .wave = Wave::square,
                    .env = {0.01f, i == 3 ? 2.5f : 5.0f, 0.1f},
                    .lowpass = 1100});
    // The thud starts at 0.72 s together with the last note of the fall; if the 0.24 s step
    // changes, this start has to change with it (3 * 0.24).
    add(m,
        Tone{.start = 0.72f, .dur = 0.5f, .freq = 80, .glide_to = 40, .amp = 0.8f, .env = {0.002f, 8, 0.1f}});
    return done(SoundEffect::player_defeated, m);
}

}  // namespace

// The second stage of the lookup that begins in synth_effect. The clip is built again on each
// call, and nullptr means that the effect has no case here.
ClipRef moment_effect(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::crit: return crit();
        case SoundEffect::absorbed: return absorbed();
        case SoundEffect::reflected: return reflected();
        case SoundEffect::revival: return revival();
        case SoundEffect::gacha_I: return gacha_I();
        case SoundEffect::gacha_II: return gacha_II();
        case SoundEffect::gacha_C: return gacha_C();
        case SoundEffect::gacha_III: return gacha_III();
        case SoundEffect::gacha_B: return gacha_B();
        case SoundEffect::teleport: return teleport();
        case SoundEffect::gate: return gate();
        case SoundEffect::region_arrival: return region_arrival();
        case SoundEffect::player_defeated: return player_defeated();
        default: return nullptr;
    }
}

}  // namespace dawn::game
