// Closing the window as the window's loop sees it (made-up SDL events, no display needed):
// during a run it asks first, since leaving loses the run; anywhere else, or a second close
// while it asks, quits.
#include <gtest/gtest.h>

#include <memory>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_engine.hpp"
#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

// The event is zeroed first, so fields other than the type and the window event are 0.
SDL_Event window_close() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    return e;
}

// A game at a given scene, with its save in a temporary directory. The directory is declared first
// and so destroyed last, after the engine that was given its path.
struct Game {
    test::TempDir dir;
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<Engine> engine;
    explicit Game(int scene) {
        std::string error;
        frontend = Frontend::create({.headless = true}, error);
        EXPECT_TRUE(frontend) << error;
        // The save is written before the engine is built on that directory, so it is already there
        // for whatever reads it.
        test::write_file(dir.file("Dawnrpg.json"), "{\"language\":1,\"languagechosen\":1}");
        engine = test::game_engine(dir.path);
        engine->load_scene_now(game::kStartScene);
        // Other scenes are entered by way of the start scene; asking for the start scene itself
        // doesn't load it twice.
        if (scene != game::kStartScene) engine->load_scene_now(scene);
        engine->frame(1.0f / 60);
    }
    // False both for an object that doesn't exist and for one that is hidden itself or through a
    // parent.
    bool shown(const char* name) {
        GameObject* o = engine->find_object(name);
        return o && o->active_in_hierarchy();
    }
};

TEST(WindowClose, DuringARunAsksAndTellsWhatIsLost) {
    Game g(game::kBattleScene);
    // handle_event returns true to keep the loop running and false to end it.
    EXPECT_TRUE(g.frontend->handle_event(*g.engine, window_close())) << "the game goes on while it asks";
    ASSERT_TRUE(g.shown("leave_panel"));
    g.engine->frame(1.0f / 60);
    EXPECT_NE(g.engine->find_object("leave_question")->get<Label>()->text().find("will be lost"),
              std::string::npos);
    ASSERT_TRUE(g.engine->find_object("leave_no")->get<Button>()->tap());
    g.engine->frame(1.0f);
    EXPECT_FALSE(g.shown("leave_panel")) << "Keep playing closes the question";
    EXPECT_FALSE(g.engine->quit_requested());

    // After the refusal the count starts afresh: this close asks again, and just the next one,
    // with the question still open, quits.
    EXPECT_TRUE(g.frontend->handle_event(*g.engine, window_close()));
    EXPECT_FALSE(g.frontend->handle_event(*g.engine, window_close())) << "a second close quits";
    // The close reported quitting through its return value; the button does it through the
    // engine's quit_requested, so both routes are checked.
    ASSERT_TRUE(g.engine->find_object("leave_yes")->get<Button>()->tap());
    EXPECT_TRUE(g.engine->quit_requested()) << "Quit ends the game";
}

TEST(WindowClose, OutsideARunQuitsAtOnce) {
    Game g(game::kStartScene);
    EXPECT_FALSE(g.frontend->handle_event(*g.engine, window_close()));
    EXPECT_FALSE(g.shown("quit_panel")) << "the window's own close asks nothing outside a run";
}

}  // namespace
}  // namespace dawn::app
