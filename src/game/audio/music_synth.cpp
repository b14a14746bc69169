// The music loops, one function a track.
#include <cstdint>

#include "game/audio/map_music.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/audio/synth_voices.hpp"

namespace dawn::game {

using namespace synth;

namespace {

// A tune entry: beat is the start counted from the beginning of the track, so it runs on past 4
// into later bars, and beats is the length. Fractions are allowed, such as 1.5 for a dotted note.
struct Note {
    float beat, beats, pitch;  // pitch as a MIDI note number
};

// Start page: 80 bpm, four bars of C - Am - F - G, soft pad, plucked arpeggio, sung melody.
ClipRef start_music() {
    constexpr float beat = 0.75f;
    // Four bars of four beats, 16 * 0.75 = 12 s, marked as a loop by the true.
    Mix m(16 * beat, true, kMusicRate);
    // Each root lies an octave below the lowest note of the same row in triads (48 and 60, 45 and
    // 57), so the two tables have to be edited together.
    const float roots[] = {48, 45, 41, 43};
    const float triads[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = float(bar) * 4 * beat;
        // The pad is held 0.5 s into the next bar, 3.5 s for a bar of 3 s, so the chords blend
        // instead of stopping at the bar line.
        for (float p : triads[bar])
            add(m, Tone{.start = t0,
                        .dur = 4 * beat + 0.5f,
                        .freq = midi(p),
                        .amp = 0.07f,
                        .env = {0.4f, 0, 0.6f}});
        // Two bass notes a bar, the root and then the fifth above it (7 semitones): 48 and 55 in
        // the first bar. They start 1.5 s apart and last 1.4 s, which leaves a short breath
        // between them.
        for (int half = 0; half < 2; ++half)
            add(m, Tone{.start = t0 + float(half) * 2 * beat,
                        .dur = 1.4f,
                        .freq = midi(roots[bar] + (half ? 7.0f : 0.0f)),
                        .amp = 0.3f,
                        .wave = Wave::triangle,
                        .env = {0.01f, 1.5f, 0.2f}});
        // The arpeggio walks up and back through the bar's triad, an octave higher. For the first
        // bar, order gives 72, 76, 79, 76, played twice in eighths of 0.375 s.
        for (int step = 0; step < 8; ++step) {
            const int order[] = {0, 1, 2, 1};
            add(m, Tone{.start = t0 + float(step) * beat / 2,
                        .dur = 0.35f,
                        .freq = midi(triads[bar][order[step % 4]] + 12),
                        .amp = 0.04f,
                        .wave = Wave::triangle,
                        .env = {0.003f, 6, 0.1f}});
        }
    }
    // The entries leave no rest and end at beat 15 + 1 = 16, the length of the loop. When played
    // they are cut to 95 percent, so a one-beat note sounds for about 0.71 of its 0.75 s and the
    // next one is heard as a new note.
    const Note melody[] = {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72},       {4, 1, 69},  {5, 1, 72},
                           {6, 2, 76},    {8, 1.5f, 77},    {9.5f, 0.5f, 76}, {10, 1, 74}, {11, 1, 72},
                           {12, 2, 74},   {14, 1, 71},      {15, 1, 67}};
    for (const Note& n : melody)
        add(m, Tone{.start = n.beat * beat,
                    .dur = n.beats * beat * 0.95f,
                    .freq = midi(n.pitch),
                    .amp = 0.16f,
                    .wave = Wave::triangle,
                    .env = {0.02f, 0.8f, 0.12f},
                    .vibrato = 0.003f});
    return finish(music_name(0), m, kMusicLoudness, false);
}

// Battle page: 150 bpm, eight bars of Am - F - G - E twice, drums, driving bass, square lead.
ClipRef battle_music() {
    constexpr float beat = 0.4f;
    Mix m(32 * beat, true, kMusicRate);
    const float roots[] = {45, 41, 43, 40};
    const float triads[][3] = {{69, 72, 76}, {65, 69, 72}, {67, 71, 74}, {68, 71, 76}};
    for (int bar = 0; bar < 8; ++bar) {
        float t0 = float(bar) * 4 * beat;
        // Each bar gets its own block of 16 noise seeds, and the seed++ below takes ten of them:
        // two snares and eight hats. Bar 0 uses 100 to 109 and bar 1 starts at 116, so no two hits
        // share a seed. More than 16 noise hits a bar would run into the next block.
        std::uint32_t seed = 100 + std::uint32_t(bar) * 16;
        for (float k : {0.0f, 1.5f, 2.0f})
            add(m, Tone{.start = t0 + k * beat,
                        .dur = 0.14f,
                        .freq = 150,
                        .glide_to = 45,
                        .amp = 0.7f,
                        .env = {0.001f, 18, 0.03f}});
        // The snare falls on beats 1 and 3, counted from 0. It is noise plus a short tone that
        // gives it a pitch.
        for (float s : {1.0f, 3.0f}) {
            add(m, Noise{.start = t0 + s * beat,
                         .dur = 0.13f,
                         .amp = 0.5f,
                         .lowpass = 7000,
                         .highpass = 1200,
                         .env = {0.001f, 22, 0.03f},
                         .seed = seed++});
            add(m, Tone{.start = t0 + s * beat,
                        .dur = 0.08f,
                        .freq = 190,
                        .amp = 0.25f,
                        .wave = Wave::triangle,
                        .env = {0.001f, 30, 0.02f}});
        }
        // Hat and bass move together in eighths of 0.2 s. On the odd ones, between the beats, the
        // hat is louder (0.22 against 0.12) and the bass jumps an octave, so the first bar
        // alternates 45 and 57.
        for (int e = 0; e < 8; ++e) {
            add(m, Noise{.start = t0 + float(e) * beat / 2,
                         .dur = 0.035f,
                         .amp = e % 2 ? 0.22f : 0.12f,
                         .lowpass = 14000,
                         .highpass = 7000,
                         .env = {0.0005f, 60, 0.01f},
                         .seed = seed++});
            add(m, Tone{.start = t0 + float(e) * beat / 2,
                        .dur = 0.18f,
                        .freq = midi(roots[bar % 4] + (e % 2 ? 12.0f : 0.0f)),
                        .amp = 0.22f,
                        .wave = Wave::square,
                        .env = {0.002f, 6, 0.03f},
                        .lowpass = 900});
        }
        // Short chord stabs on beats 0 and 2.5, an octave below the table (69 sounds as 57), which
        // keeps them under the lead.
        for (float k : {0.0f, 2.5f})
            for (float p : triads[bar % 4])
                add(m, Tone{.start = t0 + k * beat,
                            .dur = 0.3f,
                            .freq = midi(p - 12),
                            .amp = 0.045f,
                            .wave = Wave::square,
                            .env = {0.003f, 5, 0.06f},
                            .lowpass = 2000});
    }
    // Two passes over the four chords, the second starting at beat 16. The notes join up to beat
    // 30 + 2 = 32, the loop's length.
    const Note lead[] = {
        {0, 0.5f, 69},     {0.5f, 0.5f, 72},  {1, 0.5f, 76},     {1.5f, 0.5f, 72}, {2, 1, 81},
        {3, 1, 79},        {4, 1, 77},        {5, 0.5f, 76},     {5.5f, 0.5f, 74}, {6, 2, 72},
        {8, 0.5f, 71},     {8.5f, 0.5f, 74},  {9, 0.5f, 79},     {9.5f, 0.5f, 74}, {10, 1, 83},
        {11, 1, 81},       {12, 1, 80},       {13, 1, 76},       {14, 1, 71},      {15, 1, 68},
        {16, 1, 81},       {17, 0.5f, 79},    {17.5f, 0.5f, 77}, {18, 1, 76},      {19, 1, 72},
        {20, 0.5f, 77},    {20.5f, 0.5f, 81}, {21, 1, 84},       {22, 1, 81},      {23, 1, 77},
        {24, 1, 79},       {25, 0.5f, 77},    {25.5f, 0.5f, 76}, {26, 2, 74},      {28, 0.5f, 76},
        {28.5f, 0.5f, 80}, {29, 0.5f, 83},    {29.5f, 0.5f, 80}, {30, 2, 76}};
    // Notes sound for 90 percent of their length: a half-beat note takes 0.5 * 0.4 * 0.9 = 0.18 s
    // and leaves 20 ms before the next, which keeps the fast runs crisp.
    for (const Note& n : lead)
        add(m, Tone{.start = n.beat * beat,
                    .dur = n.beats * beat * 0.9f,
                    .freq = midi(n.pitch),
                    .amp = 0.12f,
                    .wave = Wave::square,
                    .env = {0.004f, 1.5f, 0.04f},
                    .vibrato = 0.004f,
                    .lowpass = 3500});
    return finish(music_name(1), m, kMusicLoudness, false);
}

}  // namespace

// Picks the builder for a track number, the first two from here and the rest from map_music.cpp.
// The case numbers have to match the ones the builders pass to music_name. Unlike the others,
// track 5 is a sting made to be heard once. A number outside 0 to 5 gives nullptr.
ClipRef synth_music(int track) {
    switch (track) {
        case 0: return start_music();
        case 1: return battle_music();
        case 2: return second_regions_music();
        case 3: return third_regions_music();
        case 4: return boss_music();
        case 5: return victory_sting();
        default: return nullptr;
    }
}

}  // namespace dawn::game
