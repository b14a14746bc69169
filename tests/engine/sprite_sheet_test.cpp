// Sprite sheets: reading their JSON, and which frame an object shows as its Animator plays.
#include "engine/sprite_sheet.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/widgets.hpp"

namespace dawn {
namespace {

// Frames are numbered from 0, row by row, four to a row. The states differ on purpose: idle loops
// without a param, Run loops and is tied to the bool "Run", and the attack plays once.
const char* kSheet = R"({"image": "hero.png", "frame_width": 8, "frame_height": 8, "columns": 4,
  "frames": 10, "default": "idle",
  "states": {"idle": {"frames": [0, 1], "frame_time": 0.5, "loop": true},
             "Run": {"frames": [2, 3, 4], "frame_time": 0.1, "loop": true, "param": "Run"},
             "2_Attack_Normal": {"frames": [5, 6, 7], "frame_time": 0.1, "loop": false}}})";

SpriteSheet sheet() {
    std::string error;
    auto s = parse_sprite_sheet(kSheet, error);
    // ASSERT macros need a function returning void, so a failed parse is reported here and an
    // empty sheet goes back to the caller.
    EXPECT_TRUE(s) << error;
    return s ? *s : SpriteSheet{};
}

TEST(SpriteSheet, ReadsFramesStatesAndFrameRectangles) {
    SpriteSheet s = sheet();
    EXPECT_EQ(s.default_state, "idle");
    ASSERT_TRUE(s.state("Run"));
    EXPECT_EQ(s.state("Run")->param, "Run");
    EXPECT_FALSE(s.state("2_Attack_Normal")->loop);
    // Three frames of 0.1 seconds each.
    EXPECT_FLOAT_EQ(s.state("2_Attack_Normal")->seconds(), 0.3f);
    Rect r = s.frame_rect(5);  // second row, second column
    // Frame 5 with 4 columns: 5 % 4 = 1 and 5 / 4 = 1, each times the frame size of 8.
    EXPECT_EQ(r.x, 8);
    EXPECT_EQ(r.y, 8);
    EXPECT_EQ(r.w, 8);
}

TEST(SpriteSheet, WithoutADefaultTheFirstListedStateShows) {
    std::string error;
    auto s = parse_sprite_sheet(
        R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 2, "frames": 2,
        "states": {"walk": {"frames": [1]}, "attack": {"frames": [0]}}})",
        error);
    ASSERT_TRUE(s) << error;
    // "attack" would come first in alphabetical order, so this also shows that the parser keeps
    // the order of the file.
    EXPECT_EQ(s->default_state, "walk");
}

TEST(SpriteSheet, BadDataNamesTheField) {
    // Apart from the first, each text is a small sheet with one field missing or wrong, and names
    // is a piece of text the error must contain. Frame 2 fails because a sheet of 2 frames ends at
    // index 1.
    struct Case {
        const char* json;
        const char* names;
    } cases[] = {
        {"[1]", "JSON object"},
        {R"({"frame_width": 8, "frame_height": 8, "columns": 1, "frames": 1, "states": {"a": {"frames": [0]}}})",
         "image"},
        {R"({"image": "a.png", "frame_width": 0, "frame_height": 8, "columns": 1, "frames": 1, "states": {"a": {"frames": [0]}}})",
         "frame_width"},
        {R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 1, "frames": 2, "states": {"a": {"frames": [0, 2]}}})",
         "frame 2"},
        {R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 1, "frames": 1, "states": {"a": {"frames": []}}})",
         "frames"},
        {R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 1, "frames": 1, "states": {"a": {"frames": [0], "frame_time": 0}}})",
         "frame_time"},
        {R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 1, "frames": 1, "default": "b", "states": {"a": {"frames": [0]}}})",
         "default"},
        {R"({"image": "a.png", "frame_width": 8, "frame_height": 8, "columns": 1, "frames": 1, "slice": 4, "states": {"a": {"frames": [0]}}})",
         "slice"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(parse_sprite_sheet(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.names), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SpriteSheet, FramesLoopOrHoldTheLast) {
    SpriteSheet s = sheet();
    const SheetState& idle = *s.state("idle");
    const SheetState& attack = *s.state("2_Attack_Normal");
    // Idle has two frames of 0.5, a cycle of 1 second: 0.5 gives frame 1 and 1.0 wraps to frame 0.
    // At 1e12 the count of steps is far beyond a 32-bit int. The attack at 0.25 is in its third
    // step, frame 7, and still holds it at 9 seconds. A negative time shows the first frame.
    struct Case {
        const SheetState* state;
        double t;
        int frame;
    } cases[] = {{&idle, 0, 0},  {&idle, 0.49, 0},   {&idle, 0.5, 1},    {&idle, 1.0, 0}, {&idle, 1e12, 0},
                 {&idle, -1, 0}, {&attack, 0.05, 5}, {&attack, 0.25, 7}, {&attack, 9, 7}};
    for (const Case& c : cases) EXPECT_EQ(c.state->frame_at(c.t), c.frame) << c.t;
}

// The frame follows the Animator of the object: a true bool state wins, then the state it
// plays, then the sheet's default at the game clock.
TEST(SpriteSheet, AnimatorSelectsTheFrame) {
    Engine engine;
    GameObject& o = engine.create("figure");
    Animator& anim = o.add<Animator>();
    anim.states = {{"idle", 0.5f, true, "", ""},
                   {"2_Attack_Normal", 0.3f, false, "", "idle"},
                   {"hurt", 0.2f, false, "", ""}};
    anim.default_state = "idle";
    engine.frame(0.0f);
    SpriteSheet s = sheet();

    // 0.6 / 0.5 puts the clock in idle's second step, frame 1.
    EXPECT_EQ(sheet_frame(s, nullptr, 0.6), 1);  // no animator: the default state at the clock
    anim.play("2_Attack_Normal");
    engine.frame(0.15f);
    // The clock argument is 0, so frame 6 can only come from the animator's own 0.15 seconds: step
    // 1 of 5, 6, 7.
    EXPECT_EQ(sheet_frame(s, &anim, 0), 6);
    anim.set_bool("Run", true);
    // Run's step 1 is frame 3. The attack was played for half of its 0.3 seconds, and the bool
    // still takes precedence over it.
    EXPECT_EQ(sheet_frame(s, &anim, 0.15), 3);
    anim.set_bool("Run", false);
    anim.play("hurt");  // a state the sheet lacks shows the default
    // Idle again, by the clock: 0.7 / 0.5 is step 1, frame 1.
    EXPECT_EQ(sheet_frame(s, &anim, 0.7), 1);
}

TEST(SpriteSheet, LibraryReadsOnceAndLogsAMissingSheetOnce) {
    Engine engine;
    engine.log().set_stderr(false);
    SheetLibrary library;
    const FileSystem& files = *engine.services().files;
    EXPECT_FALSE(library.get("/no/such/dir", "ghost", files, engine.log()));
    // The failure has to be remembered too, or this second request would log a second line.
    EXPECT_FALSE(library.get("/no/such/dir", "ghost", files, engine.log()));
    int reports = 0;
    // The comparison adds 1 for each line that mentions the sheet and 0 for the others.
    for (const auto& e : engine.log().entries()) reports += e.line.find("ghost") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace dawn
