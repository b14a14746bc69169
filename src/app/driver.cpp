#include "app/driver.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/assets_dir.hpp"
#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "app/script.hpp"
#include "app/sdl_url_opener.hpp"
#include "app/text_dump.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"
#include "game/game.hpp"

namespace dawn::app {

namespace {

std::string default_data_dir() {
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

bool write_text_file(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    out << text;
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

class Runner {
public:
    Runner(const Options& o, Frontend& fe, Engine& e, Script s)
        : options_(o), frontend_(fe), engine_(e), script_(std::move(s)) {}

    // Runs due script commands; false when `quit` ran.
    bool run_due(double clock) {
        if (key_release_pending_) {
            key_event(engine_, key_release_pending_name_, false);
            key_release_pending_ = false;
        }
        while (next_ < script_.commands.size() && script_.commands[next_].at <= clock + 1e-9) {
            const Command& c = script_.commands[next_++];
            if (!execute(c)) return false;
        }
        return true;
    }
    int errors() const { return errors_; }
    bool finished() const { return next_ >= script_.commands.size(); }

private:
    bool has_control(const std::string& name) const {
        for (const GameObject* o : engine_.objects())
            if (!o->removed() && o->name() == name && o->get<Button>()) return true;
        return false;
    }

    void fail(const Command& c, const std::string& what) {
        std::fprintf(stderr, "script %s line %d: %s\n", options_.script.c_str(), c.line, what.c_str());
        ++errors_;
    }

    bool execute(const Command& c) {
        switch (c.verb) {
            case Verb::call: {
                Component* target = engine_.find_by_type_name(c.type);
                const Operation* op = engine_.operations().find(c.type, c.operation);
                if (!target) {
                    fail(c, "no object of type " + c.type + " in the current scene");
                } else if (!op || !engine_.operations().invoke(*op, *target, c.arg)) {
                    fail(c, "cannot call " + c.type + "." + c.operation);
                }
                return true;
            }
            case Verb::click:
                if (!has_control(c.name)) {
                    fail(c, "no control named \"" + c.name + "\" in the current scene");
                } else {
                    engine_.ui().click(c.name);  // hidden or disabled: no effect, as for a player
                }
                return true;
            case Verb::joystick:
                engine_.ui().set_scripted_axes({c.h, c.v});
                return true;
            case Verb::key:
                key_event(engine_, c.name, true);
                key_release_pending_ = true;
                key_release_pending_name_ = c.name;
                return true;
            case Verb::screenshot: {
                frontend_.render(engine_);
                std::string error;
                if (!frontend_.save_png(c.name, error)) fail(c, "screenshot failed: " + error);
                return true;
            }
            case Verb::texts: {
                std::string error;
                if (!write_text_file(c.name, dump_texts(engine_), error)) fail(c, error);
                return true;
            }
            case Verb::quit:
                return false;
        }
        return true;
    }

    const Options& options_;
    Frontend& frontend_;
    Engine& engine_;
    Script script_;
    size_t next_ = 0;
    int errors_ = 0;
    bool key_release_pending_ = false;
    std::string key_release_pending_name_;
};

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
    services.audio = frontend->open_audio(options.headless);
    // Headless runs record what they would open instead of starting a browser.
    if (!options.headless) services.urls = std::make_unique<SdlUrlOpener>();
    if (!make_directories(services.data_dir, error)) {
        std::fprintf(stderr, "dawnrpg: cannot create the data directory %s: %s\n", services.data_dir.c_str(),
                     error.c_str());
        return 1;
    }
    Engine engine(std::move(services));
    engine.log().set_memory(false);  // the in-memory list is for tests; a session would only grow it
    if (!options.log_file.empty() && !engine.log().open_file(options.log_file)) {
        std::fprintf(stderr, "dawnrpg: cannot open the log file %s\n", options.log_file.c_str());
        return 1;
    }
    engine.random().seed(options.seed ? *options.seed : std::random_device{}());
    game::install(engine);

    Script script;
    int start_errors = 0;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "dawnrpg: cannot read the script %s\n", options.script.c_str());
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        script = parse_script(text, options.script, engine.operations());
        for (const auto& e : script.errors) std::fprintf(stderr, "%s\n", e.c_str());
        start_errors = static_cast<int>(script.errors.size());
    }
    Runner runner(options, *frontend, engine, std::move(script));

    engine.load_scene_now(0);
    using clock = std::chrono::steady_clock;
    auto launch = clock::now();
    auto last = launch;
    double driver_clock = 0;
    long long frames = 0;
    for (;;) {
        if (!runner.run_due(driver_clock)) break;
        if (options.run_for && driver_clock >= *options.run_for - 1e-9) break;
        // A headless script with bad lines (a mistyped quit, say) ends after its last command
        // instead of running for ever.
        if (options.headless && !options.run_for && start_errors > 0 && runner.finished()) break;
        float dt;
        if (options.headless) {
            dt = options.frame_time;
        } else {
            if (!frontend->pump_events(engine)) break;
            auto now = clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.frame(dt);
        ++frames;
        if (options.headless) {
            driver_clock = static_cast<double>(frames) * options.frame_time;
        } else {
            frontend->render(engine);
            frontend->present();
            driver_clock = std::chrono::duration<double>(clock::now() - launch).count();
        }
    }
    int errors = start_errors + runner.errors();
    return errors > 0 ? 1 : 0;
}

}  // namespace dawn::app
