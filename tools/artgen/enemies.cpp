// One enemy family per level table, drawn from shapes. They face left (the player stands on
// the left). Strength reads in size (frames of 32, 40, 48 and 56 pixels by tier, drawn at one
// scale), in darker and hotter colours, and in horns, crowns and auras from level 125 up.
#include <cmath>
#include <functional>

#include "sheets.hpp"

namespace artgen {

namespace {

using Draw = std::function<void(Grid&, float bob, int phase)>;

// One row of the table that families() returns. enemy_sheets() reads it to name the sheet and to
// draw all its frames; the draw function gets a square grid of the given size.
struct Family {
    int level;
    const char* kind;
    // Coordinates in the draw function are plain pixels of this frame, so changing the size alone
    // does not scale the figure; it only changes the room around it.
    int size;
    Palette palette;
    Draw draw;
    // The glow's colours are fixed in enemy_frame() and take nothing from the palette. The
    // families from level 150 up set this.
    bool aura = false;  // a flickering ring of the 'A' material behind the figure
};

// Materials any family may use without listing them. The letters 'a' to 'e' are left out because
// each family gives them its own colours.
Palette common() {
    return {{'E', ramp(0x1E1A2E)}, {'W', ramp(0xF6F2E6)}, {'R', ramp(0xFF3B30)}, {'Y', ramp(0xFFE14A)},
            {'P', ramp(0xC66BFF)}, {'B', ramp(0x6BE4FF)}, {'m', ramp(0xB9C3D1)}, {'w', ramp(0x8A5A32)}};
}

Palette with(std::initializer_list<std::pair<const char, std::uint32_t>> colours) {
    Palette p = common();
    // A letter that is already in the common set is replaced, a new one is added. The lich brings
    // in 'g' this way.
    for (auto& [m, c] : colours) p[m] = ramp(c);
    return p;
}

// Two eyes looking left, at (x, y) and (x + gap, y).
void eyes(Grid& g, int x, int y, int gap, char m = 'E', int h = 2) {
    // Each eye is one column wide and h rows high. The callers place the pair left of the head's
    // centre, which makes the figure look left.
    g.rect(x, y, 1, h, m);
    g.rect(x + gap, y, 1, h, m);
}

// Rows go from the lowest level to the highest, and the sheets are appended in that order. The
// frame grows with the level: 32 up to 20, 40 up to 100, 48 up to 200 and 56 beyond.
std::vector<Family> families() {
    std::vector<Family> f;
    f.push_back({1, "slime", 32, with({{'a', 0x5CCB5F}, {'b', 0xA6F08A}}), [](Grid& g, float b, int) {
                     float squash = b * 0.8f;
                     // The body gets wider as it gets flatter, and its centre sinks by half the
                     // squash, so the base stays near row 31 instead of lifting off the ground.
                     g.ellipse(16, 24 + squash / 2, 9 + squash, 7 - squash, 'a');
                     g.ellipse(13, 21 + squash, 3, 2, 'b');
                     eyes(g, 11, 22 + int(squash), 5);
                 }});
    f.push_back({5, "mushroom", 32, with({{'a', 0xD8453A}, {'c', 0xEFE2C4}, {'d', 0xF7F3EA}}),
                 [](Grid& g, float b, int) {
                     int y = int(b);
                     // The top sinks by y and the height shrinks by y, so the foot of the stem
                     // stays put: 20 + 10 and 21 + 9 both end at 30.
                     g.rect(12, 20 + y, 8, 10 - y, 'c');
                     g.ellipse(16, 17 + b, 11, 7, 'a');
                     g.rect(5, 17 + y, 22, 2, 'a');
                     g.ellipse(11, 14 + b, 2, 1.5f, 'd');
                     g.ellipse(19, 13 + b, 2.5f, 1.5f, 'd');
                     g.ellipse(23, 17 + b, 1.5f, 1.2f, 'd');
                     eyes(g, 13, 23 + y, 4);
                 }});
    f.push_back({10, "bat", 32, with({{'a', 0x6D4C9E}, {'c', 0x4A3470}}), [](Grid& g, float b, int phase) {
                     // Odd phases lift the wing tips by 8 pixels against even ones. As the flap
                     // turns over with each frame and the bob does not, the four phases all look
                     // different.
                     float flap = phase % 2 ? -5 : 3;
                     float y = 15 + b;
                     // Both wings share the flap and are drawn before the body, which hides their
                     // roots.
                     g.triangle(14, y, 2, y + flap - 4, 6, y + 6, 'c');
                     g.triangle(18, y, 30, y + flap - 4, 26, y + 6, 'c');
                     g.ellipse(16, y + 2, 5, 5, 'a');
                     g.triangle(12, y - 2, 13, y - 7, 15, y - 3, 'a');
                     g.triangle(17, y - 3, 19, y - 7, 20, y - 2, 'a');
                     eyes(g, 13, int(y), 4, 'R', 1);
                     g.set(14, int(y) + 5, 'W'), g.set(17, int(y) + 5, 'W');
                 }});
    f.push_back({20, "snake", 32, with({{'a', 0x2FA39A}, {'c', 0xE3D27A}}), [](Grid& g, float b, int phase) {
                     g.ellipse(19, 26, 9, 4, 'a');
                     g.ellipse(19, 22, 6, 3, 'a');
                     // The bob works sideways here: neck and head reach one pixel further left
                     // while the coils lie still. The eyes and the tongue subtract the same amount
                     // to stay on the head.
                     g.line(17, 21, 12 - b, 12, 4, 'a');
                     g.ellipse(10 - b, 11, 4.5f, 3.2f, 'a');
                     g.line(18, 27, 26, 27, 2, 'c');
                     eyes(g, 8 - int(b), 10, 3, 'Y', 1);
                     // The tongue shows in every second frame.
                     if (phase % 2) g.line(6 - b, 13, 3 - b, 14, 1, 'R');
                 }});
    f.push_back({30, "skeleton", 40, with({{'a', 0xE8E2D0}, {'c', 0x8E8A80}}), [](Grid& g, float b, int) {
                     int y = int(b);
                     g.ellipse(19, 12 + b, 6, 5.5f, 'a');
                     g.rect(16, 16 + y, 6, 3, 'a');
                     eyes(g, 16, 11 + y, 5, 'R', 2);
                     g.rect(18, 19 + y, 2, 10, 'c');
                     // Ribs at rows 20, 23 and 26, drawn over the spine and moving with it.
                     for (int r = 0; r < 3; ++r) g.rect(14, 20 + y + 3 * r, 10, 1, 'a');
                     // The legs take no bob. Their tops at row 29 meet the spine, which ends at
                     // row 28 at rest and one lower when it sinks.
                     g.line(18, 29, 15, 37, 2, 'a');
                     g.line(20, 29, 23, 37, 2, 'a');
                     g.line(14, 21 + b, 9, 26 + b, 2, 'a');
                     g.line(9, 26 + b, 6, 10 + b, 2, 'm');
                     g.rect(4, 24 + y, 5, 1, 'w');
                     g.line(24, 21 + b, 27, 28 + b, 2, 'a');
                 }});
    f.push_back(
        {40, "orc", 40, with({{'a', 0x6E8F3A}, {'c', 0x6B4A2E}, {'d', 0x4E3A2A}}), [](Grid& g, float b, int) {
             // The trunk moves half as far as the head, which looks like breathing rather than a
             // jump.
             g.ellipse(21, 26 + b / 2, 10, 9, 'c');
             g.ellipse(18, 13 + b, 7, 6.5f, 'a');
             g.rect(14, 33, 4, 6, 'd');
             g.rect(23, 33, 4, 6, 'd');
             eyes(g, 14, 11 + int(b), 4, 'R', 1);
             g.rect(13, 17 + int(b), 1, 2, 'W');
             g.rect(18, 17 + int(b), 1, 2, 'W');
             g.line(12, 24 + b, 6, 26 + b, 3, 'a');
             // Shaft and head of the club share the arm's bob, so the weapon stays in the hand.
             g.line(6, 28 + b, 3, 8 + b, 3, 'w');
             g.ellipse(3.5f, 9 + b, 3, 4, 'w');
         }});
    f.push_back({80, "ghost", 40, with({{'a', 0xBFD8F0}, {'c', 0x8AA8D0}}), [](Grid& g, float b, int phase) {
                     // With no feet to keep on the ground, the whole figure floats, and by half as
                     // much again as the bob.
                     float y = 14 + b * 1.5f;
                     g.ellipse(20, y, 10, 10, 'a');
                     g.rect(10, int(y), 21, 12, 'a');
                     for (int i = 0; i < 4; ++i) {
                         // Four tatters of 5 pixels hang below the sheet and shift one pixel to
                         // the right on odd phases, so the hem ripples.
                         int x = 10 + i * 5 + (phase % 2);
                         g.triangle(float(x), y + 12, float(x) + 5, y + 12, float(x) + 2.5f, y + 17, 'c');
                     }
                     g.ellipse(15, y - 1, 2, 3, 'E');
                     g.ellipse(22, y - 1, 2, 3, 'E');
                     g.ellipse(18, y + 6, 2.5f, 1.5f, 'E');
                     g.line(10, y + 4, 4, y + 8, 3, 'a');
                 }});
    f.push_back({100, "golem", 40, with({{'a', 0x8C8A94}, {'c', 0x5E6B48}, {'d', 0x6A6874}}),
                 [](Grid& g, float b, int) {
                     int y = int(b);
                     // Body, head and arms move together as blocks while the legs stay fixed from
                     // row 31. The trunk ends at row 30 at rest, so sinking by one overlaps the
                     // legs and never leaves a gap.
                     g.rect(11, 16 + y, 18, 15, 'a');
                     g.rect(13, 7 + y, 12, 9, 'd');
                     g.rect(4, 17 + y, 7, 13, 'd');
                     g.rect(29, 17 + y, 6, 11, 'd');
                     g.rect(12, 31, 6, 8, 'd');
                     g.rect(22, 31, 6, 8, 'd');
                     g.rect(11, 16 + y, 10, 2, 'c');
                     g.rect(4, 17 + y, 4, 2, 'c');
                     g.rect(15, 10 + y, 2, 2, 'B');
                     g.rect(20, 10 + y, 2, 2, 'B');
                     g.rect(18, 22 + y, 4, 4, 'B');
                 }});
    f.push_back({125, "wyvern", 48, with({{'a', 0xC8402E}, {'c', 0x8E2A24}, {'d', 0xF0B04A}}),
                 [](Grid& g, float b, int phase) {
                     // The wing tip is at row 6 plus this: 8 on even phases and 0, the top edge of
                     // the frame, on odd ones.
                     float flap = phase % 2 ? -6 : 2;
                     g.triangle(24, 20 + b, 44, 6 + flap, 38, 28 + b, 'c');
                     g.ellipse(26, 30 + b, 10, 7, 'a');
                     g.line(34, 33 + b, 45, 40, 4, 'a');
                     // This thick line is the neck; its far end must stay close to the head's
                     // centre in the next line.
                     g.line(19, 26 + b, 11, 14 + b, 5, 'a');
                     g.ellipse(9, 13 + b, 6, 4, 'a');
                     g.triangle(10, 9 + b, 14, 3 + b, 15, 10 + b, 'd');
                     g.ellipse(27, 33 + b, 6, 3, 'd');
                     g.rect(20, 36, 3, 8, 'c');
                     g.rect(29, 36, 3, 8, 'c');
                     eyes(g, 7, 12 + int(b), 3, 'Y', 1);
                     g.line(3, 15 + b, 7, 15 + b, 1, 'W');
                 }});
    f.push_back({150, "lich", 48, with({{'a', 0x4B2E78}, {'c', 0x2E1E4E}, {'d', 0xE6DFC8}, {'g', 0xE8B33C}}),
                 [](Grid& g, float b, int phase) {
                     float y = b * 1.5f;
                     // The robe's hem is fixed at row 46 and only its top moves, so the robe
                     // stretches instead of lifting.
                     g.triangle(24, 14 + y, 12, 46, 36, 46, 'a');
                     g.ellipse(24, 13 + y, 6, 6, 'd');
                     g.triangle(17, 10 + y, 24, 2 + y, 31, 10 + y, 'c');
                     // The cast turns the 1.5 pixel movement into 1, since rectangles take whole
                     // pixels.
                     g.rect(18, 7 + int(y), 13, 2, 'g');
                     for (int i = 0; i < 3; ++i)
                         g.triangle(19.f + 4 * i, 7 + y, 21.f + 4 * i, 2 + y, 23.f + 4 * i, 7 + y, 'g');
                     eyes(g, 21, 12 + int(y), 4, 'P', 2);
                     g.line(12, 8, 12, 44, 2, 'w');
                     // The orb bounces by phase and not by bob, because the staff beneath it
                     // stands still.
                     g.ellipse(12, 7 + (phase % 2), 3.5f, 3.5f, 'P');
                     g.line(22, 24 + y, 13, 26, 3, 'c');
                 },
                 true});
    f.push_back({175, "minotaur", 48,
                 with({{'a', 0x7A4A2E}, {'c', 0x4E2E1E}, {'d', 0xEDE3C8}, {'e', 0x5A3A2A}}),
                 [](Grid& g, float b, int) {
                     g.ellipse(26, 28 + b / 2, 12, 11, 'a');
                     g.ellipse(19, 15 + b, 8, 7, 'c');
                     g.triangle(13, 11 + b, 5, 3 + b, 11, 13 + b, 'd');
                     g.triangle(23, 10 + b, 29, 1 + b, 26, 12 + b, 'd');
                     g.ellipse(13, 19 + b, 4, 3, 'e');
                     g.rect(11, 19 + int(b), 2, 1, 'Y');
                     eyes(g, 15, 13 + int(b), 5, 'R', 1);
                     g.rect(18, 37, 6, 9, 'c');
                     g.rect(29, 37, 6, 9, 'c');
                     // The hand rises and falls a pixel along the fixed axe shaft at column 8.
                     g.line(15, 27 + b, 8, 30 + b, 4, 'a');
                     g.line(8, 40, 8, 8, 2, 'w');
                     // The two blades mirror each other around the shaft, reaching 7 pixels to
                     // either side.
                     g.triangle(8, 10, 1, 6, 1, 20, 'm');
                     g.triangle(8, 10, 15, 6, 15, 20, 'm');
                 },
                 true});
    f.push_back({200, "demon knight", 48, with({{'a', 0x2E2A3A}, {'c', 0x4A4458}, {'d', 0xA8242A}}),
                 [](Grid& g, float b, int phase) {
                     int y = int(b);
                     g.rect(17, 19 + y, 16, 16, 'a');
                     g.ellipse(24, 13 + b, 7, 7, 'c');
                     g.triangle(19, 9 + b, 14, 1 + b, 22, 8 + b, 'd');
                     g.triangle(29, 8 + b, 33, 0 + b, 30, 10 + b, 'd');
                     g.rect(19, 12 + y, 6, 2, 'R');
                     g.rect(16, 18 + y, 18, 3, 'c');
                     g.rect(18, 35, 5, 11, 'a');
                     g.rect(27, 35, 5, 11, 'a');
                     // Comes after the body and legs, so the cape lies over the right-hand edge of
                     // both.
                     g.triangle(33, 20 + b, 44, 44, 30, 44, 'd');
                     g.line(17, 24 + b, 10, 27 + b, 4, 'a');
                     // The blade is a row shorter on odd phases, which makes it flicker. It does
                     // not follow the bob; the arm does.
                     g.line(9, 30, 9, 4 + (phase % 2), 3, 'R');
                     g.rect(5, 29, 9, 2, 'c');
                 },
                 true});
    f.push_back({600, "elder dragon", 56,
                 with({{'a', 0x2F7A4A}, {'c', 0x1E4E32}, {'d', 0xF2C94A}, {'e', 0xE8E2B0}}),
                 [](Grid& g, float b, int phase) {
                     float flap = phase % 2 ? -6 : 2;
                     // Two triangles with the same flap make one wing, the lighter one in front.
                     // They must keep using the same value to beat together.
                     g.triangle(30, 22 + b, 54, 4 + flap, 46, 34 + b, 'c');
                     g.triangle(34, 24 + b, 52, 14 + flap, 50, 36 + b, 'a');
                     g.ellipse(32, 36 + b, 14, 10, 'a');
                     g.ellipse(33, 40 + b, 9, 5, 'e');
                     g.line(22, 32 + b, 13, 16 + b, 7, 'a');
                     g.ellipse(10, 14 + b, 8, 5.5f, 'a');
                     g.triangle(12, 10 + b, 16, 0 + b, 18, 11 + b, 'd');
                     g.triangle(8, 10 + b, 7, 1 + b, 12, 9 + b, 'd');
                     g.line(2, 18 + b, 9, 18 + b, 1, 'W');
                     eyes(g, 7, 12 + int(b), 4, 'Y', 2);
                     g.rect(24, 44, 5, 10, 'c');
                     g.rect(37, 44, 5, 10, 'c');
                     g.line(44, 42 + b, 55, 50, 4, 'a');
                 },
                 true});
    f.push_back({700, "void eye", 56, with({{'a', 0x3A1E5A}, {'c', 0x22123A}, {'d', 0xF4EEF8}}),
                 [](Grid& g, float b, int phase) {
                     float y = b * 2;
                     for (int i = 0; i < 5; ++i) {
                         // Rows count downward, so angles from 1.0 to about 2.1 radians fan the
                         // tentacles out below the eye. Odd phases turn them all by 0.08.
                         float a = 1.0f + float(i) * 0.28f + (phase % 2) * 0.08f;
                         g.line(28, 28 + y, 28 + std::cos(a) * 24, 28 + y + std::sin(a) * 26, 3, 'c');
                     }
                     for (int i = 0; i < 4; ++i) {
                         // Negative angles point upward. These run from -2.6 to -0.95, giving a
                         // fan of stalks over the top of the eye.
                         float a = -2.6f + float(i) * 0.55f;
                         g.line(28, 24 + y, 28 + std::cos(a) * 22, 24 + y + std::sin(a) * 20, 2, 'a');
                         // Repeats the end point of the stalk above, so that each tip sits on its
                         // own stalk; change both together.
                         g.ellipse(28 + std::cos(a) * 22, 24 + y + std::sin(a) * 20, 2.5f, 2.5f, 'P');
                     }
                     g.ellipse(28, 26 + y, 14, 13, 'a');
                     // White, iris and pupil each lie further left than the one behind, at 25, 23
                     // and 22 against the ball's 28. That is what turns the gaze toward the
                     // player.
                     g.ellipse(25, 26 + y, 9, 8, 'd');
                     g.ellipse(23, 26 + y, 5, 5, 'R');
                     g.ellipse(22, 26 + y, 2, 3, 'E');
                 },
                 true});
    f.push_back({800, "titan", 56, with({{'a', 0x6A7890}, {'c', 0x3E4A60}, {'d', 0xD8B050}}),
                 [](Grid& g, float b, int) {
                     int y = int(b);
                     g.rect(17, 18 + y, 24, 20, 'a');
                     // The head ends where the trunk begins, at row 18, and both take the same
                     // whole-pixel bob, so they never part.
                     g.rect(22, 6 + y, 14, 12, 'c');
                     g.rect(20, 4 + y, 18, 3, 'd');
                     g.triangle(20, 4 + b, 22, 0 + b, 25, 4 + b, 'd');
                     g.triangle(27, 4 + b, 29, 0 + b, 31, 4 + b, 'd');
                     g.triangle(33, 4 + b, 36, 0 + b, 38, 4 + b, 'd');
                     g.rect(24, 10 + y, 4, 2, 'B');
                     g.rect(31, 10 + y, 4, 2, 'B');
                     g.rect(8, 18 + y, 9, 20, 'c');
                     g.rect(41, 18 + y, 8, 18, 'c');
                     g.rect(19, 38, 8, 16, 'c');
                     g.rect(31, 38, 8, 16, 'c');
                     g.rect(17, 27 + y, 24, 3, 'd');
                     g.ellipse(29, 23 + b, 3, 3, 'B');
                     // Drawn last so that it lies in front of the arm and the leg. It stays still
                     // while the body moves.
                     g.rect(3, 30, 16, 6, 'm');
                 },
                 true});
    f.push_back({900, "archdemon", 56,
                 with({{'a', 0x9E1E2A}, {'c', 0x5A0E1E}, {'d', 0x1E1A2E}, {'e', 0xF2A03A}}),
                 [](Grid& g, float b, int phase) {
                     float flap = phase % 2 ? -5 : 2;
                     // The wings are painted first, behind the body, and beat together.
                     g.triangle(28, 22 + b, 2, 4 + flap, 10, 34 + b, 'c');
                     g.triangle(30, 22 + b, 55, 4 + flap, 48, 34 + b, 'c');
                     g.ellipse(29, 32 + b, 11, 12, 'a');
                     g.ellipse(28, 15 + b, 7, 7, 'a');
                     g.triangle(23, 11 + b, 14, 1 + b, 25, 7 + b, 'd');
                     g.triangle(33, 11 + b, 42, 1 + b, 31, 7 + b, 'd');
                     eyes(g, 24, 14 + int(b), 5, 'Y', 2);
                     g.rect(24, 19 + int(b), 7, 1, 'e');
                     g.rect(21, 42, 6, 12, 'c');
                     g.rect(32, 42, 6, 12, 'c');
                     g.ellipse(29, 32 + b, 4, 4, 'e');
                     g.line(19, 30 + b, 10, 36 + b, 4, 'a');
                     // Bob and phase combine here: the row is 37, 37, 38 and 36 over the four
                     // phases. The inner glow in the next line repeats the sum to stay centred.
                     g.ellipse(9, 37 + b - (phase % 2), 4, 4, 'e');
                     g.ellipse(9, 37 + b - (phase % 2), 2, 2, 'Y');
                 },
                 true});
    return f;
}

}  // namespace

// The figure of one phase: the family's shapes, the aura of the strong ones behind them.
Image enemy_frame(const Palette& palette, int size, const std::function<void(Grid&, float, int)>& draw,
                  bool aura, int phase) {
    // Over phases 0 to 3 the bob is 0, 1, 1, 0, so the last frame leads back into the first
    // without a jump. Shapes that use phase % 2 change twice as often.
    const float bob = phase == 1 || phase == 2 ? 1.0f : 0.0f;
    Grid g(size, size);
    draw(g, bob, phase);
    Image figure = colour(g, palette);
    // White flash frames are made through this path, so that no coloured glow surrounds them.
    if (!aura) return figure;
    Image out(size, size);
    // A glow two pixels deep around the figure, brighter at its edge, with sparks that move.
    auto distance = [&](int x, int y) {
        // Looks for the nearest pixel of the figure, trying distance 1 before 2. Steps count along
        // rows and columns, so a diagonal neighbour is at distance 2. The result is 0 if there is
        // none within reach.
        for (int d = 1; d <= 2; ++d)
            for (int dy = -d; dy <= d; ++dy)
                for (int dx = -d; dx <= d; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    // The bounds are tested before at() is called, so that no pixel outside the
                    // image is read.
                    if (std::abs(dx) + std::abs(dy) <= d && sx >= 0 && sy >= 0 && sx < size && sy < size &&
                        figure.at(sx, sy).a)
                        return d;
                }
        return 0;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The glow goes only where the figure is fully clear. It also ends at the frame's
            // edge, so a shape that touches the border has no glow beyond it.
            if (figure.at(x, y).a) continue;
            int d = distance(x, y);
            if (!d) continue;
            // Picks about one pixel in 23 from position and phase alone, so the same input gives
            // the same picture. Pixel (2, 3) gives 14 + 9 = 23 and sparks in phase 0; in phase 1
            // it gives 28 and does not.
            bool spark = (x * 7 + y * 3 + phase * 5) % 23 == 0;
            out.set(x, y, spark ? hex(0xFFF4B0, 230) : d == 1 ? hex(0xFFB040, 150) : hex(0xFF7A30, 60));
        }
    out.draw(figure, 0, 0);
    return out;
}

// Appends one sheet per family. Frames are stored once and the states refer to them by index, so
// hit and death can share pictures with idle.
void enemy_sheets(std::vector<Sheet>& out) {
    for (const Family& f : families()) {
        Sheet s;
        s.name = "enemy_lv" + std::to_string(f.level);
        s.group = "enemy";
        s.note =
            std::string("the ") + f.kind + ", table enemies_LV" + std::to_string(f.level) + ", faces left";
        std::vector<int> idle;
        for (int phase = 0; phase < 4; ++phase)
            idle.push_back(s.add(enemy_frame(f.palette, f.size, f.draw, f.aura, phase)));
        // Hit: a white flash, then a shake back.
        Palette flash;
        // Covers every letter of the family's palette, so no part of the figure keeps its colour
        // in the flash.
        for (auto& [m, r] : f.palette) flash[m] = {hex(0xFFFFFF), hex(0xFFFFFF), hex(0xE8E8F0)};
        int white = s.add(enemy_frame(flash, f.size, f.draw, false, 0));
        // The pose is that of phase 0. It is drawn again rather than taken from idle because the
        // shift works on the grid, before colouring, and this frame carries no aura.
        Grid shaken(f.size, f.size);
        f.draw(shaken, 0, 0);
        // Two pixels to the right is away from the player, as if knocked back.
        int back = s.add(colour(shaken.shifted(2, 0), f.palette));
        // Death opens with the same two frames as a hit; only what follows differs.
        std::vector<int> death = {white, back};
        // Fades the first idle frame, aura included, and ends at alpha 0, so nothing is left to
        // see when the state is over.
        for (float a : {0.66f, 0.33f, 0.0f}) death.push_back(s.add(s.frames[size_t(idle[0])].faded(a)));
        // The hit state closes on the first idle frame, which lets idle take over without a jump.
        s.states = {{"idle", idle, 0.18, true},
                    {"enemy_idle", idle, 0.18, true},
                    {"hit", {white, back, idle[0]}, 0.08, false},
                    {"death", death, 0.12, false}};
        out.push_back(std::move(s));
    }
}

}  // namespace artgen
