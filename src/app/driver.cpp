#include "app/driver.hpp"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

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
#include "game/ads/house_ad_creative.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::app {

namespace {

constexpr int kFramesPerSecond = 60;                   // windowed frames, at most
constexpr const char* kLockFileName = "dawnrpg.lock";  // in the data directory, beside the save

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

}  // namespace

int run_game(const Options& options) {
    std::string error;
    FrontendOptions fo;
    fo.headless = options.headless;
    fo.fullscreen = options.fullscreen;
    auto frontend = Frontend::create(fo, error);
    if (!frontend) {
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        return 1;
    }

    Services services;
    services.data_dir = options.data_dir.empty() ? default_data_dir() : options.data_dir;
    services.assets_dir = find_assets_dir();
    services.developer = options.developer;
    // A window opens its audio device after the first frame is up (below): nothing sounds in
    // the logo's first frames, and opening a device can take a while.
    if (options.headless) services.audio = frontend->open_audio(true);
    // Headless runs record what they would open instead of starting a browser.
    if (!options.headless) services.urls = std::make_unique<SdlUrlOpener>();
    if (!make_directories(services.data_dir, error)) {
        std::fprintf(stderr, "dawnrpg: cannot create the data directory %s: %s\n", services.data_dir.c_str(),
                     error.c_str());
        return 1;
    }
    // One process per data directory: two writers could tear the save file.
    bool busy = false;
    auto lock = DirectoryLock::acquire(services.data_dir, kLockFileName, busy, error);
    if (!lock) {
        std::fprintf(stderr, "dawnrpg: %s\n",
                     busy ? ("another dawnrpg is using " + services.data_dir).c_str() : error.c_str());
        return 1;
    }
    // A process killed during a save left its temporary file; with the lock held none is in use.
    const auto stale = remove_stale_temp_files(services.data_dir, game::player_savedata::kFileName);
    Engine engine(std::move(services));
    engine.log().set_memory(false);  // the in-memory list is for tests; a session would only grow it
    // A player's terminal shows only errors; the whole log goes to --log FILE, or with --verbose.
    if (!options.verbose) engine.log().set_stderr_errors_only("dawnrpg: ");
    if (!options.log_file.empty() && !engine.log().open_file(options.log_file)) {
        std::fprintf(stderr, "dawnrpg: cannot open the log file %s\n", options.log_file.c_str());
        return 1;
    }
    // The house ads speak for the game: its creative, read once the log is set up.
    HouseAdSettings ad_settings;
    ad_settings.manual_clock = options.headless;  // headless frames outpace real time
    ad_settings.creative = game::house_ad_creative(engine);
    auto ads = std::make_unique<HouseAdSdk>(engine, ad_settings);
    HouseAdSdk& house_ads = *ads;
    engine.services().ads = std::move(ads);
    for (const std::string& name : stale) engine.log().log("removed the leftover " + name);
    engine.random().seed(options.seed ? *options.seed : std::random_device{}());
    game::install(engine);

    Script script;
    int start_errors = 0;
    if (!options.script.empty()) {
        auto text = read_script_file(options.script, error);
        if (!text) {
            std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
            return 1;
        }
        script = parse_script(*text, options.script, engine.operations());
        for (const auto& e : script.errors) std::fprintf(stderr, "dawnrpg: %s\n", e.c_str());
        start_errors = static_cast<int>(script.errors.size());
    }
    ScriptRunner runner(options.script, *frontend, engine, std::move(script));
    // Headless frames run as fast as they can: without an end the run would spin for ever.
    if (options.headless && !options.run_for && !runner.has_quit()) {
        // A script with a bad line has said so; its missing quit may be that very line.
        if (start_errors == 0)
            std::fprintf(stderr, "dawnrpg: a headless run needs --run-for S or a script with a quit line\n");
        return 1;
    }

    // A window shows the logo at once while the clips are made beside it; headless runs make
    // them when the start scene asks, on the main thread, so every run plays the same.
    if (!options.headless) game::synthesize_in_background();
    engine.load_scene_now(0);
    using clock = std::chrono::steady_clock;
    auto launch = clock::now();
    auto last = launch;
    double driver_clock = 0;
    long long frames = 0;
    for (;;) {
        if (!runner.run_due(driver_clock) || engine.quit_requested()) break;
        if (options.run_for && driver_clock >= *options.run_for - 1e-9) break;
        float dt;
        auto frame_start = clock::now();
        if (options.headless) {
            dt = options.frame_time;
        } else {
            if (!frontend->pump_events(engine)) break;
            dt = std::chrono::duration<float>(frame_start - last).count();
            last = frame_start;
        }
        const int scene = engine.scene_index();
        engine.frame(dt);
        if (!options.headless && engine.scene_index() != scene) release_free_memory();
        house_ads.advance(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(dt)));
        ++frames;
        if (options.headless) {
            driver_clock = static_cast<double>(frames) * options.frame_time;
        } else {
            // Drawn only when something drawn changed. The loop then sleeps to the next of 60
            // frames a second, or until an event: a present that does not wait for the screen
            // (SDL's software renderer, whatever it reports) never makes the loop spin.
            frontend->show(engine);
            if (frames == 1) engine.services().audio = frontend->open_audio(false);
            auto next = frame_start + std::chrono::microseconds(1000000 / kFramesPerSecond);
            frontend->wait_for_event(std::chrono::duration<double>(next - clock::now()).count());
            driver_clock = std::chrono::duration<double>(clock::now() - launch).count();
        }
    }
    int errors = start_errors + runner.errors();
    return errors > 0 ? 1 : 0;
}

}  // namespace dawn::app
