/*
 * Builds three music loops and one closing sting by adding tones and noise at computed times to a
 * mix and handing that to finish. In the loops, starts are worked out in beats and multiplied by
 * the length of a beat in seconds, so one constant sets the tempo. Small helpers play the drums
 * and the note tables, and the pieces share no state. The number each piece gives to music_name
 * has to agree with the case in synth_music that calls it.
 */
#include "game/audio/map_music.hpp"

#include <cstdint>

#include "game/audio/sound_synth.hpp"
#include "game/audio/synth_voices.hpp"

namespace dawn::game {

using namespace synth;

namespace {

// One entry of a tune: beat counts from the start of the piece, not of the bar, and beats is the
// length. Both become seconds only when played. The unnamed namespace keeps this type apart from
// the Note in music_synth.cpp.
struct Note {
    float beat, beats, pitch;  // pitch as a MIDI note number
};

// A kick (a falling sine), a snare (noise over a short tone) or a low hand drum, at `at`.
void kick(Mix& m, float at, float amp) {
    add(m,
        Tone{.start = at, .dur = 0.16f, .freq = 140, .glide_to = 42, .amp = amp, .env = {0.001f, 16, 0.03f}});
}
void snare(Mix& m, float at, float amp, std::uint32_t seed) {
    add(m, Noise{.start = at,
                 .dur = 0.14f,
                 .amp = amp,
                 .lowpass = 6000,
                 .highpass = 1000,
                 .env = {0.001f, 20, 0.03f},
                 .seed = seed});
    // Gives the noise a pitch. It is half as long and follows amp at 0.4 of its level, so a snare
    // of 0.3 gets a tone of 0.12.
    add(m, Tone{.start = at,
                .dur = 0.07f,
                .freq = 200,
                .amp = amp * 0.4f,
                .wave = Wave::triangle,
                .env = {0.001f, 30, 0.02f}});
}
// The pitch sinks by a fifth of its value during the hit, 110 to 88 or 220 to 176, so drums of any
// pitch fall by the same interval.
void hand_drum(Mix& m, float at, float freq, float amp) {
    add(m, Tone{.start = at,
                .dur = 0.2f,
                .freq = freq,
                .glide_to = freq * 0.8f,
                .amp = amp,
                .env = {0.001f, 14, 0.04f}});
}

// Plays a note table with one voice. The voice is passed by value and used as a scratch copy: its
// start, dur and freq are overwritten for every note, so values a caller sets there are lost,
// while wave, envelope, level and filter carry through. Notes sound for 92 percent of their
// written length, which parts repeated pitches: one beat of 0.45 s becomes 0.414 s.
void melody(Mix& m, const Note* notes, int count, float beat, Tone voice, float detune = 1) {
    for (int i = 0; i < count; ++i) {
        voice.start = notes[i].beat * beat;
        voice.dur = notes[i].beats * beat * 0.92f;
        voice.freq = midi(notes[i].pitch) * detune;
        add(m, voice);
    }
}

}  // namespace

// The desert, the snowfield and the volcano: 132 bpm in D Phrygian, hand drums, a plucked
// ostinato leaning on the flat second, and a breathy flute over it.
ClipRef second_regions_music() {
    constexpr float beat = 0.45f;
    // Eight bars of four beats, 32 * 0.45 = 14.4 s. The loops pass true here and false to finish;
    // victory_sting, heard once, does the reverse.
    Mix m(32 * beat, true, kMusicRate);
    const float ostinato[] = {50, 51, 50, 57, 50, 51, 53, 51};
    // One chord a bar: D minor, E flat major, D minor, C major. The bar % 4 below goes through
    // them twice.
    const float pads[][3] = {{62, 65, 69}, {63, 67, 70}, {62, 65, 69}, {60, 64, 67}};
    for (int bar = 0; bar < 8; ++bar) {
        const float t0 = float(bar) * 4 * beat;
        // The low drum falls on beats 0, 1.5 and 2.5 and the high one on 1, 3 and 3.5, so they
        // answer each other and never strike together.
        for (float k : {0.0f, 1.5f, 2.5f}) hand_drum(m, t0 + k * beat, 110, 0.5f);
        for (float k : {1.0f, 3.0f, 3.5f}) hand_drum(m, t0 + k * beat, 220, 0.3f);
        for (int e = 0; e < 8; ++e)
            add(m, Tone{.start = t0 + float(e) * beat / 2,
                        .dur = 0.25f,
                        .freq = midi(ostinato[e]),
                        .amp = 0.22f,
                        .wave = Wave::triangle,
                        .env = {0.002f, 8, 0.05f}});
        // Held 0.3 s past the end of the bar, so one chord fades while the next swells in.
        for (float p : pads[bar % 4])
            add(m, Tone{.start = t0,
                        .dur = 4 * beat + 0.3f,
                        .freq = midi(p),
                        .amp = 0.04f,
                        .env = {0.3f, 0, 0.4f}});
    }
    // The notes follow each other without a rest from beat 0 to 28 + 4 = 32, the length of the
    // loop; an edit has to keep that total.
    const Note flute[] = {{0, 2, 74},  {2, 1, 75},  {3, 1, 77},  {4, 3, 74},  {7, 1, 72},  {8, 2, 70},
                          {10, 2, 69}, {12, 4, 74}, {16, 1, 77}, {17, 1, 79}, {18, 2, 81}, {20, 1, 79},
                          {21, 1, 77}, {22, 2, 75}, {24, 2, 74}, {26, 1, 72}, {27, 1, 70}, {28, 4, 74}};
    melody(m, flute, int(std::size(flute)), beat,
           Tone{.amp = 0.13f, .wave = Wave::triangle, .env = {0.04f, 0.6f, 0.1f}, .vibrato = 0.008f});
    add(m, Noise{.dur = 32 * beat,
                 .amp = 0.02f,
                 .lowpass = 3000,
                 .highpass = 800,
                 .env = {0.5f, 0, 0.5f},
                 .seed = 300});
    return finish(music_name(2), m, kMusicLoudness, false);
}

// The swamp, the ruins and the castle: 96 bpm in E minor, an organ's slow chords, a walking
// bass, a distant bell and a heavy, sparse beat.
ClipRef third_regions_music() {
    constexpr float beat = 0.625f;
    Mix m(16 * beat, true, kMusicRate);
    // Read row by row with walk, which holds tones of the same chord for the bass: E minor, C, A
    // minor, B. A changed chord needs its bass row changed as well.
    const float chords[][4] = {{52, 59, 64, 67}, {48, 55, 60, 64}, {45, 52, 57, 60}, {47, 54, 59, 63}};
    const float walk[][4] = {{40, 43, 47, 43}, {36, 40, 43, 40}, {33, 36, 40, 36}, {35, 39, 42, 39}};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = float(bar) * 4 * beat;
        // Each chord note sounds at its own pitch and, at less than half the level, an octave up,
        // like two organ stops; that makes eight tones a bar.
        for (float p : chords[bar])
            for (float harmonic : {1.0f, 2.0f})
                add(m, Tone{.start = t0,
                            .dur = 4 * beat,
                            .freq = midi(p) * harmonic,
                            .amp = harmonic > 1 ? 0.025f : 0.06f,
                            .wave = Wave::square,
                            .env = {0.15f, 0, 0.2f},
                            .lowpass = 900});
        for (int q = 0; q < 4; ++q)
            add(m, Tone{.start = t0 + float(q) * beat,
                        .dur = beat * 0.9f,
                        .freq = midi(walk[bar][q]),
                        .amp = 0.3f,
                        .wave = Wave::triangle,
                        .env = {0.005f, 3, 0.08f}});
        kick(m, t0, 0.6f);
        kick(m, t0 + 2.5f * beat, 0.45f);
        // The seed moves with the bar, 400 to 403, so the four snares are not the same noise.
        snare(m, t0 + 2 * beat, 0.3f, 400 + std::uint32_t(bar));
    }
    // The last bell, 75, is the major third of the B chord and lies a semitone under 76, the bell
    // that opens the loop, so it leads back round.
    const Note bells[] = {{0, 3, 76}, {3, 1, 74}, {4, 4, 72}, {8, 2, 69}, {10, 2, 71}, {12, 4, 75}};
    for (const Note& n : bells) bell(m, n.beat * beat, n.beats * beat, midi(n.pitch), 0.12f);
    return finish(music_name(3), m, kMusicLoudness, false);
}

// A boss fight: 176 bpm in C minor, a kick on every beat, a running bass in sixteenths and a
// brass lead that climbs to a diminished fifth.
ClipRef boss_music() {
    constexpr float beat = 0.34f;
    Mix m(32 * beat, true, kMusicRate);
    const float roots[] = {36, 32, 34, 31};
    for (int bar = 0; bar < 8; ++bar) {
        const float t0 = float(bar) * 4 * beat;
        for (int q = 0; q < 4; ++q) kick(m, t0 + float(q) * beat, 0.6f);
        for (float k : {1.0f, 3.0f})
            snare(m, t0 + k * beat, 0.45f, 500 + std::uint32_t(bar * 2) + std::uint32_t(k));
        // Sixteenths of 0.34 / 4 = 0.085 s in groups of four: root, root, octave, fifth. In the
        // first bar that gives 36, 36, 48, 43.
        for (int s = 0; s < 16; ++s)
            add(m, Tone{.start = t0 + float(s) * beat / 4,
                        .dur = beat / 4,
                        .freq = midi(roots[bar % 4] + (s % 4 == 2   ? 12.0f
                                                       : s % 4 == 3 ? 7.0f
                                                                    : 0.0f)),
                        .amp = 0.2f,
                        .wave = Wave::square,
                        .env = {0.002f, 10, 0.02f},
                        .lowpass = 1200});
    }
    // The diminished fifth is 78 at beat 12, six semitones over C and held for a whole bar. The
    // closing 71, a semitone under C, pulls back to the 72 at the start.
    const Note lead[] = {{0, 2, 72},  {2, 1, 75},  {3, 1, 74},  {4, 2, 72},  {6, 2, 67},  {8, 1, 68},
                         {9, 1, 72},  {10, 2, 75}, {12, 4, 78}, {16, 2, 79}, {18, 1, 80}, {19, 1, 79},
                         {20, 2, 75}, {22, 2, 72}, {24, 1, 74}, {25, 1, 75}, {26, 2, 74}, {28, 4, 71}};
    // The tune is laid down twice, the second time 0.5 percent sharp, which widens the lead. Both
    // passes add to the level, hence the low amp.
    for (float detune : {1.0f, 1.005f})
        melody(m, lead, int(std::size(lead)), beat,
               Tone{.amp = 0.09f,
                    .wave = Wave::square,
                    .env = {0.01f, 1.2f, 0.05f},
                    .vibrato = 0.005f,
                    .lowpass = 2600},
               detune);
    return finish(music_name(4), m, kMusicLoudness, false);
}

// A boss beaten: the fight's minor turned to C major, a chord that swells under the fanfare and
// bells climbing through it; heard once.
ClipRef victory_sting() {
    Mix m(3.2f, false, kMusicRate);
    for (float p : {48.0f, 60.0f, 64.0f, 67.0f, 72.0f})
        add(m, Tone{.dur = 3.2f,
                    .freq = midi(p),
                    .amp = 0.08f,
                    .wave = Wave::triangle,
                    .env = {0.4f, 0.8f, 1.2f},
                    .vibrato = 0.004f});
    const float climb[] = {72, 76, 79, 84, 88, 91};
    // The bells start 0.18 s apart and are 2 s long, so the first still rings when the sixth
    // enters at 1.4 s and the climb piles up into a chord.
    for (int i = 0; i < 6; ++i) bell(m, 0.5f + 0.18f * float(i), 2.0f, midi(climb[i]), 0.1f);
    return finish(music_name(5), m, kMusicLoudness, true);
}

}  // namespace dawn::game
