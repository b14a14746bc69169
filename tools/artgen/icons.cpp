// The skill icons: one per family of the skill catalogue (17 passive families of five tiers,
// 25 active families of three), a glyph of what the family does on a badge. Passive badges are
// rounded squares in the colour of the figure they raise, with a corner mark for how (a share,
// a flat amount, a growth per level); active badges are crests of a darker ground.
#include <array>

#include "sheets.hpp"

namespace artgen {

namespace {

using Rows = std::vector<std::string>;

// Glyphs of 12 x 12 cells: 'g' the glyph's material, 'a' its accent, 'W' a flat highlight.
const Rows kBook = {"            ", "  gggg gggg ", " gWWWW WWWWg", " gWaaW WaaWg",
                    " gWWWW WWWWg", " gWaaW WaaWg", " gWWWW WWWWg", " gWaaW WaaWg",
                    " gWWWW WWWWg", " gggggggggg ", "    gg gg   ", "            "};
const Rows kChest = {"            ", "   aaaaaa   ", "  agggggga  ", " aggggggggga",
                     " aaaaaWaaaaa", " agggaWaggga", " agggaaaggga", " aggggggggga",
                     " aggggggggga", " aaaaaaaaaaa", "            ", "            "};
const Rows kHeart = {"            ", "  ggg  ggg  ", " gWggggggggg", " gWgggggggggg",
                     " gggggggggg ", " gggggggggg ", "  gggggggg  ", "   gggggg   ",
                     "    gggg    ", "     gg     ", "            ", "            "};
// The blade ends in the top right, where badge() lays the corner mark over it. With a growth mark,
// the tip cells in columns 10 and 11 of the first row land on columns 12 and 13 of badge row 2 and
// are covered by the bar of the arrow.
const Rows kSword = {"          WW", "         WgW", "        WgW ", "       WgW  ",
                     "      WgW   ", "     WgW    ", " a  WgW     ", "  aagW      ",
                     "   aa       ", "  a aa      ", " g   a      ", "gg          "};
// Shared by the DEF figure and two active families. The letters carry no colour of their own, so
// each user tints it differently, but a change of shape here shows in all of them.
const Rows kShield = {"            ", " gggggggggg ", " gWWWaaWWWg ", " gWWWaaWWWg ",
                      " gaaaaaaaag ", " gaaaaaaaag ", " gWWWaaWWWg ", "  gWWaaWWg  ",
                      "  gWWaaWWg  ", "   gWaaWg   ", "    gaag    ", "     gg     "};
const Rows kBoot = {"            ", "   gggg     ", "   gggg     ", "   gggg  W  ",
                    "   gggg WW  ", "   gggg WW  ", "   ggggg    ", "  gggggggg  ",
                    " gggggggggg ", " aaaaaaaaaa ", "            ", "            "};
const Rows kClover = {"            ", "    gg gg   ", "   gggWggg  ",  "   ggggggg  ",
                      " gg ggggg gg", "gggWggagggWg", "ggggggagggggg", " gg ggaggg g",
                      "   gggagg   ", "   ggga     ", "      a     ",  "     a      "};
const Rows kCoin = {"            ", "   aaaaaa   ", "  agggggga  ", " aggWWWWgga ",
                    " aggWggggga ", " agggWWgggga", " agggggWgga ", " aggWWWWgga ",
                    "  agggggga  ", "   aaaaaa   ", "            ", "            "};
const Rows kStar = {"     gg     ", "     gg     ", "    gWgg    ", "gggggWggggg ",
                    " gggggggggg ", "  gggggggg  ", "   gggggg   ", "  gggggggg  ",
                    "  ggg  ggg  ", " gg      gg ", "            ", "            "};
const Rows kFeather = {"         ggg", "       gggWg", "      ggWgg ", "     ggWggg ",
                       "    ggWggg  ", "   ggWggg   ", "   gWggg    ", "  gWggg     ",
                       "  Wgg       ", " aa         ", "aa          ", "            "};
// Used twice: in place of the heart for the flat HP passive, in the heart's colours, and as the
// first active icon in a red of its own.
const Rows kDrop = {"     gg     ", "     gg     ", "    gggg    ", "    gggg    ",
                    "   gWgggg   ", "  gWgggggg  ", "  gWgggggg  ", "  gggggggg  ",
                    "  gggggggg  ", "   gggggg   ", "    gggg    ", "            "};
const Rows kFist = {"            ", "  gg gg gg  ", " gggggggggg ", " gWgWgWgggg ",
                    " gggggggggg ", " ggggggggggg", " gggggggg gg", " gggggggggg ",
                    "  gggggggg  ", "   aaaaaa   ", "   aaaaaa   ", "            "};
const Rows kBolt = {"       ggg  ", "      ggg   ", "     ggg    ", "    gWg     ",
                    "   gWggggg  ", "  gggggggg  ", "     gggg   ", "    ggg     ",
                    "   ggg      ", "  gg        ", " g          ", "            "};
const Rows kAnkh = {"    gggg    ", "   gg  gg   ", "   g    g   ", "   gg  gg   ",
                    "    gggg    ", " gggggggggg ", " gggggggggg ", "     gg     ",
                    "     gg     ", "     gg     ", "     gg     ", "     gg     "};
// The crack is drawn with 'K', a fourth letter that badge() maps to one fixed dark colour, so it
// stays dark whatever glyph colour and accent are passed.
const Rows kCracked = {"            ", "  ggg  ggg  ", " gWggg gggg ", " gWgggKggggg",
                       " ggggKggggg ", " gggggKgggg ", "  ggggKggg  ", "   ggKggg   ",
                       "    gKgg    ", "     gg     ", "            ", "            "};
const Rows kSwords = {"W          W", "gW        Wg", " gW      Wg ", "  gW    Wg  ",
                      "   gW  Wg   ", "    gWWg    ", "    gWWg    ", "   aaggaa   ",
                      "  a  aa  a  ", " g  a  a  g ", "gg        gg", "            "};
const Rows kChevron = {"            ", " gg    gg   ",  "  gg    gg  ", "   gg    gg ",
                       "    gg    gg", "     gW    gW", "    gg    gg", "   gg    gg ",
                       "  gg    gg  ", " gg    gg   ",  "            ", "            "};
const Rows kHalo = {"   aaaaaa   ", "  a      a  ", "   aaaaaa   ", "            ",
                    "    gggg    ", "   gWgggg   ", "   gggggg   ", "    gggg    ",
                    "  gggggggg  ", " gggggggggg ", " gggggggggg ", "            "};
const Rows kRock = {"            ", "            ", "     gggg   ", "    gWgggg  ",
                    "   gWgggggg ", "  gWggggggg ", "  ggggggggga", " ggggggggaaa",
                    " gggggggaaaa", "gggggggaaaaa", "aaaaaaaaaaaa", "            "};
const Rows kThorns = {"     g      ", "  g  g  g   ", "   g g g    ", "    ggg     ",
                      "gggggWggggg ", "    ggg     ", "   g g g    ", "  g  g  g   ",
                      "     g      ", "            ", "            ", "            "};
const Rows kCounter = {"            ", "   gggggg   ", "  gg    gg  ", " gg      gg ",
                       " g        g ", " g      gggg", " g       gg ", " gg       g ",
                       "  gg        ", "   gggg     ", "            ", "            "};
// The core is 'W', which badge() fixes at white, so the glyph colour reaches the rays and the
// corners of the core but not its middle.
const Rows kBurst = {"     gg     ", " g   gg   g ", "  g  gg  g  ", "   gWWWWg   ",
                     "   WWWWWW   ", "ggggWWWWgggg", "ggggWWWWgggg", "   WWWWWW   ",
                     "   gWWWWg   ", "  g  gg  g  ", " g   gg   g ", "     gg     "};
const Rows kTally = {"            ", " g  g  g  g ", " g  g  g  g ", " g  g  g  g ",
                     "aaaaaaaaaaaa", " g  g  g  g ", " g  g  g  g ", " g  g  g  g ",
                     " g  g  g  g ", "            ", "            ", "            "};
const Rows kDagger = {"            ", "        gg  ", "       gWg  ", "      gWg   ",
                      "     gWg    ", "    gWg     ", "  a gg      ", "   aa       ",
                      "  aaa       ", " g  a       ", "g           ", "            "};
const Rows kWing = {"            ", "gg          ", "gWgg        ", "gWWggg      ",
                    " gWWggggg   ", " ggWWggggggg", "  ggWWgggggg", "   ggggggg  ",
                    "    ggggg   ", "     ggg    ", "            ", "            "};
const Rows kClaws = {"            ", "  g   g   g ", "  g   g   g ", "  gg  gg  gg",
                     "   g   g   g", "   gg  gg  g", "    g   g  g", "    gg  gg  ",
                     "     g   g  ", "     g   g  ", "            ", "            "};
const Rows kScales = {"     gg     ", "aaaaaggaaaaa", " g   gg   g ", " g   gg   g ",
                      "ggg  gg  ggg", "WWW  gg  WWW", "     gg     ", "     gg     ",
                      "    gggg    ", "  gggggggg  ", "            ", "            "};
const Rows kDice = {"            ", " gggggggggg ", " gWggggggWg ", " gggggggggg ",
                    " gggggggggg ", " ggggWWgggg ", " ggggWWgggg ", " gggggggggg ",
                    " gWggggggWg ", " gggggggggg ", "            ", "            "};
const Rows kCrown = {"            ", " a   a    a ", " g  ggg   g ", " gg gag  gg ",
                     " ggggggggg g", " gggggggggg ", " gWgaWgaWgg ", " gggggggggg ",
                     " aaaaaaaaaa ", "            ", "            ", "            "};
const Rows kMoon = {"            ", "    gggg    ", "   ggg      ", "  ggg       ",
                    "  gg    a   ", "  gg   aWa  ", "  gg    a   ", "  ggg       ",
                    "   ggg      ", "    gggg    ", "            ", "            "};

// What a passive family raises: the figure's glyph and badge colour.
struct Figure {
    // Points at one of the constants above and owns nothing. icon_sheets() also compares this
    // address to tell which figure it holds, so a copy of the rows under another name would not
    // match.
    const Rows* glyph;
    // Filled by position: the badge behind, then 'g', then 'a'. All three have the same type, so
    // swapped values still compile and only show in the picture.
    std::uint32_t ground, glyph_colour, accent;
};
const Figure kExp{&kBook, 0x7A4AB8, 0xF4ECD8, 0x8A5A3A};
const Figure kPoints{&kChest, 0x2A8A8A, 0xE8B33C, 0x8A5A2A};
const Figure kHp{&kHeart, 0xB8383E, 0xFF6A6A, 0xFFFFFF};
const Figure kAtk{&kSword, 0xC8682A, 0xE0E8F0, 0xE8B33C};
const Figure kDef{&kShield, 0x3A5A98, 0x9AA8C0, 0xE8C070};
const Figure kSpd{&kBoot, 0x3A9A5A, 0x9A6A3A, 0xE8E2F4};
const Figure kLuck{&kClover, 0xC8A02A, 0x5AD05A, 0x3A7A2A};

// The passive icons each carry one of the last three; none is for active families without a mark
// and for the card back.
enum class Mark { none, share, flat, growth };

// The corner mark: a share (%) in the top right, a flat amount (+) or a growth per level (up arrow).
void mark(Grid& g, Mark m) {
    // Four cells wide from column 11, so it ends in column 14, the last column the badge covers.
    // The other two marks are three wide and start at 12 to end there too.
    if (m == Mark::share) g.stamp({"M  M", "  M ", " M  ", "M  M"}, 11, 1);
    if (m == Mark::flat) g.stamp({" M ", "MMM", " M "}, 12, 1);
    if (m == Mark::growth) g.stamp({" M ", "MMM", " M ", " M "}, 12, 1);
}

// Builds one 16 x 16 icon from up to three layers, each coloured from its own grid and drawn over
// the last: ground, glyph, corner mark. Separate grids let a glyph cell lie over a ground cell
// without replacing its letter before the ground is coloured.
Image badge(bool passive, std::uint32_t ground, const Rows& glyph, std::uint32_t glyph_colour,
            std::uint32_t accent, Mark m) {
    Grid back(16, 16);
    if (passive) {
        // Covers cells 1 to 14 both ways and leaves a border of one empty cell around the badge.
        back.rect(1, 1, 14, 14, 'b');
        // Removing the four corner cells, such as (1, 1) and (14, 1), is what rounds the square.
        for (int c : {1, 14})
            for (int r : {1, 14}) back.clear(c, r);
    } else {
        // A crest: a square with its corners cut deep, a rim of gold.
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) {
                // Distances to the nearest side, 0 on the outermost column or row. They are the
                // same from left and right and from top and bottom, so one test shapes all four
                // corners.
                int dx = std::min(x - 1, 14 - x), dy = std::min(y - 1, 14 - y);
                // Cells with a sum under 3 stay empty, six at each corner. (2, 2) gives 1 + 1 = 2
                // and is cut; (3, 2) gives 2 + 1 = 3 and is rim on the slant; (4, 1) gives 3 + 0
                // and is rim on the straight side; (3, 3) gives 4 with neither distance 0 and is
                // ground.
                if (dx + dy >= 3) back.set(x, y, dx + dy == 3 || dx == 0 || dy == 0 ? 'R' : 'b');
            }
    }
    Image img = colour(back, {{'b', ramp(ground)}, {'R', ramp(0xE8C070)}});
    Grid front(16, 16);
    // The offset of 2 centres a 12-cell glyph: columns 0 to 11 become 2 to 13, with two cells left
    // on either side.
    front.stamp(glyph, 2, 2);
    Image sign = colour(
        front,
        {{'g', ramp(glyph_colour)}, {'a', ramp(accent)}, {'W', ramp(0xFFFFFF)}, {'K', ramp(0x2A1020)}});
    img.draw(sign, 0, 0);
    // Drawn last so that the mark stays readable where it overlaps the glyph, which also reaches
    // into columns 11 to 13.
    if (m != Mark::none) {
        Grid corner(16, 16);
        mark(corner, m);
        img.draw(colour(corner, {{'M', ramp(0xFFF2A0)}}), 0, 0);
    }
    return img;
}

// One row of the active table. It has the fields of Figure plus the mark, which is stored here
// because active families follow no figure-by-mark pattern that a loop could produce.
struct Active {
    const Rows* glyph;
    std::uint32_t ground, glyph_colour, accent;
    Mark mark;
};

}  // namespace

// Appends one sheet to out. Each state holds a single frame, and its number comes from the
// position in the lists below, so inserting or reordering a family renames every state after it.
void icon_sheets(std::vector<Sheet>& out) {
    Sheet s;
    // Also the key of the sheet in index.json, where a second sheet of the same name would replace
    // this entry.
    s.name = "skill_icons";
    s.group = "ui";
    // Copied into index.json and into a table row of the README, so it has to stay on one line.
    // The ranges are typed by hand and must follow the lists below.
    s.note =
        "one icon per skill family: states \"passive_0\" to \"passive_16\", \"active_0\" to "
        "\"active_24\", \"none\", and \"card_back\" (a gacha card face down)";
    // The passive families in catalogue order: experience, skill points, then the five figures
    // by a share, by a flat amount and by their growth per level.
    std::vector<std::pair<Figure, Mark>> passive = {{kExp, Mark::share}, {kPoints, Mark::share}};
    // This order sets the place within each block of five. With two families ahead, flat ATK is 2
    // + 5 + 1 = passive_8 and LUCK by growth is 2 + 10 + 4 = passive_16.
    const std::array<Figure, 5> figures = {kHp, kAtk, kDef, kSpd, kLuck};
    // The mark is the outer loop, so all five figures of one mark come before the next mark. The
    // inner loop copies each figure, so the glyph swaps below do not carry over into the next
    // round.
    for (Mark m : {Mark::share, Mark::flat, Mark::growth})
        for (Figure f : figures) {
            // The swaps keep apart icons that would otherwise differ only in their small corner
            // mark. Here just the glyph changes and the heart's colours remain.
            if (m == Mark::flat && f.glyph == &kHeart) f.glyph = &kDrop;
            // The ground is kept so the badge still reads as the same figure, while the coin
            // brings its own two colours. The right side is built before f is overwritten, so
            // f.ground is still the old value.
            if (m == Mark::flat && f.glyph == &kClover) f = {&kCoin, f.ground, 0xE8B33C, 0x8A5A2A};
            if (m == Mark::growth && f.glyph == &kClover) f = {&kStar, f.ground, 0xFFE14A, 0xFFFFFF};
            if (m == Mark::growth && f.glyph == &kBoot) f = {&kFeather, f.ground, 0xE8F4FF, 0x9AB8D8};
            passive.push_back({f, m});
        }
    for (size_t i = 0; i < passive.size(); ++i) {
        const auto& [f, m] = passive[i];
        // The frame index is taken from add() rather than assumed to equal i.
        int frame = s.add(badge(true, f.ground, *f.glyph, f.glyph_colour, f.accent, m));
        s.states.push_back({"passive_" + std::to_string(i), {frame}, 1.0, true});
    }
    // Grounds shared by several active families; a few rows below give a literal colour instead.
    const std::uint32_t blood = 0x6A1A2A, steel = 0x2A3458, night = 0x3A2458, ember = 0x6A3A1A;
    // The size is fixed at 25 and the loop below counts to the same number. With fewer rows the
    // rest would be zeroed and their null glyph dereferenced; with more the array would not
    // compile.
    const Active active[25] = {
        {&kDrop, blood, 0xE83A4A, 0xFFFFFF, Mark::none},       // surging lifeblood
        {&kFist, blood, 0xE89A6A, 0x8A5A3A, Mark::none},       // no retreat
        {&kBolt, ember, 0xFFE14A, 0xFFFFFF, Mark::none},       // full of vigor
        {&kAnkh, night, 0xFFD23A, 0xFFFFFF, Mark::none},       // rebirth
        {&kCracked, blood, 0xD83A4A, 0xFFFFFF, Mark::none},    // wounded fury
        {&kSwords, ember, 0xE0E8F0, 0xE8B33C, Mark::none},     // warmonger
        {&kChevron, ember, 0xFFB43A, 0xFFFFFF, Mark::none},    // first strike
        {&kSword, ember, 0xE0E8F0, 0xE8B33C, Mark::growth},    // warrior's growth
        {&kFist, ember, 0xF0C090, 0x8A5A3A, Mark::share},      // fighting prodigy
        {&kHalo, night, 0xE8E2F4, 0xFFE14A, Mark::none},       // grace of the weak
        {&kRock, steel, 0x9A9AA8, 0x6A6A78, Mark::none},       // rock solid
        {&kShield, steel, 0x9AA8C0, 0xE8C070, Mark::growth},   // shieldbearer's growth
        {&kThorns, 0x2A4A2A, 0x7AD05A, 0xFFFFFF, Mark::none},  // thorns
        {&kShield, steel, 0xC8D0E0, 0x3A8AD8, Mark::share},    // protection
        {&kCounter, steel, 0x6AC8FF, 0xFFFFFF, Mark::none},    // retaliation
        {&kBurst, night, 0xFFE14A, 0xFFFFFF, Mark::none},      // starburst
        {&kTally, ember, 0xF4ECD8, 0xE83A4A, Mark::none},      // surplus strike
        {&kDagger, night, 0xC8D0E0, 0xB8383E, Mark::none},     // killer instinct
        {&kBoot, 0x1A4A3A, 0x9A6A3A, 0xE8E2F4, Mark::growth},  // nimble growth
        {&kWing, 0x1A4A3A, 0xE8F4FF, 0xFFFFFF, Mark::none},    // extra grace
        {&kClaws, blood, 0xE8E2F4, 0xFFFFFF, Mark::none},      // deep wounds
        {&kScales, night, 0xE8C070, 0xE8E2F4, Mark::none},     // weighing the odds
        {&kDice, night, 0xF4ECD8, 0xFFFFFF, Mark::none},       // lucky streak
        {&kCrown, night, 0xFFD23A, 0xE83A4A, Mark::growth},    // conqueror's growth
        {&kMoon, 0x1A1430, 0xC8C0E8, 0xFF5A8A, Mark::none},    // shadow's favor
    };
    for (int i = 0; i < 25; ++i) {
        const Active& a = active[i];
        int frame = s.add(badge(false, a.ground, *a.glyph, a.glyph_colour, a.accent, a.mark));
        s.states.push_back({"active_" + std::to_string(i), {frame}, 1.0, true});
    }
    // An image with nothing drawn on it, for a slot without a skill. It has the size of the badges
    // because main.cpp measures a whole sheet by its first frame.
    s.states.push_back({"none", {s.add(Image(16, 16))}, 1.0, true});
    // The back of a gacha card, face down while its symbols shuffle.
    s.states.push_back(
        {"card_back", {s.add(badge(false, 0x3A2458, kStar, 0xE8C070, 0xFFFFFF, Mark::none))}, 1.0, true});
    // Has to name a state pushed above. An object whose animator plays no state of this sheet then
    // shows a face-down card instead of some skill's icon.
    s.default_state = "card_back";
    out.push_back(std::move(s));
}

}  // namespace artgen
