#include "app/driver.hpp"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "app/assets_dir.hpp"
#include "app/data_dir.hpp"
#include "app/frontend.hpp"
#include "app/host.hpp"
#include "app/script.hpp"
#include "app/script_file.hpp"
#include "app/script_runner.hpp"
#include "app/sdl_url_opener.hpp"
#include "app/touch_screen.hpp"
#include "engine/engine.hpp"
#include "engine/house_ads.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"
#include "game/ads/own_house_ad.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::app {

namespace {

constexpr const char* kLockFileName = "dawnrpg.lock";  // in the data directory, beside the save

// Hands the pages a scene load freed (the last scene's objects, the map's parse) back to the
// system: glibc keeps freed memory of every thread's arena until asked, so a window would hold
// the high-water mark of every scene it ever showed.
void release_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The per-user data directory; none, with `error` set, when there is no home to put it in.
std::optional<std::string> default_data_dir(std::string& error) {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__EMSCRIPTEN__)
    // By the XDG rules ourselves: SDL takes a relative XDG_DATA_HOME as it stands and, with no
    // HOME, gives nothing, and the save would land in the working directory.
    return xdg_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account_home().c_str(), error);
#else
    char* pref = SDL_GetPrefPath("dawnrpg", "dawnrpg");
    if (!pref) {
        error = std::string("no per-user data directory (") + SDL_GetError() + "): give --data-dir DIR";
        return std::nullopt;
    }
    std::string dir = pref;
    SDL_free(pref);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
#endif
}

// The data directory: `asked` (--data-dir) or the per-user one, created when missing. False
// with `error` set when there is none or it cannot be made.
bool prepare_data_dir(const std::string& asked, std::string& dir, std::string& error) {
    if (asked.empty()) {
        auto found = default_data_dir(error);
        if (!found) return false;
        dir = *found;
    } else {
        dir = asked;
    }
    std::string why;
    if (make_directories(dir, why)) return true;
    error = "cannot create the data directory " + dir + ": " + why;
    return false;
}

std::string find_assets_dir() {
    std::string base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    return choose_assets_dir(base, std::getenv("DAWNRPG_ASSETS"), DAWNRPG_ASSETS_DIR);
}

// Everything a run holds, and one pass of its loop.
class GameRun final : public FrameLoop {
  public:
    explicit GameRun(const Options& options) : options_(options) {}
    // Builds the run; false with exit_code() set when it cannot start.
    bool start();
    bool frame(bool paced) override;
    int exit_code() const override { return exit_code_ ? exit_code_ : (errors() > 0 ? 1 : 0); }
    bool headless() const override { return options_.headless; }

  private:
    using Clock = std::chrono::steady_clock;
    int errors() const { return start_errors_ + (runner_ ? runner_->errors() : 0); }
    // Reads and parses --script, saying what is wrong with it; false when it cannot be read.
    bool read_script(Script& script);
    bool fail(int code) {
        exit_code_ = code;
        return false;
    }

    const Options options_;
    int exit_code_ = 0;
    std::unique_ptr<Frontend> frontend_;
    std::unique_ptr<DirectoryLock> lock_;
    HouseAdSdk* house_ads_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptRunner> runner_;
    int start_errors_ = 0;
    Clock::time_point launch_, last_;
    double driver_clock_ = 0;
    long long frames_ = 0;
};

bool GameRun::start() {
    const Options& options = options_;
    std::string error;
    FrontendOptions fo;
    fo.headless = options.headless;
    fo.fullscreen = options.fullscreen;
    frontend_ = Frontend::create(fo, error);
    if (!frontend_) {
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        return fail(1);
    }

    Services services;
    if (!prepare_data_dir(options.data_dir, services.data_dir, error)) {
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        return fail(1);
    }
    services.assets_dir = find_assets_dir();
    services.files = host_file_system(!options.headless);
    services.developer = options.developer;
    services.touch_layout = options.touch_layout || screen_is_a_phones();
    // A window opens its audio device after the first frame is up (below): nothing sounds in
    // the logo's first frames, and opening a device can take a while.
    if (options.headless) services.audio = frontend_->open_audio(true);
    // Headless runs record what they would open instead of starting a browser.
    if (!options.headless) services.urls = std::make_unique<SdlUrlOpener>();
    // One process per data directory: two writers could tear the save file.
    bool busy = false;
    lock_ = DirectoryLock::acquire(services.data_dir, kLockFileName, busy, error);
    if (!lock_) {
        std::fprintf(stderr, "dawnrpg: %s\n",
                     busy ? ("another dawnrpg is using " + services.data_dir).c_str() : error.c_str());
        return fail(1);
    }
    // A process killed during a save left its temporary file; with the lock held none is in use.
    const auto stale = remove_stale_temp_files(services.data_dir, game::player_savedata::kFileName);
    engine_ = std::make_unique<Engine>(std::move(services));
    Engine& engine = *engine_;
    engine.log().set_memory(false);  // the in-memory list is for tests; a session would only grow it
    // A player's terminal shows only errors; the whole log goes to --log FILE, or with --verbose.
    if (!options.verbose) engine.log().set_stderr_errors_only("dawnrpg: ");
    if (!options.log_file.empty() && !engine.log().open_file(options.log_file)) {
        std::fprintf(stderr, "dawnrpg: cannot open the log file %s\n", options.log_file.c_str());
        return fail(1);
    }
    // The house ads speak for the game: its creative, read once the log is set up.
    HouseAdSettings ad_settings;
    ad_settings.manual_clock = options.headless;  // headless frames outpace real time
    ad_settings.creative = game::own_house_ad(engine);
    ad_settings.banner_order = game::kBannerCanvasOrder;
    auto ads = std::make_unique<HouseAdSdk>(engine, ad_settings);
    house_ads_ = ads.get();
    engine.services().ads = std::move(ads);
    for (const std::string& name : stale) engine.log().log("removed the leftover " + name);
    engine.random().seed(options.seed ? *options.seed : std::random_device{}());
    game::install(engine);

    Script script;
    if (!read_script(script)) return fail(1);
    runner_ = std::make_unique<ScriptRunner>(options.script, *frontend_, engine, std::move(script));
    // Headless frames run as fast as they can: without an end the run would spin for ever.
    if (options.headless && !options.run_for && !runner_->has_quit()) {
        // A script with a bad line has said so; its missing quit may be that very line.
        if (start_errors_ == 0)
            std::fprintf(stderr, "dawnrpg: a headless run needs --run-for S or a script with a quit line\n");
        return fail(1);
    }

    // A window shows the logo at once while the clips are made beside it. Headless runs have
    // no device and record what sounds by name: their clips are names alone, ready at once,
    // so every run plays the same.
    if (options.headless)
        game::name_clips_without_sound();
    else
        game::synthesize_in_background();
    engine.load_scene_now(0);
    launch_ = last_ = Clock::now();
    return true;
}

bool GameRun::read_script(Script& script) {
    if (options_.script.empty()) return true;
    std::string error;
    auto text = read_script_file(options_.script, error);
    if (!text) {
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        return false;
    }
    script = parse_script(*text, options_.script, engine_->operations());
    for (const auto& e : script.errors) std::fprintf(stderr, "dawnrpg: %s\n", e.c_str());
    start_errors_ = static_cast<int>(script.errors.size());
    return true;
}

bool GameRun::frame(bool paced) {
    const Options& options = options_;
    Engine& engine = *engine_;
    if (!runner_->run_due(driver_clock_) || engine.quit_requested()) return false;
    if (options.run_for && driver_clock_ >= *options.run_for - 1e-9) return false;
    float dt;
    auto frame_start = Clock::now();
    if (options.headless) {
        dt = options.frame_time;
    } else {
        if (!frontend_->pump_events(engine)) return false;
        dt = std::chrono::duration<float>(frame_start - last_).count();
        last_ = frame_start;
    }
    const int scene = engine.scene_index();
    engine.frame(dt);
    if (!options.headless && engine.scene_index() != scene) release_free_memory();
    // A run is on in the battle scene, as the window's close question counts it.
    if (!options.headless) tell_host_run_is_on(engine.scene_index() == game::kBattleScene);
    house_ads_->advance(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(dt)));
    ++frames_;
    if (options.headless) {
        driver_clock_ = static_cast<double>(frames_) * options.frame_time;
    } else {
        // Drawn only when something drawn changed. The loop then sleeps to the next of 60
        // frames a second, or until an event: a present that does not wait for the screen
        // (SDL's software renderer, whatever it reports) never makes the loop spin. In the
        // browser the page paces the frames instead.
        frontend_->show(engine);
        if (frames_ == 1) engine.services().audio = frontend_->open_audio(false);
        if (paced) {
            auto next = frame_start + std::chrono::microseconds(1000000 / Time::kFramesPerSecond);
            frontend_->wait_for_event(std::chrono::duration<double>(next - Clock::now()).count());
        }
        driver_clock_ = std::chrono::duration<double>(Clock::now() - launch_).count();
    }
    return true;
}

}  // namespace

int run_game(const Options& options) {
    auto run = std::make_unique<GameRun>(options);
    if (!run->start()) return run->exit_code();
    return run_frames(std::move(run));
}

}  // namespace dawn::app
