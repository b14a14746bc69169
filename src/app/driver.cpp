#include "app/driver.hpp"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/assets_dir.hpp"
#include "app/frontend.hpp"
#include "app/script.hpp"
#include "app/script_file.hpp"
#include "app/script_runner.hpp"
#include "app/sdl_url_opener.hpp"
#include "engine/engine.hpp"
#include "engine/house_ads.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::app {

namespace {

constexpr int kFramesPerSecond = 60;  // windowed frames, at most

// Hands the pages a scene load freed (the last scene's objects, the map's parse) back to the
// system: glibc keeps freed memory of every thread's arena until asked, so a window would hold
// the high-water mark of every scene it ever showed.
void release_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::string default_data_dir() {
    // An empty XDG_DATA_HOME counts as unset (else the directory would hang off the root).
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) unsetenv("XDG_DATA_HOME");
    char* pref = SDL_GetPrefPath("dawnrpg", "dawnrpg");
    if (!pref) return ".";
    std::string dir = pref;
    SDL_free(pref);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

std::string find_assets_dir() {
    std::string base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    return choose_assets_dir(base, std::getenv("DAWNRPG_ASSETS"), DAWNRPG_ASSETS_DIR);
}

// What a run is made of, made in this order and ended in the reverse one.
struct Run {
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<DirectoryLock> lock;  // one process per data directory
    HouseAdSdk* house_ads = nullptr;      // owned by the engine's services
    std::unique_ptr<Engine> engine;
    std::vector<std::string> stale_temp_files;  // removed once the lock was held, logged by name
};

void report(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The window (or the offscreen target) and the fonts.
bool open_frontend(const Options& options, Run& run) {
    std::string error;
    FrontendOptions fo;
    fo.headless = options.headless;
    fo.fullscreen = options.fullscreen;
    run.frontend = Frontend::create(fo, error);
    if (!run.frontend) report("dawnrpg: " + error);
    return run.frontend != nullptr;
}

// The folders, the headless audio and URL opener, and the data directory made and locked.
std::optional<Services> make_services(const Options& options, Run& run) {
    Services services;
    services.data_dir = options.data_dir.empty() ? default_data_dir() : options.data_dir;
    services.assets_dir = find_assets_dir();
    services.developer = options.developer;
    // A window opens its audio device after the first frame is up (run_frames): nothing sounds
    // in the logo's first frames, and opening a device can take a while.
    if (options.headless) services.audio = run.frontend->open_audio(true);
    // Headless runs record what they would open instead of starting a browser.
    if (!options.headless) services.urls = std::make_unique<SdlUrlOpener>();
    std::string error;
    if (!make_directories(services.data_dir, error)) {
        report("dawnrpg: cannot create the data directory " + services.data_dir + ": " + error);
        return std::nullopt;
    }
    // Two writers could tear the save file.
    bool busy = false;
    run.lock = DirectoryLock::acquire(services.data_dir, busy, error);
    if (!run.lock) {
        report("dawnrpg: " + (busy ? "another dawnrpg is using " + services.data_dir : error));
        return std::nullopt;
    }
    // A process killed during a save left its temporary file; with the lock held none is in use.
    run.stale_temp_files = remove_stale_temp_files(services.data_dir, game::player_savedata::kFileName);
    return services;
}

// The engine with the house ads, the log, the seed and the game installed.
bool make_engine(const Options& options, Services services, Run& run) {
    HouseAdSettings ad_settings;
    ad_settings.manual_clock = options.headless;  // headless frames outpace real time
    auto ads = std::make_unique<HouseAdSdk>(ad_settings);
    run.house_ads = ads.get();
    services.ads = std::move(ads);
    run.engine = std::make_unique<Engine>(std::move(services));
    Engine& engine = *run.engine;
    run.house_ads->set_engine(engine);
    engine.log().set_memory(false);  // the in-memory list is for tests; a session would only grow it
    // A player's terminal shows only errors; the whole log goes to --log FILE, or with --verbose.
    if (!options.verbose) engine.log().set_stderr_errors_only("dawnrpg: ");
    if (!options.log_file.empty() && !engine.log().open_file(options.log_file)) {
        report("dawnrpg: cannot open the log file " + options.log_file);
        return false;
    }
    for (const std::string& name : run.stale_temp_files) engine.log().log("removed the leftover " + name);
    engine.random().seed(options.seed ? *options.seed : std::random_device{}());
    game::install(engine);
    return true;
}

// The script read and checked; its bad lines are reported and counted in `errors`.
std::optional<Script> load_script(const Options& options, const Engine& engine, int& errors) {
    Script script;
    if (options.script.empty()) return script;
    std::string error;
    auto text = read_script_file(options.script, error);
    if (!text) {
        report("dawnrpg: " + error);
        return std::nullopt;
    }
    script = parse_script(*text, options.script, engine.operations());
    for (const auto& e : script.errors) report("dawnrpg: " + e);
    errors = static_cast<int>(script.errors.size());
    return script;
}

// The frame loop until the script quits, --run-for is reached or the window closes. Headless
// frames each count --frame-time on the driver's clock; a window's count real time.
void run_frames(const Options& options, Run& run, ScriptRunner& runner) {
    Frontend& frontend = *run.frontend;
    Engine& engine = *run.engine;
    using clock = std::chrono::steady_clock;
    const auto launch = clock::now();
    auto last = launch;
    double driver_clock = 0;
    long long frames = 0;
    for (;;) {
        if (!runner.run_due(driver_clock) || engine.quit_requested()) break;
        if (options.run_for && driver_clock >= *options.run_for - 1e-9) break;
        float dt;
        const auto frame_start = clock::now();
        if (options.headless) {
            dt = options.frame_time;
        } else {
            if (!frontend.pump_events(engine)) break;
            dt = std::chrono::duration<float>(frame_start - last).count();
            last = frame_start;
        }
        const int scene = engine.scene_index();
        engine.frame(dt);
        if (!options.headless && engine.scene_index() != scene) release_free_memory();
        run.house_ads->advance(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(dt)));
        ++frames;
        if (options.headless) {
            driver_clock = static_cast<double>(frames) * options.frame_time;
            continue;
        }
        // Drawn only when something drawn changed. The loop then sleeps to the next of 60
        // frames a second, or until an event: a present that does not wait for the screen
        // (SDL's software renderer, whatever it reports) never makes the loop spin.
        frontend.show(engine);
        if (frames == 1) engine.services().audio = frontend.open_audio(false);
        const auto next = frame_start + std::chrono::microseconds(1000000 / kFramesPerSecond);
        frontend.wait_for_event(std::chrono::duration<double>(next - clock::now()).count());
        driver_clock = std::chrono::duration<double>(clock::now() - launch).count();
    }
}

}  // namespace

int run_game(const Options& options) {
    Run run;
    if (!open_frontend(options, run)) return 1;
    std::optional<Services> services = make_services(options, run);
    if (!services || !make_engine(options, std::move(*services), run)) return 1;
    int start_errors = 0;
    std::optional<Script> script = load_script(options, *run.engine, start_errors);
    if (!script) return 1;
    ScriptRunner runner(options.script, *run.frontend, *run.engine, std::move(*script));
    // Headless frames run as fast as they can: without an end the run would spin for ever.
    if (options.headless && !options.run_for && !runner.has_quit()) {
        // A script with a bad line has said so; its missing quit may be that very line.
        if (start_errors == 0)
            report("dawnrpg: a headless run needs --run-for S or a script with a quit line");
        return 1;
    }
    // A window shows the logo at once while the clips are made beside it; headless runs make
    // them when the start scene asks, before it goes on, so every run plays the same.
    if (!options.headless) game::synthesize_in_background();
    run.engine->load_scene_now(0);
    run_frames(options, run, runner);
    return start_errors + runner.errors() > 0 ? 1 : 0;
}

}  // namespace dawn::app
