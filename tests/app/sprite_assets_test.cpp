// The shipped sprite sheets: every sheet reads, its PNG holds its frames, and the figures offer
// the states the battle, the map and the effects play.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/sprite_sheet.hpp"
#include "support/run_binary.hpp"

namespace dawn {
namespace {

// The macro is a string literal set by the build, so the leading std::string makes each + join
// strings. The trailing slash lets callers append a bare file name.
const std::string kSprites = std::string(DAWNRPG_ASSETS_DIR) + "/sprites/";

// A sheet that can't be parsed is recorded as a non-fatal failure with its name and the parser's
// error, and an empty optional comes back. The caller must test the result before using it; the
// loops below skip such a sheet and go on, so one run reports every bad one.
std::optional<SpriteSheet> load(const std::string& name) {
    std::string error;
    auto sheet = parse_sprite_sheet(test::read_file(kSprites + name + ".json"), error);
    EXPECT_TRUE(sheet) << name << ": " << error;
    return sheet;
}

// Opaque pixels of one frame.
int opaque(SDL_Surface* s, const SpriteSheet& sheet, int frame) {
    Rect r = sheet.frame_rect(frame);
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            Uint8 cr, cg, cb, ca;
            // The pitch is in bytes, so the row offset is added to a byte pointer before the cast;
            // indexing by x then steps in whole pixels.
            SDL_GetRGBA(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x],
                        s->format, &cr, &cg, &cb, &ca);
            n += ca > 0;
        }
    return n;
}

TEST(SpriteAssets, EverySheetInTheIndexReadsAndItsImageHoldsItsFrames) {
    auto index = nlohmann::json::parse(test::read_file(kSprites + "index.json"));
    // An empty or cut-down index would let the loop below pass with little or nothing checked.
    ASSERT_GE(index.size(), 50u);
    for (const auto& [name, entry] : index.items()) {
        auto sheet = load(name);
        if (!sheet) continue;
        SDL_Surface* loaded = IMG_Load((kSprites + sheet->image).c_str());
        ASSERT_TRUE(loaded) << name << ": " << IMG_GetError();
        // Whatever format the PNG decodes to, this makes a separate 32-bit copy that opaque() can
        // read. The decoded surface can therefore be freed at once, and the copy is freed at the
        // end of the turn.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // Division rounded up, so a partly filled last row counts: 10 frames in 4 columns give (10
        // + 3) / 4 = 3 rows. The image must match this grid exactly, with no spare pixels around
        // it.
        const int rows = (sheet->frame_count + sheet->columns - 1) / sheet->columns;
        EXPECT_EQ(s->w, sheet->columns * sheet->frame_width) << name;
        EXPECT_EQ(s->h, rows * sheet->frame_height) << name;
        // What shows by default is drawn, not an empty frame (the transition rests clear).
        if (name != "fx_transition") {
            EXPECT_GT(opaque(s, *sheet, sheet->state(sheet->default_state)->frames[0]), 20) << name;
        }
        // The index repeats how long states last; each figure must agree with the sheet's own to
        // within a millisecond.
        for (const auto& [state, seconds] : entry["seconds"].items())
            EXPECT_NEAR(sheet->state(state)->seconds(), seconds.get<double>(), 1e-3) << name << " " << state;
        SDL_FreeSurface(s);
    }
}

TEST(SpriteAssets, FiguresOfferTheStatesTheGamePlays) {
    struct Need {
        std::string sheet;
        std::vector<std::string> states;
    };
    // The needs are gathered first and checked in one loop, so a missing state is reported with
    // its sheet and the rest are still looked at.
    std::vector<Need> needs;
    for (const char* c : {"soldier", "akuma", "knight", "mace", "wolf", "goblin"}) {
        needs.push_back(
            {std::string("class_") + c + "_battle", {"idle", "2_Attack_Normal", "3_Debuff_Stun", "death"}});
        needs.push_back({std::string("class_") + c + "_map", {"idle", "Run"}});
    }
    for (int lv : {1, 5, 10, 20, 30, 40, 80, 100, 125, 150, 175, 200, 600, 700, 800, 900})
        needs.push_back({"enemy_lv" + std::to_string(lv), {"idle", "enemy_idle"}});
    // State names differ between bosses, so each row carries its own. The row for 25 asks
    // boss_lv25 for enemy_idle, AttackState and 3_Death.
    struct Boss {
        int level;
        const char *attack, *death;
    } bosses[] = {{25, "AttackState", "3_Death"},      {40, "AttackState", "3_Death"},
                  {50, "2_Attack_Normal", "4_Death"},  {150, "AttackState", "3_Death"},
                  {180, "AttackState", "3_Death"},     {200, "2_Attack_Normal", "4_Death"},
                  {499, "2_Attack_Normal", "4_Death"}, {999, "AttackState", "3_Death"}};
    for (const Boss& b : bosses)
        needs.push_back({"boss_lv" + std::to_string(b.level), {"enemy_idle", b.attack, b.death}});
    needs.push_back({"fx_transition", {"idle", "transition_active"}});
    needs.push_back({"ui_button", {"normal", "pressed", "disabled"}});
    for (const Need& n : needs) {
        auto sheet = load(n.sheet);
        if (!sheet) continue;
        for (const std::string& s : n.states) EXPECT_TRUE(sheet->state(s)) << n.sheet << " lacks " << s;
    }
    // The map's movement drives running through the bool, not a played state.
    EXPECT_EQ(load("class_wolf_map")->state("Run")->param, "Run");
    // Attacks and deaths play once and hold; idles loop.
    EXPECT_FALSE(load("boss_lv999")->state("3_Death")->loop);
    EXPECT_FALSE(load("class_knight_battle")->state("2_Attack_Normal")->loop);
    EXPECT_TRUE(load("enemy_lv1")->state("enemy_idle")->loop);
}

TEST(SpriteAssets, StrongerEnemiesAreDrawnBigger) {
    int previous = 0;
    for (int lv : {1, 5, 10, 20, 30, 40, 80, 100, 125, 150, 175, 200, 600, 700, 800, 900}) {
        auto sheet = load("enemy_lv" + std::to_string(lv));
        ASSERT_TRUE(sheet);
        // Neighbouring levels may share a width, but none may be narrower than the one before. The
        // levels must stay in rising order for this to mean anything.
        EXPECT_GE(sheet->frame_width, previous) << lv;
        previous = sheet->frame_width;
    }
    // Equal widths throughout would pass the loop, so the last enemy must be strictly wider than
    // the first. previous now holds the width for level 900, which the level 25 boss must exceed
    // as well.
    EXPECT_GT(previous, load("enemy_lv1")->frame_width);
    EXPECT_GT(load("boss_lv25")->frame_width, previous);
}

}  // namespace
}  // namespace dawn
