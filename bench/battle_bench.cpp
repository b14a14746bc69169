// The battle's logic: one frame of a running battle with six active skills, the log and the
// floating numbers showing; and a whole seeded battle from StartBattle to the run's result;
// both in the battle scene on the world map. Then whole software-rendered 1920 x 1080 frames of
// the same scene, drawn anew as a window's first frame or a screenshot is: the world map, and
// the battle view over its region's backdrop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/game.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/ui_builders.hpp"

namespace {

namespace fs = std::filesystem;
using dawn::game::game_manager;

// The disk for reading the assets; saves stay in memory, so the timing is the game's own.
class MemorySaves : public dawn::DiskFileSystem {
  public:
    bool write_atomic(const std::string& path, const std::string& content, std::string&) override {
        saved[path] = content;
        return true;
    }
    std::map<std::string, std::string> saved;
};

// A headless engine in the battle scene; the kept save record holds six active skills.
struct BattleBench {
    std::string dir;
    std::unique_ptr<dawn::Engine> engine;
    double first_frame_seconds = 0;

    explicit BattleBench(std::uint64_t seed) {
        dir = (fs::temp_directory_path() / ("dawn_battle_bench_" + std::to_string(::getpid()))).string();
        fs::create_directories(dir);
        dawn::Services s;
        s.data_dir = dir;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        s.files = std::make_unique<MemorySaves>();
        engine = std::make_unique<dawn::Engine>(std::move(s));
        engine->log().set_stderr(false);
        engine->log().set_memory(false);
        dawn::game::register_operations(engine->operations());
        engine->register_scene(0, "save", [](dawn::Engine& e) { dawn::game::build_catalogue_and_save(e); });
        engine->register_scene(1, "start", [](dawn::Engine&) {});
        engine->register_scene(dawn::game::kBattleScene, "battle", &dawn::game::build_battle_scene);
        engine->load_scene_now(0);
        // Overflowing blood, burn the boats, battle maniac, thorns, starburst, assassin's talent.
        dawn::game::player_savedata::instance->equit_skill = {9001, 9004, 9016, 9037, 9046, 9052};
        engine->random().seed(seed);
        engine->load_scene_now(dawn::game::kBattleScene);
        // The scene's first frame runs the starts and the first physics step, which pairs the
        // map's hundreds of new fixtures in Box2D's broad phase: a cost of the load, paid
        // before any battle can begin, so it is timed apart.
        const auto t0 = std::chrono::steady_clock::now();
        engine->frame(dawn::Time::kFixedStep);
        first_frame_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    ~BattleBench() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    game_manager& gm() { return *engine->find<game_manager>(); }
};

// The figures are the real battle scene's: a world map that failed to load (the small test
// map standing in) would make them look better than the game is.
bool on_world_map(benchmark::State& state, const BattleBench& b) {
    if (b.engine->find_object("world_map")) return true;
    state.SkipWithError("the world map is not in the battle scene");
    return false;
}

// A battle neither side can end, after four seconds: the log and the floating numbers are up.
void endless_battle(BattleBench& b) {
    b.gm().StartBattle(false);
    auto* pd = b.engine->find<dawn::game::player_data_>();
    auto* ed = b.engine->find<dawn::game::enemy_data_>();
    pd->playerMaxhp = pd->playerCurHp = 1e6f;
    ed->enemyMaxhp = ed->enemyCurHp = 1e10f;
    for (int i = 0; i < 240; ++i) b.engine->frame(1.0f / 60);
}

void BM_BattleFrameSixActiveSkills(benchmark::State& state) {
    BattleBench b(3);
    if (!on_world_map(state, b)) return;
    auto& gm = b.gm();
    // Neither side falls for millions of frames (overflowing blood adds 5 % of the HP).
    endless_battle(b);
    for (auto _ : state) b.engine->frame(1.0f / 60);
    int numbers = 0;
    for (dawn::GameObject* o : b.engine->objects()) numbers += o->name() == "floating_number";
    state.counters["log_lines"] = static_cast<double>(gm.battlecontentlist.size());
    state.counters["numbers_alive"] = numbers;
    state.counters["objects"] = static_cast<double>(b.engine->object_count());
    state.counters["bodies"] = static_cast<double>(b.engine->physics().body_count());
    state.counters["contacts"] = static_cast<double>(b.engine->physics().contact_count());
}
BENCHMARK(BM_BattleFrameSixActiveSkills)->Unit(benchmark::kMicrosecond);

void BM_WholeSeededBattleToTheResult(benchmark::State& state) {
    if (!on_world_map(state, BattleBench(11))) return;
    double game_seconds = 0, wall_seconds = 0, first_frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<BattleBench>(11);
        auto& gm = b->gm();
        gm.enemyLv = 1;
        const double start_game = b->engine->time().game_time;
        first_frames += b->first_frame_seconds;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        gm.StartBattle(false);
        // The battle, the victory and the count of experience; then the run's result.
        while (!gm.enemydead && !gm.playerDead) b->engine->frame(1.0f / 60);
        for (int i = 0; i < 300; ++i) b->engine->frame(1.0f / 60);
        gm.half_EndGameResult();
        while (!gm.End_ok_button->active_self()) b->engine->frame(1.0f / 60);
        wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game_seconds += b->engine->time().game_time - start_game;
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = game_seconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = game_seconds / wall_seconds;
    state.counters["scene_first_frame_us"] = first_frames * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeSeededBattleToTheResult)->Unit(benchmark::kMillisecond);

void software_frames(benchmark::State& state, bool battle) {
    std::string error;
    auto frontend = dawn::app::Frontend::create({.headless = true}, error);
    if (!frontend) {
        state.SkipWithError(error.c_str());
        return;
    }
    BattleBench b(3);
    if (!on_world_map(state, b)) return;
    if (battle)
        endless_battle(b);
    else
        for (int i = 0; i < 60; ++i) b.engine->frame(1.0f / 60);
    frontend->render(*b.engine);  // the sprites, copies and texts are made
    for (auto _ : state) {
        b.engine->frame(1.0f / 60);
        frontend->render(*b.engine);
    }
}

void BM_SoftwareFrameWorldMap(benchmark::State& state) { software_frames(state, false); }
BENCHMARK(BM_SoftwareFrameWorldMap)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameBattleView(benchmark::State& state) { software_frames(state, true); }
BENCHMARK(BM_SoftwareFrameBattleView)->Unit(benchmark::kMillisecond);

}  // namespace
