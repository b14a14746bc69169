// The eight bosses, in 64-pixel frames: bigger than any table enemy, crowned or marked, with
// the attack state and the death state the battle plays on them.
#include <cmath>

#include "sheets.hpp"

namespace artgen {

namespace {

// One row of the table that bosses() returns and boss_sheets() turns into a sheet. The level goes
// into the sheet's name and kind only into its note. The draw function runs afresh for each new
// picture, so it must depend on nothing but its arguments.
struct Boss {
    int level;
    const char* kind;
    // The names come in two pairs in the table: "AttackState" goes with "3_Death", and
    // "2_Attack_Normal" with "4_Death". Whatever stands here becomes a state name in the sheet
    // unchanged.
    const char* attack;  // the state the boss's attack plays
    const char* death;   // the state its defeat plays
    Palette palette;
    // Arguments are the grid, the bob and the phase. The bob is 0 or 1 pixel down and the phase
    // runs from 0 to 3. Later shapes cover earlier ones, so the order of calls inside a draw
    // function decides what is in front.
    std::function<void(Grid&, float, int)> draw;
};

// Starts from ten shared materials and then adds the boss's own. Every letter a draw function uses
// must be in one of the two sets, including 'g' and 'G', which crown() needs.
Palette boss_palette(std::initializer_list<std::pair<const char, std::uint32_t>> colours) {
    Palette p = {{'E', ramp(0x1E1A2E)}, {'W', ramp(0xF6F2E6)}, {'R', ramp(0xFF3B30)}, {'Y', ramp(0xFFE14A)},
                 {'P', ramp(0xC66BFF)}, {'B', ramp(0x6BE4FF)}, {'g', ramp(0xE8B33C)}, {'m', ramp(0xB9C3D1)},
                 {'w', ramp(0x8A5A32)}, {'G', ramp(0xFF7AD0)}};
    // Assigning through the index adds a new letter or replaces a shared one, so a boss can
    // recolour a shared material by naming it again.
    for (auto& [m, c] : colours) p[m] = ramp(c);
    return p;
}

// Here x and y are the top left of the band, and the spikes rise 4 pixels above y, so the caller
// must leave that room over the head.
void crown(Grid& g, float x, float y, float w) {
    g.rect(int(x), int(y), int(w), 3, 'g');
    for (int i = 0; i < 3; ++i) {
        // Centres the spikes in three equal parts of the band. With x = 20 and w = 22 they stand
        // at about 23.7, 31 and 38.3, and the middle one is in line with the jewel.
        float cx = x + w * (0.5f + float(i)) / 3;
        g.triangle(cx - 2, y, cx, y - 4, cx + 2, y, 'g');
    }
    g.set(int(x + w / 2), int(y + 1), 'G');
}

// The order here is the order in which the sheets are appended. Within an entry, the letters 'a'
// to 'e' are free for that boss and mean something else in the next one.
std::vector<Boss> bosses() {
    std::vector<Boss> b;
    b.push_back({25, "king slime", "AttackState", "3_Death", boss_palette({{'a', 0x4FB8E8}, {'b', 0xB8ECFF}}),
                 [](Grid& g, float bob, int) {
                     // Breathing squashes the body without lifting it off the ground: the centre
                     // goes down by the bob while the height radius shrinks by it. The bottom
                     // stays at 46 + 17 = 47 + 16 = 63.
                     g.ellipse(32, 46 + bob, 24 + bob, 17 - bob, 'a');
                     g.ellipse(24, 38 + bob, 6, 4, 'b');
                     g.ellipse(22, 44 + bob, 2.5f, 4, 'E');
                     g.ellipse(34, 44 + bob, 2.5f, 4, 'E');
                     g.rect(24, 53 + int(bob), 10, 2, 'E');
                     // The crown moves twice the bob because the top of the body does: 46 - 17 =
                     // 29 at rest and 47 - 16 = 31 when squashed.
                     crown(g, 20, 26 + bob * 2, 22);
                 }});
    b.push_back({40, "orc warlord", "AttackState", "3_Death",
                 boss_palette({{'a', 0x5E8A34}, {'c', 0x7A2E22}, {'d', 0x4E3A2A}, {'e', 0x5A5E6A}}),
                 [](Grid& g, float bob, int) {
                     g.ellipse(36, 40 + bob / 2, 15, 14, 'c');
                     g.ellipse(30, 20 + bob, 10, 9, 'a');
                     g.ellipse(30, 15 + bob, 11, 6, 'e');
                     g.triangle(20, 14 + bob, 12, 2 + bob, 23, 10 + bob, 'W');
                     g.triangle(40, 14 + bob, 48, 2 + bob, 37, 10 + bob, 'W');
                     g.rect(24, 19 + int(bob), 2, 2, 'R');
                     g.rect(31, 19 + int(bob), 2, 2, 'R');
                     g.rect(23, 26 + int(bob), 2, 3, 'W');
                     g.rect(33, 26 + int(bob), 2, 3, 'W');
                     // The legs take no bob, so the feet stay planted while the head and trunk
                     // move above them.
                     g.rect(26, 53, 6, 10, 'd');
                     g.rect(40, 53, 6, 10, 'd');
                     g.line(24, 38 + bob, 12, 42 + bob, 5, 'a');
                     // The shaft and both blades are fixed too; only the arm moves, and its hand
                     // slides a pixel along the shaft.
                     g.line(11, 56, 11, 12, 3, 'w');
                     g.triangle(11, 14, 0, 8, 2, 28, 'm');
                     g.triangle(11, 14, 20, 10, 18, 26, 'm');
                 }});
    b.push_back({50, "treant", "2_Attack_Normal", "4_Death",
                 boss_palette({{'a', 0x7A5A36}, {'c', 0x4A3420}, {'d', 0x4E9A3A}, {'e', 0x2E6E2A}}),
                 [](Grid& g, float bob, int phase) {
                     g.ellipse(32, 14 + bob, 22, 12, 'e');
                     g.ellipse(24, 10 + bob, 12, 8, 'd');
                     g.ellipse(42, 12 + bob, 10, 7, 'd');
                     g.rect(22, 18, 20, 40, 'a');
                     g.rect(28, 22, 2, 30, 'c');
                     g.rect(36, 26, 2, 24, 'c');
                     g.ellipse(26, 30, 2.5f, 2, 'Y');
                     g.ellipse(36, 30, 2.5f, 2, 'Y');
                     g.rect(27, 38, 10, 3, 'c');
                     // The branch tip rises 2 pixels on odd phases. The next line starts from the
                     // same expression, and the two must change together or the branch comes apart
                     // at the joint.
                     g.line(22, 30, 8, 22 - (phase % 2) * 2, 4, 'a');
                     g.line(8, 22 - (phase % 2) * 2, 3, 14, 2, 'a');
                     g.line(42, 30, 56, 24, 4, 'a');
                     g.triangle(18, 58, 22, 50, 26, 63, 'a');
                     g.triangle(38, 63, 42, 50, 46, 58, 'a');
                 }});
    b.push_back({150, "abyss kraken", "AttackState", "3_Death",
                 boss_palette({{'a', 0x7A3A8E}, {'c', 0x4E2260}, {'d', 0xE8A8D8}}),
                 [](Grid& g, float bob, int phase) {
                     for (int i = 0; i < 6; ++i) {
                         // Neighbouring arms sway opposite ways and swap on each phase. Arm 0 ends
                         // at 12 - 3 = 9 in phase 0 and at 12 + 3 = 15 in phase 1.
                         float x = 12 + float(i) * 8, wave = (i + phase) % 2 ? 3 : -3;
                         g.line(32, 36 + bob, x + wave, 62, 4, 'c');
                         g.ellipse(x + wave, 61, 2, 2, 'd');
                     }
                     // Drawn after the arms so that it hides the point at (32, 36) where they all
                     // meet.
                     g.ellipse(32, 24 + bob, 16, 18, 'a');
                     g.triangle(20, 12 + bob, 32, -2 + bob, 44, 12 + bob, 'a');
                     g.ellipse(25, 28 + bob, 4, 4, 'Y');
                     g.ellipse(24, 28 + bob, 1.5f, 3, 'E');
                     g.ellipse(38, 28 + bob, 4, 4, 'Y');
                     g.ellipse(37, 28 + bob, 1.5f, 3, 'E');
                     g.ellipse(32, 18 + bob, 3, 3, 'G');
                 }});
    b.push_back({180, "magma golem", "AttackState", "3_Death",
                 boss_palette({{'a', 0x4A3A3A}, {'c', 0x2E2424}, {'d', 0xF26A1E}}),
                 [](Grid& g, float bob, int phase) {
                     // Rectangles take whole pixels. The bob is 0 or 1, so the cast loses nothing
                     // and the blocks move in step with the lines and ellipses that use bob
                     // itself.
                     int y = int(bob);
                     g.rect(16, 22 + y, 32, 26, 'a');
                     g.rect(22, 8 + y, 20, 14, 'c');
                     g.rect(4, 22 + y, 12, 24, 'c');
                     g.rect(48, 22 + y, 11, 22, 'c');
                     // The trunk covers rows 22 to 47 at rest and the legs start at row 48. When
                     // the trunk sinks by one it overlaps them, so no gap opens.
                     g.rect(18, 48, 10, 16, 'c');
                     g.rect(36, 48, 10, 16, 'c');
                     g.line(20, 26 + bob, 30, 40 + bob, 2, 'R');
                     g.line(40, 24 + bob, 34, 44 + bob, 2, 'd');
                     g.line(6, 30 + bob, 12, 40 + bob, 2, 'd');
                     g.rect(26, 13 + y, 4, 3, 'Y');
                     g.rect(35, 13 + y, 4, 3, 'Y');
                     g.ellipse(32, 34 + bob, 5, 5, 'd');
                     g.ellipse(32, 34 + bob, 2.5f, 2.5f, 'Y');
                     // This ember shows on odd phases, which includes the two lunge frames, as
                     // they are drawn with phase 1.
                     if (phase % 2) g.ellipse(10, 14, 3, 3, 'd');
                 }});
    b.push_back({200, "dark general", "2_Attack_Normal", "4_Death",
                 boss_palette({{'a', 0x2A2838}, {'c', 0x48445C}, {'d', 0x8E1E2E}}),
                 [](Grid& g, float bob, int) {
                     int y = int(bob);
                     // The cape comes first so that the body, legs and arm are painted over it.
                     g.triangle(30, 18 + bob, 60, 62, 26, 62, 'd');
                     g.rect(22, 24 + y, 20, 22, 'a');
                     g.rect(20, 22 + y, 24, 5, 'c');
                     g.ellipse(32, 15 + bob, 8, 9, 'c');
                     g.rect(26, 14 + y, 8, 2, 'R');
                     g.triangle(26, 8 + bob, 20, -2 + bob, 29, 7 + bob, 'g');
                     g.triangle(37, 7 + bob, 44, -2 + bob, 38, 9 + bob, 'g');
                     g.rect(24, 46, 6, 16, 'a');
                     g.rect(35, 46, 6, 16, 'a');
                     g.line(22, 30 + bob, 12, 36 + bob, 5, 'a');
                     g.line(12, 42, 12, 2, 4, 'm');
                     g.rect(6, 40, 13, 3, 'g');
                     g.rect(11, 43, 3, 6, 'w');
                 }});
    b.push_back({499, "dragon king", "2_Attack_Normal", "4_Death",
                 boss_palette({{'a', 0xB8282A}, {'c', 0x6E1418}, {'d', 0xF2C94A}, {'e', 0xF0E2B0}}),
                 [](Grid& g, float bob, int phase) {
                     // Odd phases raise the wing tip by 9 pixels against even ones. The lunge uses
                     // phase 1, so the dragon strikes with the wing up.
                     float flap = phase % 2 ? -7 : 2;
                     g.triangle(34, 24 + bob, 62, 0 + flap, 58, 40 + bob, 'c');
                     g.ellipse(38, 42 + bob, 16, 12, 'a');
                     g.ellipse(38, 46 + bob, 10, 6, 'e');
                     g.line(28, 36 + bob, 16, 18 + bob, 9, 'a');
                     g.ellipse(12, 16 + bob, 10, 7, 'a');
                     g.line(2, 21 + bob, 12, 21 + bob, 1, 'W');
                     g.ellipse(9, 14 + bob, 2, 1.5f, 'Y');
                     crown(g, 8, 5 + bob, 14);
                     g.rect(28, 52, 6, 12, 'c');
                     g.rect(43, 52, 6, 12, 'c');
                     g.line(52, 48 + bob, 63, 60, 5, 'a');
                 }});
    b.push_back({999, "eclipse lord", "AttackState", "3_Death",
                 boss_palette({{'a', 0x1E1A2E}, {'c', 0x3A2E5A}, {'d', 0xF2E6C8}, {'e', 0xFFB43A}}),
                 [](Grid& g, float bob, int phase) {
                     // The black sun behind him: a ring of light.
                     g.ellipse(32, 20 + bob, 18, 18, 'e');
                     // Covers the middle of the larger disc, leaving a ring 18 - 15 = 3 pixels
                     // wide.
                     g.ellipse(32, 20 + bob, 15, 15, 'a');
                     g.triangle(32, 18 + bob, 10, 63, 54, 63, 'c');
                     g.ellipse(32, 22 + bob, 8, 9, 'd');
                     g.rect(27, 22 + int(bob), 3, 2, 'P');
                     g.rect(35, 22 + int(bob), 3, 2, 'P');
                     // The arms move against each other: on odd phases the left one rises 3 pixels
                     // and the right one sinks 3. The orbs below repeat the same terms, which
                     // keeps them in the hands.
                     g.line(24, 34 + bob, 6, 24 + bob - (phase % 2) * 3, 4, 'c');
                     g.line(40, 34 + bob, 58, 24 + bob + (phase % 2) * 3, 4, 'c');
                     g.ellipse(5, 23 + bob - (phase % 2) * 3, 4, 4, 'P');
                     g.ellipse(59, 23 + bob + (phase % 2) * 3, 4, 4, 'P');
                     g.ellipse(32, 42 + bob, 3, 3, 'G');
                 }});
    return b;
}

}  // namespace

void boss_sheets(std::vector<Sheet>& out) {
    constexpr int kSize = 64;
    for (const Boss& b : bosses()) {
        Sheet s;
        s.name = "boss_lv" + std::to_string(b.level);
        s.group = "boss";
        s.note = std::string("the ") + b.kind + ", figure boss_LV" + std::to_string(b.level) + ", faces left";
        // These hold indices into the sheet's frames, not pictures, so one frame can serve several
        // states.
        std::vector<int> idle, attack, death;
        for (int phase = 0; phase < 4; ++phase)
            idle.push_back(s.add(enemy_frame(b.palette, kSize, b.draw, true, phase)));
        // Draws the figure without bob or aura and slides it sideways. A negative dx goes left,
        // toward the player.
        auto at = [&](int dx, int phase) {
            Grid g(kSize, kSize);
            b.draw(g, 0, phase);
            return colour(g.shifted(dx, 0), b.palette);
        };
        // Wind up away from the player, lunge at it, hold, come back.
        attack.push_back(s.add(at(3, 0)));
        attack.push_back(s.add(at(-6, 1)));
        attack.push_back(s.add(at(-5, 1)));
        attack.push_back(s.add(at(-2, 0)));
        // Reuses the first idle frame, so the attack ends on the very picture that idle starts
        // with.
        attack.push_back(idle[0]);
        // Built from the boss's own letters, so each of its materials has an entry and the whole
        // figure turns white with a slight grey tone.
        Palette flash;
        for (auto& [m, r] : b.palette) flash[m] = {hex(0xFFFFFF), hex(0xFFFFFF), hex(0xE8E8F0)};
        death.push_back(s.add(enemy_frame(flash, kSize, b.draw, false, 0)));
        death.push_back(s.add(at(-2, 0)));
        death.push_back(s.add(at(2, 0)));
        // Fades the second death frame, the one shifted by -2, and not the latest one. The last
        // alpha is 0, so the state ends on an empty picture.
        for (float a : {0.66f, 0.33f, 0.0f}) death.push_back(s.add(s.frames[size_t(death[1])].faded(a)));
        // Both idle names share the same indices.
        s.states = {{"idle", idle, 0.2, true},
                    {"enemy_idle", idle, 0.2, true},
                    {b.attack, attack, 0.1, false},
                    {b.death, death, 0.14, false}};
        out.push_back(std::move(s));
    }
}

}  // namespace artgen
