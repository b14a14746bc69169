// The six classes: head and torso drawn as grids, legs and the front arm posed by lines, the
// weapon a grid turned a quarter at a time. Battle figures face right (the enemy stands on
// the right); map characters face left, the way the map's movement expects before mirroring.
#include <cmath>

#include "sheets.hpp"

namespace artgen {

namespace {

// The upper grid fills columns 12 to 27 and rows 14 to 31. The rest of the frame is room for the
// legs below, and for the weapon, the swing and the stars around it.
constexpr int kFrame = 40;   // frame size, square
constexpr int kUpperX = 12;  // where the head-and-torso grid sits in the frame
constexpr int kUpperY = 14;

// A weapon grid points up; `grip` is the cell the hand holds.
struct Weapon {
    std::vector<std::string> rows;
    // Column and row, counted from 0 at the top left of the unturned grid. The spear's (1, 14) is
    // a cell of its shaft, and draw_weapon() keeps track of it through the turns.
    int grip_x, grip_y;
};

// All that tells one class from another. figure() poses the six with the same code, so an upper
// grid has to fit the fixed shoulder, hip and shield positions used there.
struct ClassArt {
    const char* name;
    std::vector<std::string> upper;  // 16 x 18: head rows 0-9, torso rows 10-17
    Palette palette;
    Weapon weapon;
    // Must be a letter of this class's palette; it should match the torso or fur so that the drawn
    // arm looks like part of the figure.
    char sleeve;          // material of the front arm
    // Lowers the grid and the hips but not the feet, so the legs come out shorter by this amount.
    int drop = 0;         // the whole figure sits this much lower (the goblin is short)
    bool shield = false;  // a round shield on the back arm
};

// Each letter is a palette material and a blank is an empty cell. The eye 'E' is to the right,
// since these grids face right. The 'ss' at the left of the last rows is the back hand; being part
// of the grid, it moves with the torso, unlike the front arm.
const std::vector<std::string> kSoldier = {
    "      kk        ", "     kkkk       ", "    mmmmmmm     ", "   mmmmmmmmm    ", "   mmgggggmm    ",
    "   hhssssssss   ", "   hhsssssEss   ", "   hhssssssss   ", "    hsssssss    ", "     ssssss     ",
    "    cccccccc    ", "   cmmmmmmmmc   ", "  ccmmmmmmmmc   ", "  ccmmmmmmmmc   ", "  cccmmmmmmc    ",
    "  ss llgllll    ", "  ss cccccc     ", "     cc  cc     ",
};

const std::vector<std::string> kAkuma = {
    "    h  h  h     ", "   hhhhhhhh     ", "  hhhhhhhhhh    ", "  hhhhhhhhhhh   ", "  hhhhssshhh    ",
    "  hhhssssssss   ", "  hhhsssssEss   ", "  hhhssssssss   ", "   hhsssssss    ", "    ddddddd     ",
    "   dddddddddd   ", " dddcccccccc    ", "dd  cccgcccccc  ", "d   cccgccccc   ", "  ccccgcccccc   ",
    "  ss lllllll    ", "  ss ccccccc    ", "     cc   cc    ",
};

const std::vector<std::string> kKnight = {
    "       kk       ", "     mmkkm      ", "    mmmmmmm     ", "   mmmmmmmmm    ", "   mmmmmmmmm    ",
    "   mmmmEEEEm    ", "   mmmmmmmmm    ", "   mmmmmmmmm    ", "    mmmmmmm     ", "     ggggg      ",
    "    mmmmmmmm    ", "   ammmmmmmma   ", "  aammmmmmmmma  ", "  aammmmmmmmma  ", "  aaammmmmmma   ",
    "  ss gllllll    ", "  ss mmmmmm     ", "     mm  mm     ",
};

const std::vector<std::string> kMace = {
    "                ", "     cccc       ", "    cccccc      ", "   cccccccc     ", "   ccssssscc    ",
    "  cccsssssss    ", "  cccssssEss    ", "  cccssssssc    ", "   ccsssssc     ", "   cccgggcc     ",
    "   cccccccccc   ", "  ccccgcccccc   ", "  cccggggcccc   ", "  ccccgccccc    ", "  ccccgccccc    ",
    "  ss lllllll    ", "  ss cccccccc   ", "    cccccccccc  ",
};

// The lowest rows use 'p', the letter draw_legs() paints with, so the body runs into the legs in
// one colour.
const std::vector<std::string> kWolf = {
    "   f    f       ", "   ff  ff       ", "   fffffff      ", "  fffffffff     ", "  ffffffEfff    ",
    "  fffffffffffff ", "  ffffffffffffN ", "  fffffffuuuu   ", "   ffffffuuu    ", "    ffffff      ",
    "   dddddddddd   ", "  fddddffffddd  ", "  fddffffffdd   ", "  fddffffffdd   ", "  ff dddddddd   ",
    "  ff llllllll   ", "     pppppppp   ", "     pp    pp   ",
};

// The three blank rows on top make the figure short: with a drop of 2 its head begins at frame row
// 14 + 2 + 3 = 19, against 14 for the soldier.
const std::vector<std::string> kGoblin = {
    "                ", "                ", "                ", "     cccc       ", "    cccccc      ",
    " ss sssssss     ", "  sssssssEsss   ", "   sssssssssss  ", "    ssssWWss    ", "     sssss      ",
    "    dddddddd    ", "   dddddddddd   ", "  sddllllddd    ", "  s dddddddd    ", "    dddddddd    ",
    "    dd    dd    ", "                ", "                ",
};

// The tip is in row 0, so that no turn points it up, one turn right and two turns down.
const Weapon kSpear{{" m ", "mmm", "mmm", "mmm", " m ", " k ", " w ", " w ", " w ", " w ", " w ", " w ",
                     " w ", " w ", " w ", " w ", " w ", " w "},
                    1,
                    14};
const Weapon kKatana{
    {" m", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "ggg", " d", " d", " d"}, 1, 12};
const Weapon kSword{
    {" m ", "mmm", "mmm", "mmm", "mmm", "mmm", "mmm", "mmm", "mmm", "ggggg", "  d ", "  d ", "  G "}, 2, 10};
const Weapon kMaceWeapon{{" m m ", "mmmmm", "mmGmm", "mmmmm", " mmm ", "  w  ", "  w  ", "  w  ", "  w  ",
                          "  w  ", "  w  ", "  g  "},
                         2,
                         9};
const Weapon kClaws{{"m m m", "m m m", "m m m", "mmmmm", " fff "}, 2, 4};
const Weapon kDagger{{" m", "mm", "mm", "mm", "mm", "ggg", " d", " d"}, 1, 6};

// Besides the letters in the grids, this must hold those that the drawing code paints by itself:
// 'p' and 'b' for legs and boots, 's' for the hand, 'g' in the shield, 'Z' for the swing and 'Y'
// for the stars.
Palette base_palette() {
    return {{'s', ramp(0xF2C29B)}, {'E', ramp(0x1E1A2E)}, {'l', ramp(0x6B4226)}, {'g', ramp(0xE8B33C)},
            {'G', ramp(0x5FD3F3)}, {'w', ramp(0x8A5A32)}, {'p', ramp(0x3D3F66)}, {'b', ramp(0x4A2E22)},
            {'m', ramp(0xB9C3D1)}, {'Z', ramp(0xFFF6C8)}, {'Y', ramp(0xFFE14A)}};
}

std::vector<ClassArt> classes() {
    std::vector<ClassArt> out;
    // The palette is reset to the base before each class; otherwise the colours of one would leak
    // into the next.
    Palette p = base_palette();
    p['k'] = ramp(0xD23A3A), p['h'] = ramp(0x6A3E24), p['c'] = ramp(0x3E6FB8);
    out.push_back({"soldier", kSoldier, p, kSpear, 'c'});
    p = base_palette();
    p['h'] = ramp(0x2A2238), p['d'] = ramp(0xD6303A), p['c'] = ramp(0x2F2A44), p['p'] = ramp(0x2A2638);
    out.push_back({"akuma", kAkuma, p, kKatana, 'c'});
    p = base_palette();
    // The letter 'a' has to be here because figure() paints the shield with it, and the base
    // palette has none.
    p['k'] = ramp(0xE04848), p['a'] = ramp(0x2E58A8), p['m'] = ramp(0xC7CFDB), p['p'] = ramp(0x8C96A8);
    p['b'] = ramp(0x6E7890), p['d'] = ramp(0x5A3A2A);
    out.push_back({"knight", kKnight, p, kSword, 'm', 0, true});
    p = base_palette();
    p['c'] = ramp(0xE9E3D0), p['p'] = ramp(0x9C8D6A), p['m'] = ramp(0x9AA2AE), p['G'] = ramp(0xE8463C);
    out.push_back({"mace", kMace, p, kMaceWeapon, 'c'});
    p = base_palette();
    p['f'] = ramp(0x8D8FA3), p['u'] = ramp(0xE6E2DA), p['N'] = ramp(0x1E1A2E), p['d'] = ramp(0x7A4A2A);
    p['p'] = ramp(0x4C3A2C);
    out.push_back({"wolf", kWolf, p, kClaws, 'f'});
    p = base_palette();
    // Changing 's' recolours the head, the sleeve and the hand at once, because figure() draws the
    // hand in 's' for every class.
    p['s'] = ramp(0x7DBE4A), p['c'] = ramp(0xA8432E), p['d'] = ramp(0x6B5A34), p['W'] = ramp(0xF4F0D8);
    p['E'] = ramp(0xF7D23C), p['p'] = ramp(0x5A4A2A);
    out.push_back({"goblin", kGoblin, p, kDagger, 's', 2});
    return out;
}

// Chooses both the joints in arm_points() and the weapon's turn in draw_weapon(), so a new value
// needs handling in both.
enum class Arm { rest, raised, forward, low };
enum class Legs { stand, stride_a, pass_a, stride_b, pass_b, kneel };

// Callers name just the members that differ from standing. Designated initialisers must follow the
// order of declaration, so moving a member here breaks those calls.
struct Pose {
    // The legs ignore this offset; leaning or sinking leaves the feet where they are.
    int dx = 0, dy = 0;  // the upper body's offset
    Legs legs = Legs::stand;
    Arm arm = Arm::rest;
    bool weapon = true;
    bool swoosh = false;
    // Below 0 means no stars. From 0 up, the number sets how far the ring has turned.
    int stars = -1;  // stun stars, turning with the frame
};

void draw_legs(Grid& g, Legs legs, int drop) {
    // The hips follow the drop while the feet stay at 37.5, so a greater drop shortens the leg.
    const float hip_y = 32.5f + float(drop);
    const float hips[2] = {17.5f, 21.5f};
    // Foot offsets (x, lift) for the back and the front leg.
    float fx[2] = {-1, 1}, lift[2] = {0, 0};
    switch (legs) {
        case Legs::stand: break;
        // The back foot goes to 17.5 - 4 = 13.5 and the front one to 21.5 + 4 = 25.5. In stride_b
        // the feet land at 21.5 and 17.5, so the legs cross.
        case Legs::stride_a: fx[0] = -4, fx[1] = 4; break;
        // A passing step brings the feet under the body and lifts one of them 2 pixels; pass_b
        // lifts the other.
        case Legs::pass_a: fx[0] = 0, fx[1] = 1, lift[0] = 2; break;
        case Legs::stride_b: fx[0] = 4, fx[1] = -4; break;
        case Legs::pass_b: fx[0] = 1, fx[1] = 0, lift[1] = 2; break;
        case Legs::kneel: break;
    }
    const char pants = 'p';
    for (int i = 0; i < 2; ++i) {
        float foot_x = hips[i] + fx[i];
        float foot_y = 37.5f - lift[i];
        if (legs == Legs::kneel) {
            // Back knee on the ground, front foot planted ahead.
            if (i == 0) {
                // This leg draws its own boot lying flat behind the knee and then skips the
                // upright boot at the end of the loop.
                g.line(hips[i], hip_y + 2, hips[i] - 1, 37.5f, 3, pants);
                g.rect(int(hips[i]) - 5, 37, 5, 2, 'b');
                continue;
            }
            foot_x = hips[i] + 3;
            // Thigh and shin are separate lines that meet at the knee, (25.5, 34.5), above a foot
            // at 24.5.
            g.line(hips[i], hip_y + 2, foot_x + 1, 34.5f, 3, pants);
            g.line(foot_x + 1, 34.5f, foot_x, foot_y, 3, pants);
        } else {
            // Stops a pixel short of the foot because the boot covers the end.
            g.line(hips[i], hip_y, foot_x, foot_y - 1, 3, pants);
        }
        // std::lround rounds halves away from zero. The standing back foot at 16.5 gives 17, so
        // its boot spans columns 16 to 18, and 37.5 gives rows 37 and 38.
        int bx = int(std::lround(foot_x)) - 1, by = int(std::lround(foot_y)) - 1;
        g.rect(bx, by, 3, 2, 'b');
        g.set(bx + 3, by + 1, 'b');  // the toe points forward
    }
}

// Hand position for an arm pose from the shoulder.
void arm_points(Arm arm, float sx, float sy, float& ex, float& ey, float& hx, float& hy) {
    // The first pair set is the elbow, the second the hand. Rows count downward, so the raised arm
    // subtracts. Each case sets all four values.
    switch (arm) {
        case Arm::rest: ex = sx + 1, ey = sy + 3, hx = sx + 2, hy = sy + 6; break;
        case Arm::raised: ex = sx + 1, ey = sy - 3, hx = sx + 1, hy = sy - 7; break;
        case Arm::forward: ex = sx + 3, ey = sy + 1, hx = sx + 7, hy = sy + 1; break;
        case Arm::low: ex = sx + 3, ey = sy + 3, hx = sx + 6, hy = sy + 5; break;
    }
}

void draw_weapon(Grid& g, const Weapon& w, Arm arm, int hx, int hy) {
    Grid wg = grid_of(w.rows);
    int gx = w.grip_x, gy = w.grip_y;
    // Rest and raised keep the weapon upright, forward lays it to the right and low points it
    // down.
    int turns = arm == Arm::forward ? 1 : arm == Arm::low ? 2 : 0;
    for (int t = 0; t < turns; ++t) {
        // A quarter turn clockwise moves the cell (x, y) to (h - 1 - y, x).
        int nx = wg.h() - 1 - gy, ny = gx;
        // The new grip is worked out before this line because it needs the height of the unturned
        // grid. For the spear, 18 high, (1, 14) becomes (3, 1); after a second turn, with height
        // 3, it is (1, 3).
        wg = wg.rotated_cw();
        gx = nx, gy = ny;
    }
    // Places the grid so that the grip cell falls exactly on the hand's cell.
    g.stamp(wg, hx - gx, hy - gy);
}

Grid figure(const ClassArt& art, const Pose& pose) {
    Grid g(kFrame, kFrame);
    const int ux = kUpperX + pose.dx, uy = kUpperY + pose.dy + art.drop;
    const Grid upper = grid_of(art.upper);
    // Legs go first so that the torso overlaps the hips. Kneeling lowers the hips by one more
    // pixel.
    draw_legs(g, pose.legs, art.drop + (pose.legs == Legs::kneel ? 1 : 0));
    g.stamp(upper, ux, uy);
    if (art.shield) {
        g.ellipse(float(ux) + 2.5f, float(uy) + 13.5f, 4.2f, 5.2f, 'a');
        g.ellipse(float(ux) + 2.5f, float(uy) + 13.5f, 1.6f, 2.2f, 'g');
    }
    // The shoulder is tied to the torso's offset. A figure at rest without drop has it at (24.5,
    // 25.5), and its hand 2 to the right and 6 down.
    const float sx = float(ux) + 12.5f, sy = float(uy) + 11.5f;
    float ex = 0, ey = 0, hx = 0, hy = 0;
    arm_points(pose.arm, sx, sy, ex, ey, hx, hy);
    // Drawn after the body and before the arm, so the weapon is in front of the torso and the hand
    // closes over the grip.
    if (pose.weapon) draw_weapon(g, art.weapon, pose.arm, int(hx), int(hy));
    g.line(sx, sy, ex, ey, 2.6f, art.sleeve);
    g.line(ex, ey, hx, hy, 2.4f, art.sleeve);
    g.ellipse(hx + 0.5f, hy + 0.5f, 1.5f, 1.5f, 's');
    if (pose.swoosh)
        for (float a = -1.1f; a <= 1.2f; a += 0.05f) {
            // A step of 0.05 radians at this radius moves about 0.6 of a pixel, which leaves no
            // holes in the arc. The second arc, one pixel inside, thickens it.
            float r = 12.5f;
            g.set(int(sx + 2 + std::cos(a) * r), int(sy + std::sin(a) * r), 'Z');
            g.set(int(sx + 2 + std::cos(a) * (r - 1)), int(sy + std::sin(a) * (r - 1)), 'Z');
        }
    if (pose.stars >= 0)
        for (int i = 0; i < 3; ++i) {
            // Three steps of 2.094 make a full turn, so the stars are evenly spaced. Each frame
            // adds 0.8 radians, and the flat ellipse, 6 by 1.5, makes them seem to circle the
            // head.
            float a = float(pose.stars) * 0.8f + float(i) * 2.094f;
            int cx = int(float(ux) + 7.5f + std::cos(a) * 6), cy = int(float(uy) - 1 + std::sin(a) * 1.5f);
            g.set(cx, cy, 'Y'), g.set(cx - 1, cy, 'Y'), g.set(cx + 1, cy, 'Y');
            g.set(cx, cy - 1, 'Y'), g.set(cx, cy + 1, 'Y');
        }
    return g;
}

// The figure lying on its back, feet toward the enemy.
Grid fallen(const ClassArt& art) {
    Pose p;
    // The standing figure is drawn empty-handed because the weapon is laid down separately below.
    p.weapon = false;
    Grid stand = figure(art, p);
    Grid turned = stand.rotated_cw().rotated_cw().rotated_cw();  // head to the left
    // After the shift of -8, a head that began in row 14 starts at column 6 and the soles from row
    // 38 reach column 30.
    Grid g(kFrame, kFrame);
    // A quarter turn back moves (x, y) to (y, 39 - x): the rows 14-39 of the standing figure
    // become columns, its columns 12-30 rows 27-9; laid on the ground and centred.
    g.stamp(turned, -8, 11);
    Grid w = grid_of(art.weapon.rows).rotated_cw();
    g.stamp(w, 24, 37);
    return g;
}

// Mirrors the letters before they are coloured, so any shading colour() adds is worked out on the
// mirrored shape.
Image frame_of(const ClassArt& art, const Grid& g, bool mirror = false) {
    return colour(mirror ? g.mirrored() : g, art.palette);
}

}  // namespace

// Appends three sheets for each class, in the order portrait, battle, map.
void class_sheets(std::vector<Sheet>& out) {
    for (const ClassArt& art : classes()) {
        // Battle figure.
        Sheet b;
        b.name = std::string("class_") + art.name + "_battle";
        b.group = "class";
        b.note = std::string("battle figure of the ") + art.name + ", faces right";
        std::vector<int> idle, attack, stun, death;
        idle.push_back(b.add(frame_of(art, figure(art, {}))));
        idle.push_back(b.add(frame_of(art, figure(art, {.dy = 1}))));
        // Repeats indices to give the order up, down, down, up from two drawn frames.
        idle.push_back(idle[1]);
        idle.push_back(idle[0]);
        attack.push_back(b.add(frame_of(art, figure(art, {.dx = -1, .arm = Arm::raised}))));
        attack.push_back(b.add(frame_of(
            art, figure(art, {.dx = 1, .legs = Legs::stride_a, .arm = Arm::forward, .swoosh = true}))));
        // The stride is kept from the strike, so only the arm and weapon move on between these two
        // frames.
        attack.push_back(
            b.add(frame_of(art, figure(art, {.dx = 1, .legs = Legs::stride_a, .arm = Arm::low}))));
        attack.push_back(idle[0]);
        // The body sways between -1 and -2 while the stars take four steps of their turn.
        for (int i = 0; i < 4; ++i)
            stun.push_back(b.add(frame_of(art, figure(art, {.dx = -1 - i % 2, .dy = 1, .stars = i}))));
        death.push_back(b.add(frame_of(art, figure(art, {.dx = -2, .dy = 1, .stars = 0}))));
        // The upper body sinks 4 pixels to meet the bent legs, and the weapon is gone from here
        // on.
        death.push_back(
            b.add(frame_of(art, figure(art, {.dx = -1, .dy = 4, .legs = Legs::kneel, .weapon = false}))));
        death.push_back(b.add(frame_of(art, fallen(art))));
        // The same death frames are offered under three names, so a player asking for any of them
        // finds the state.
        b.states = {{"idle", idle, 0.2, true},           {"2_Attack_Normal", attack, 0.1, false},
                    {"3_Debuff_Stun", stun, 0.1, false}, {"death", death, 0.2, false},
                    {"3_Death", death, 0.2, false},      {"4_Death", death, 0.2, false}};
        // Portrait: one still frame, so it serves as a plain sprite too (the class pages).
        Sheet portrait;
        portrait.name = std::string("class_") + art.name;
        portrait.group = "class";
        portrait.note =
            std::string("still of the ") + art.name + " for the class pages; one frame, usable as `sprite`";
        // Takes the first idle frame out of the battle sheet, so it has to run before that sheet
        // is moved into the list.
        portrait.states = {{"idle", {portrait.add(b.frames[0])}, 1.0, true}};
        out.push_back(std::move(portrait));
        out.push_back(std::move(b));

        // Map character.
        Sheet m;
        m.name = std::string("class_") + art.name + "_map";
        m.group = "class";
        m.note = std::string("map character of the ") + art.name + ", faces left; bool \"Run\" runs";
        std::vector<int> midle, run;
        midle.push_back(m.add(frame_of(art, figure(art, {}), true)));
        midle.push_back(m.add(frame_of(art, figure(art, {.dy = 1}), true)));
        const Legs cycle[4] = {Legs::stride_a, Legs::pass_a, Legs::stride_b, Legs::pass_b};
        // The odd steps are the passing ones, and there the body sinks by a pixel.
        for (int i = 0; i < 4; ++i)
            run.push_back(m.add(
                frame_of(art, figure(art, {.dx = 1, .dy = i % 2, .legs = cycle[i], .arm = Arm::low}), true)));
        // The extra last value names the bool that the note mentions.
        m.states = {{"idle", midle, 0.35, true}, {"Run", run, 0.1, true, "Run"}};
        out.push_back(std::move(m));
    }
}

}  // namespace artgen
