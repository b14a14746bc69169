// The map's and the battle's screens of the real binary in the three languages, judged from
// where the driver says each thing is drawn: no label, figure or plate sits under a control,
// no text over text, no overlay over another; the ad banner stands clear and dims with dialogs.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/pictures.hpp"
#include "support/run_binary.hpp"
#include "support/screen_boxes.hpp"

using namespace dawn::test;

namespace {

// Tests whether drawn things collide on screen, working on box lists rather than on images. The
// first test feeds hand-made boxes to overlaps(), so the later ones can rely on an empty result
// meaning a clear screen. The map and battle tests go through expect_clear_screens, which plays a
// timed script once per language, dumps the boxes at chosen moments and checks each dump. The
// banner test adds screenshots, because dimming shows in pixels and not in positions.
const int kLanguages[] = {0, 1, 2};

// The leading comma makes this a fragment that continues a JSON object, so it can't stand first in
// one.
const char* const kPoints = ",\"giftpoint\":500";

ScreenBox box(const char* name, const char* kind, float x, float y, float w, float h, int layer,
              const char* group) {
    // Filled by position: the order here has to follow the order of ScreenBox's fields.
    return {name, kind, x, y, w, h, layer, group};
}

TEST(HudOverlap, TheCheckFindsWhatCoversWhatAndPassesWhatBelongsTogether) {
    // The shade on layer 5 covers the full 1920 x 1080, so a check that reported everything lying
    // under something else would fail here.
    const std::vector<ScreenBox> clear = {
        box("stats_button", "button", 1430, 945, 260, 90, 1, "stats_button"),
        box("stats_button_text", "label", 1514, 961, 92, 58, 1, "stats_button"),  // its own caption
        box("zone_box", "image", 510, 145, 860, 140, 1, "zone"),
        box("zone_text", "label", 600, 160, 600, 60, 1, "zone"),
        box("boss", "sprite", 600, 400, 200, 200, 0, "boss"),                // the world under a panel
        box("far_label", "world_label", 3000, 900, 80, 40, 0, "far_label"),  // off the screen
        box("shade", "image", 0, 0, 1920, 1080, 5, "panel"),
        box("meters_box", "image", 1372, 35, 520, 150, 1, "meters"),  // meets by a rim's pixel
    };
    EXPECT_EQ(joined(overlaps(clear)), "");

    struct Planted {
        const char* what;
        ScreenBox extra;
    };
    // Each extra box collides with one already in the clear list. The hint, for example, spans y
    // 200 to 240 while zone_text spans 160 to 220, so 20 pixels of their height coincide.
    const Planted planted[] = {
        {"a label under a control", box("plate", "label", 1500, 950, 100, 40, 2, "plate")},
        {"a boss figure under a control", box("boss_lv25", "sprite", 1600, 900, 200, 200, 0, "boss_lv25")},
        {"text over text", box("hint", "label", 650, 200, 300, 40, 2, "hint")},
        {"an overlay over another", box("card", "image", 1300, 100, 200, 100, 3, "card")},
        {"a control over a control", box("map_overview", "button", 1650, 960, 120, 60, 1, "map_overview")},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.what);
        // A fresh copy for each case keeps one planted box from causing the next case's finding.
        std::vector<ScreenBox> screen = clear;
        screen.push_back(p.extra);
        const std::vector<std::string> found = overlaps(screen);
        // Must stop here when nothing is found, since front() on an empty vector is undefined.
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found.front().find(p.extra.name), std::string::npos) << joined(found);
    }
}

// The map and the battle as a run meets them, with a dump of each screen.
struct Screen {
    // Also names the dump file, so two screens in one list need different names.
    const char* name;
    double at;
    const char* shows;  // a thing the screen must show, so the moment is the one meant
};

void expect_clear_screens(const std::vector<std::string>& moves, const std::vector<Screen>& screens) {
    for (int language : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(language));
        TempDir dir;
        std::vector<std::string> lines = {"3 click menu_classes", "3.1 click startbutton"};
        lines.insert(lines.end(), moves.begin(), moves.end());
        // The latest dump decides when to quit, whatever order the screens are listed in: with
        // dumps at 3.4, 6.3 and 10.5 the run ends at 10.6.
        double last = 0;
        for (const Screen& s : screens) {
            // Dumps are appended after all the moves, so times in the script don't ascend: a move
            // at 8.6 stands before the dump at 3.4.
            lines.push_back(std::to_string(s.at) + " boxes " + dir.file(std::string(s.name) + ".txt"));
            last = std::max(last, s.at);
        }
        lines.push_back(std::to_string(last + 0.1) + " quit");
        auto r = play_script(dir, save_in_language(language, kPoints), lines, {"--developer"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        for (const Screen& s : screens) {
            const std::vector<ScreenBox> boxes = read_boxes(dir.file(std::string(s.name) + ".txt"));
            // Without this an empty dump, or one of the wrong screen, would have no overlaps and
            // pass. A failure returns from this helper, skipping the remaining screens and
            // languages.
            ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const ScreenBox& b) { return b.name == s.shows; }))
                << s.name << " shows no " << s.shows;
            EXPECT_EQ(joined(overlaps(boxes)), "") << s.name;
        }
    }
}

TEST(HudOverlap, TheMapAndARandomBattleLeaveEveryLabelClearOfTheControls) {
    // The dump times are tied to the walk. 3.4 comes before the first move, 6.3 while the stick is
    // still held to one side, and 10.5 comes 1.9 after its release. In between, the stick
    // alternates between -0.4 and 0.4, so the character paces to and fro instead of walking on.
    // Changing a move means checking these times again.
    expect_clear_screens({"3.5 joystick 1 0", "6.7 joystick 0 -0.4", "7.2 joystick 0 0.4",
                          "7.7 joystick 0 -0.4", "8.2 joystick 0 0.4", "8.6 joystick 0 0"},
                         {{"map_start", 3.4, "hint_walk_tips_text"},
                          {"map_zone", 6.3, "enterenemyzoneUGUI"},
                          {"battle", 10.5, "battlecontent_UGUI[2]"}});
}

TEST(HudOverlap, TheBossOnTheMapAndItsFightLeaveEveryLabelClearOfTheControls) {
    // The two expected names differ only in case, and the comparison is exact, so the map's figure
    // can't stand in for the fight's.
    expect_clear_screens(
        {"3.4 call world_map_warp warp portal_lv25", "3.5 joystick -1 0", "4.5 joystick 0 0"},
        {{"map_boss", 3.6, "boss_lv25"}, {"boss_fight", 8.5, "boss_LV25"}});
}

// The banner's accent, drawn at full strength only where nothing lies over it.
constexpr unsigned char kBannerAccent[3] = {255, 200, 87};
// The 320 x 50 banner at 2.5 times its size, 800 x 125, starting at 560 so that its middle is 560
// + 400 = 960.
constexpr PixelRect kBannerStrip{560, 0, 800, 125};

TEST(HudOverlap, TheBannerKeepsItsPlaceAndDimsUnderEveryDialog) {
    for (int language : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(language));
        TempDir dir;
        // The screenshot and box dump at 4.5 describe the same moment. The first dialog is closed
        // at 5.2 before the second opens at 5.5, so each picture shows one dialog's dimming.
        auto r = play_script(dir, save_in_language(language, kPoints),
                             {"3 click menu_classes", "3.1 click startbutton",
                              "4.5 screenshot " + dir.file("map.png"), "4.5 boxes " + dir.file("map.txt"),
                              "4.6 click stats_button", "5.1 screenshot " + dir.file("stats.png"),
                              "5.1 boxes " + dir.file("stats.txt"), "5.2 click stats_close",
                              "5.5 click tips_button", "6 screenshot " + dir.file("tips.png"), "6.1 quit"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        const std::vector<ScreenBox> map = read_boxes(dir.file("map.txt"));
        auto strip = std::find_if(map.begin(), map.end(),
                                  [](const ScreenBox& b) { return b.name == "house_banner_strip"; });
        // The iterator is dereferenced below, which is undefined at end().
        ASSERT_NE(strip, map.end()) << "the banner is up on the map";
        // At the top, centred, a 320 x 50 banner at the screen's density.
        EXPECT_EQ(strip->y, 0);
        EXPECT_EQ(strip->x + strip->w / 2, 960);
        EXPECT_FLOAT_EQ(strip->w / strip->h, 320.0f / 50.0f);
        // Proves the accent can be found in this rectangle, so that the zero counts further down
        // mean dimming and not a wrong place or colour.
        EXPECT_GT(pixels_of_colour(dir.file("map.png"), kBannerStrip, kBannerAccent[0], kBannerAccent[1],
                                   kBannerAccent[2]),
                  500);

        const std::vector<ScreenBox> stats = read_boxes(dir.file("stats.txt"));
        auto shade = std::find_if(stats.begin(), stats.end(),
                                  [](const ScreenBox& b) { return b.name == "stats_panel_shade"; });
        auto banner = std::find_if(stats.begin(), stats.end(),
                                   [](const ScreenBox& b) { return b.name == "house_banner_strip"; });
        ASSERT_NE(shade, stats.end());
        ASSERT_NE(banner, stats.end());
        // Strictly less: sharing the shade's layer would fail too.
        EXPECT_LT(banner->layer, shade->layer) << "the dialog's shade lies over the banner";
        for (const char* shot : {"stats.png", "tips.png"})
            EXPECT_EQ(pixels_of_colour(dir.file(shot), kBannerStrip, kBannerAccent[0], kBannerAccent[1],
                                       kBannerAccent[2]),
                      0)
                << shot << ": the banner is dimmed";
    }
}

}  // namespace
