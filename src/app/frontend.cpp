// The front end's window: SDL's video on a display that can show one, the renderer chosen for
// it, fullscreen, and the offscreen target that draws when headless or for screenshots. What
// the front end does with them lives beside it: the frame shown (frame_presenter.cpp), the
// events (window_events.cpp; pointer_input, key_routing and pad_input.cpp by device), the
// screenshot (screenshot.cpp) and the audio device (audio_device.cpp).
#include "app/frontend.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>

#include "app/font.hpp"
#include "app/renderer.hpp"
#include "app/sdl_subsystems.hpp"
#include "app/text_dump.hpp"
#include "engine/task_runner.hpp"

namespace dawn::app {

namespace {

constexpr Uint32 kWindowSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// Software OpenGL looks accelerated to SDL but draws on the CPU, slower than SDL's own
// software renderer.
bool is_software_gl(const char* renderer_name) {
    if (std::strncmp(renderer_name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* gl = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (!gl) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(gl, soft)) return true;
    return false;
}

// Whether the machine has a GPU that a renderer could use, decided without creating a GL
// context (which would load the whole GL stack): on Linux a DRI render node.
bool has_gpu() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

Frontend::Offscreen::~Offscreen() {
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

std::unique_ptr<Frontend> Frontend::create(const FrontendOptions& options, std::string& error) {
    auto frontend = std::unique_ptr<Frontend>(new Frontend());
    if (options.headless) {
        // The offscreen target (8 MB to clear) and the fonts (fontconfig's search was two
        // thirds of a headless start) wait for the first frame drawn: most headless runs draw
        // none.
        return frontend;
    }
    // The fonts are found while SDL opens the display: both take a while at start-up.
    std::string font_error;
    const auto policy = build_has_threads() ? std::launch::async : std::launch::deferred;
    auto fonts = std::async(policy, [&font_error] { return FontLibrary::open(font_error); });
    bool ok = frontend->open_window(options, error);
    frontend->fonts_ = fonts.get();
    if (!ok) return nullptr;
    if (!frontend->fonts_) {
        error = font_error;
        return nullptr;
    }
    frontend->window_drawer_ = std::make_unique<Renderer>(frontend->window_renderer_, *frontend->fonts_);
    frontend->window_drawer_->set_density(frontend->density_);
    frontend->fit_drawer_to_frame();
    return frontend;
}

Frontend::~Frontend() {
    offscreen_.reset();
    window_drawer_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (window_renderer_) SDL_DestroyRenderer(window_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (video_) quit_subsystem(kWindowSubsystems);
}

bool Frontend::open_offscreen(std::string& error) {
    if (!fonts_ && !(fonts_ = FontLibrary::open(error))) return false;
    auto off = std::make_unique<Offscreen>();
    off->surface =
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (off->surface) off->renderer = SDL_CreateSoftwareRenderer(off->surface);
    if (!off->renderer) {
        error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        return false;
    }
    off->drawer = std::make_unique<Renderer>(off->renderer, *fonts_);
    off->drawer->set_target_format(off->surface->format->format);
    offscreen_ = std::move(off);
    return true;
}

namespace {

// Whether a display can be reached; X11 is then the video driver unless Wayland can serve.
bool display_reachable() {
#ifdef __linux__
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // Wayland needs XDG_RUNTIME_DIR unless its display is a path; without them SDL would still
    // try it after X11 failed, and libwayland prints a line of its own on the terminal.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool wayland_possible = set("WAYLAND_DISPLAY") && (set("XDG_RUNTIME_DIR") || wayland[0] == '/');
    if (!set("DISPLAY") && !wayland_possible) return false;
    if (!wayland_possible) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    return true;
}

}  // namespace

// Starts SDL's video on a display that can show a window; false, with the reason, otherwise.
bool Frontend::init_video(std::string& error) {
    // Without a display SDL would fall back to a driver that shows nothing; a video driver
    // the user names (SDL_VIDEODRIVER) is still obeyed.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool named = asked && *asked;
    if (!named && !display_reachable()) {
        error = "cannot open a window: no display (use --headless)";
        return false;
    }
    // Closing the window is asked about during a run (close_asked), so it must not also quit
    // at once; SDL_QUIT then means a signal (Ctrl+C), which still ends the game.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(kWindowSubsystems) != 0) {
        error = named ? std::string("cannot initialise SDL video: ") + SDL_GetError()
                      : "cannot open a window: no display (use --headless)";
        return false;
    }
    video_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!named && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0)) {
        error = "cannot open a window: no display (use --headless)";
        return false;
    }
    return true;
}

// Which renderer draws the window: a GPU renderer when there is a real GPU, else SDL's
// software renderer writing straight to the window's framebuffer (hint
// SDL_HINT_FRAMEBUFFER_ACCELERATION "0"); software OpenGL would cost 2.4x the frame time.
// The rule: a driver named by the user (SDL_RENDER_DRIVER) is obeyed, then one the build names
// (DAWNRPG_RENDER_DRIVER). Without a DRI render
// node the software renderer is taken at once. Otherwise an accelerated, vsynced renderer is
// tried; it is replaced by the software renderer when it
// cannot be created, calls itself "software", or is OpenGL whose GL_RENDERER names a
// software rasteriser (llvmpipe, softpipe, swrast).
bool Frontend::open_window(const FrontendOptions& options, std::string& error) {
    if (!init_video(error)) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Hidden until its first frame is drawn (show()): it never appears empty.
    // Fullscreen comes after the window exists (set_fullscreen), never as a creation flag.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__EMSCRIPTEN__)
    // In a page SDL's software renderer draws a framebuffer of the canvas's CSS size into the
    // canvas's top left: a canvas of CSS size times the device's pixel ratio would show the
    // picture in its corner and take taps for the whole. That canvas keeps the CSS size, and
    // the browser scales it up: drawing a ratio-3 phone's every pixel cost 17 times as much a
    // frame (28 ms against 1.6 ms walking on the map, scripts/web-bench).
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER); named && std::strcmp(named, "software") == 0)
        flags &= ~Uint32(SDL_WINDOW_ALLOW_HIGHDPI);
#endif
    auto make_window = [&] {
        return SDL_CreateWindow("dawnrpg", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.window_w, 160), std::max(options.window_h, 90), flags);
    };
    window_ = make_window();
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }

#if defined(DAWNRPG_RENDER_DRIVER)
    // A build that names its renderer (the web build: WebGL through SDL's OpenGL ES 2 renderer)
    // takes it unless the user named another.
    if (const char* named_driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); !named_driver || !*named_driver)
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, DAWNRPG_RENDER_DRIVER);
#endif
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && *wanted) {
        // SDL's software renderer named by the user draws into the window's framebuffer, not
        // through software OpenGL (libLLVM, about 90 MB, and several times the CPU), unless
        // the user asked for that too.
        if (SDL_strcasecmp(wanted, "software") == 0 && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    } else if (!has_gpu()) {
        // No GPU: straight to the software renderer, so no GL stack is ever loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        window_renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info{};
        bool software = !window_renderer_ || SDL_GetRendererInfo(window_renderer_, &info) != 0 ||
                        std::strcmp(info.name, "software") == 0 || is_software_gl(info.name);
        if (software && window_renderer_) {
            // A window that had a GL context is made anew for the framebuffer path.
            SDL_DestroyRenderer(window_renderer_);
            window_renderer_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (software) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (!window_) window_ = make_window();
            if (window_) window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!window_renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    software_window_ =
        SDL_GetRendererInfo(window_renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
    SDL_RenderSetLogicalSize(window_renderer_, kLogicalWidth, kLogicalHeight);
    if (options.fullscreen) set_fullscreen(true);
    fit_frame_to_window();  // no frame: draw straight to the window
    return true;
}

void Frontend::toggle_fullscreen() {
    set_fullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0);
}

void Frontend::set_fullscreen(bool on) {
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        // Under a bare X server no window manager honours the fullscreen request, and the window
        // would keep its size while the game draws for the display's: the window covers the
        // display itself first (a window manager then does the same).
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) == 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    if (windowed_.w > 0 && windowed_.h > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

Renderer& Frontend::drawer() {
    if (window_drawer_) return *window_drawer_;
    std::string error;
    if (!offscreen_ && !open_offscreen(error)) {
        // No font to draw with (a headless run finds them at its first drawing), or a failed
        // allocation: nothing can be drawn, and the run ends saying why.
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        std::exit(1);
    }
    return *offscreen_->drawer;
}

std::string Frontend::renderer_name() const {
    SDL_Renderer* r = window_renderer_ ? window_renderer_ : offscreen_ ? offscreen_->renderer : nullptr;
    if (!r) return "software";  // what the offscreen target gets
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return "unknown";
    return info.name;
}

size_t Frontend::text_cache_misses() const {
    size_t n = window_drawer_ ? window_drawer_->text().misses() : 0;
    if (offscreen_) n += offscreen_->drawer->text().misses();
    return n;
}

TextLayout Frontend::label_layout(const dawn::Label& label) { return drawer().label_layout(label); }

std::vector<TextLine> Frontend::label_lines(const dawn::Label& label) { return drawer().label_lines(label); }

std::string Frontend::dump_boxes(dawn::Engine& engine) {
    render(engine);  // the frame the boxes describe, drawn with its sprites found
    return format_boxes(drawer().boxes(engine));
}

}  // namespace dawn::app
