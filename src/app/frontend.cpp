#include "app/frontend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <unordered_map>

#include "app/font.hpp"
#include "app/key_input.hpp"
#include "app/mixer_audio.hpp"
#include "app/png_file.hpp"
#include "app/renderer.hpp"
#include "app/sdl_subsystems.hpp"
#include "engine/engine.hpp"
#include "engine/task_runner.hpp"
#include "engine/ui.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::app {

namespace {

constexpr Uint32 kWindowSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
constexpr float kPadDeadZone = 0.2f;
constexpr float kPadPushed = 0.6f, kPadReleased = 0.3f;  // the stick moving the focus on a menu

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
        frontend->fonts_ = FontLibrary::open(error);
        if (!frontend->fonts_) return nullptr;
        // The offscreen target (8 MB to clear) waits for the first frame drawn: most headless
        // runs draw none.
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

namespace {
constexpr float kMaxDensity = 2;
}  // namespace

void Frontend::fit_frame_to_window() {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(window_renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    // A window smaller than the logical screen is drawn at its own size, so the present is a
    // plain copy instead of a scaled one (the layout stays in logical pixels). Larger, whole
    // output pixels per logical pixel, so no copy lands between pixels; at most 2: a 4K frame
    // already holds 33 MB; larger screens scale it up.
    const float fit = std::min(float(ow) / float(kLogicalWidth), float(oh) / float(kLogicalHeight));
    const float density = fit < 1 ? fit : std::min(std::floor(fit), kMaxDensity);
    const int w = int(std::lround(float(kLogicalWidth) * density));
    const int h = int(std::lround(float(kLogicalHeight) * density));
    if (software_window_ && fills_window_at(w, h, ow, oh)) return draw_into_window_at(density);
    direct_ = false;
    if (frame_) {
        int fw = 0, fh = 0;
        SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
        if (fw == w && fh == h) return;
    }
    // In the window's own pixel format and without blending, the software renderer scales the
    // frame straight into the window; in another format, or blended, it first copies the frame
    // into temporary surfaces, on every present (3.7 MB allocated anew for a 1280 x 720 window).
    SDL_Texture* frame = make_frame(w, h);
    if (!frame) return;  // the frame there is stays, at its density
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = frame;
    density_ = density;
    if (window_drawer_) window_drawer_->set_density(density);
    fit_drawer_to_frame();
    redraw_ = true;
}

SDL_Texture* Frontend::make_frame(int w, int h) {
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format))
        format = SDL_PIXELFORMAT_ARGB8888;
    return SDL_CreateTexture(window_renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
}

bool Frontend::fills_window_at(int w, int h, int ow, int oh) {
    const float fit = std::min(float(ow) / float(kLogicalWidth), float(oh) / float(kLogicalHeight));
    return std::lround(float(kLogicalWidth) * fit) == w && std::lround(float(kLogicalHeight) * fit) == h;
}

// The window's own surface keeps the last frame as a frame texture would: no second copy of it
// is kept, and the parts that changed are drawn into it and sent.
void Frontend::draw_into_window_at(float density) {
    if (direct_ && !frame_ && density == density_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    direct_ = true;
    density_ = density;
    if (window_drawer_) window_drawer_->set_density(density);
    fit_drawer_to_frame();
    redraw_ = true;
}

void Frontend::fit_drawer_to_frame() {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (frame_) SDL_QueryTexture(frame_, &format, nullptr, nullptr, nullptr);
    if (direct_) format = SDL_GetWindowPixelFormat(window_);  // a format the surface has
    if (window_drawer_) window_drawer_->set_target_format(format);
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

void Frontend::render(dawn::Engine& engine) {
    last_engine_ = &engine;
    present_.reset();
    if (window_drawer_) {
        if (direct_) return draw_into_window(engine);
        if (frame_) {
            SDL_SetRenderTarget(window_renderer_, frame_);
            SDL_RenderSetScale(window_renderer_, density_, density_);  // a target starts at 1
        }
        // The frame texture keeps the last frame, so a step of the figures redraws only them.
        window_drawer_->draw_changes(engine, frame_ && shown_ && !redraw_);
        if (frame_) {
            SDL_SetRenderTarget(window_renderer_, nullptr);
            if (presents_in_parts()) return copy_frame_in_parts();
            SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
            SDL_RenderClear(window_renderer_);
            SDL_RenderCopy(window_renderer_, frame_, nullptr, nullptr);
        }
    } else {
        drawer().draw(engine);
        SDL_RenderFlush(offscreen_->renderer);
    }
}

Renderer& Frontend::drawer() {
    if (window_drawer_) return *window_drawer_;
    std::string error;
    if (!offscreen_ && !open_offscreen(error)) {
        // Only a failed allocation stops a software renderer on a memory surface.
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        std::abort();
    }
    return *offscreen_->drawer;
}

// Where the frame fills the window's letter-boxed area at 1:1: below the logical size, and at a
// whole density that fits exactly. A larger window scales the frame up, whole.
bool Frontend::presents_in_parts() const {
    if (!software_window_ || !frame_) return false;
    int fw = 0, fh = 0, ow = 0, oh = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    if (SDL_GetRendererOutputSize(window_renderer_, &ow, &oh) != 0) return false;
    return fills_window_at(fw, fh, ow, oh);
}

void Frontend::copy_frame_in_parts() {
    int fw = 0, fh = 0, ow = 0, oh = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    // In window pixels for the copy, the frame in the middle; the logical size comes back after.
    SDL_RenderSetLogicalSize(window_renderer_, 0, 0);
    const SDL_Rect frame{(ow - fw) / 2, (oh - fh) / 2, fw, fh};
    std::vector<SDL_Rect> parts = changed_parts(frame);
    if (window_drawer_->last_areas()) {
        for (const SDL_Rect& dst : parts) {
            const SDL_Rect src{dst.x - frame.x, dst.y - frame.y, dst.w, dst.h};
            SDL_RenderCopy(window_renderer_, frame_, &src, &dst);
        }
    } else {
        SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
        SDL_RenderClear(window_renderer_);
        SDL_RenderCopy(window_renderer_, frame_, nullptr, &frame);
    }
    SDL_RenderSetLogicalSize(window_renderer_, kLogicalWidth, kLogicalHeight);
    present_ = std::move(parts);
}

// The window's pixels the last draw changed, `frame` being where the frame lies in the window:
// each area's edges rounded outward and one more pixel each way; the whole window after a
// whole draw.
std::vector<SDL_Rect> Frontend::changed_parts(const SDL_Rect& frame) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    const auto& areas = window_drawer_->last_areas();
    if (!areas) return {{0, 0, ow, oh}};
    std::vector<SDL_Rect> parts;
    const SDL_Rect inside{0, 0, frame.w, frame.h};
    for (const SDL_Rect& a : *areas) {
        const int x0 = int(std::floor(float(a.x) * density_)) - 1,
                  y0 = int(std::floor(float(a.y) * density_)) - 1;
        const SDL_Rect around{x0, y0, int(std::ceil(float(a.x + a.w) * density_)) + 1 - x0,
                              int(std::ceil(float(a.y + a.h) * density_)) + 1 - y0};
        SDL_Rect part{};
        if (!SDL_IntersectRect(&around, &inside, &part)) continue;
        parts.push_back({part.x + frame.x, part.y + frame.y, part.w, part.h});
    }
    return parts;
}

// Draws in window pixels at the frame's density inside its letter-boxed place; after a whole
// draw the bars around it are made black again (a clear fills the whole window).
void Frontend::draw_into_window(dawn::Engine& engine) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    const int fw = int(std::lround(float(kLogicalWidth) * density_));
    const int fh = int(std::lround(float(kLogicalHeight) * density_));
    const SDL_Rect frame{(ow - fw) / 2, (oh - fh) / 2, fw, fh};
    SDL_RenderSetLogicalSize(window_renderer_, 0, 0);  // a viewport set at a scale of 1
    SDL_RenderSetViewport(window_renderer_, &frame);
    SDL_RenderSetScale(window_renderer_, density_, density_);
    window_drawer_->draw_changes(engine, shown_ && !redraw_);
    if (!window_drawer_->last_areas()) {
        SDL_RenderSetViewport(window_renderer_, nullptr);
        SDL_RenderSetScale(window_renderer_, 1, 1);
        const SDL_Rect bars[] = {{0, 0, ow, frame.y},
                                 {0, frame.y + fh, ow, oh - frame.y - fh},
                                 {0, frame.y, frame.x, fh},
                                 {frame.x + fw, frame.y, ow - frame.x - fw, fh}};
        SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(window_renderer_, &bar);
    }
    present_ = changed_parts(frame);
    SDL_RenderSetLogicalSize(window_renderer_, kLogicalWidth, kLogicalHeight);
}

void Frontend::present() {
    if (!window_renderer_) return;
    if (!present_) return SDL_RenderPresent(window_renderer_);
    // The software renderer's present sends the whole window; the parts go alone.
    SDL_RenderFlush(window_renderer_);
    if (!present_->empty()) SDL_UpdateWindowSurfaceRects(window_, present_->data(), int(present_->size()));
}

bool Frontend::show(dawn::Engine& engine) {
    std::uint64_t hash = drawer().state_hash(engine);
    if (shown_ && !redraw_ && hash == shown_hash_) return false;
    render(engine);
    if (window_ && !shown_) {
        // The first picture is ready before the window maps; it goes up right after.
        SDL_RenderFlush(window_renderer_);
        SDL_ShowWindow(window_);
    }
    present();
    shown_ = true;
    redraw_ = false;
    shown_hash_ = hash;
    ++drawn_frames_;
    return true;
}

void Frontend::wait_for_event(double seconds) {
    if (seconds <= 0) return;
    int ms = static_cast<int>(seconds * 1000);
    if (!window_) {
        if (ms > 0) SDL_Delay(Uint32(ms));
        return;
    }
    // Wakes early when an event comes in; the event stays queued for pump_events.
    SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
}

bool Frontend::save_png(const std::string& path, std::string& error) {
    if (!last_engine_) {
        error = "no frame has been rendered yet";
        return false;
    }
    // The frame as the window shows it, at its density: drawn again, then read back; drawn
    // into a texture made for it where the window's surface is the frame.
    const int w = int(std::lround(float(kLogicalWidth) * density_));
    const int h = int(std::lround(float(kLogicalHeight) * density_));
    SDL_Texture* target = window_ && direct_ && density_ >= 1 ? make_frame(w, h) : frame_;
    if (window_ && target && density_ >= 1) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetRenderTarget(window_renderer_, target);
        SDL_RenderSetScale(window_renderer_, density_, density_);
        window_drawer_->draw(*last_engine_);
        SDL_RenderSetScale(window_renderer_, 1, 1);
        bool read = shot && SDL_RenderReadPixels(window_renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                 shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(window_renderer_, nullptr);
        std::string why;
        bool saved = read && write_png_file(shot, path, why);
        if (!saved)
            error = read ? "cannot write " + path + ": " + why
                         : std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(shot);
        if (target != frame_) SDL_DestroyTexture(target);
        redraw_ = true;
        return saved;
    }
    if (window_) {
        // The window's back buffer may be gone after present, and a frame drawn below the
        // logical size would lose detail: draw offscreen at 1920 x 1080.
        if (!offscreen_ && !open_offscreen(error)) return false;
        offscreen_->drawer->draw(*last_engine_);
        SDL_RenderFlush(offscreen_->renderer);
    }
    if (std::string why; !write_png_file(offscreen_->surface, path, why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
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

void Frontend::focus(dawn::Engine& engine, bool focused) {
    focused_ = focused;
    if (!focused) release_all_keys(engine);
    engine.time().paused = !focused;
    engine.audio().set_paused(!focused);
}

bool Frontend::key(dawn::Engine& engine, std::string_view name, bool down, bool alt, bool shift) {
    KeyChord chord = parse_chord(name);
    alt = alt || chord.alt;
    shift = shift || chord.shift;
    char buffer[64] = {};
    chord.key.copy(buffer, std::min(chord.key.size(), sizeof buffer - 1));
    SDL_Keycode code = SDL_GetKeyFromName(buffer);
    if (down && code == SDLK_ESCAPE) {
        // Back out of the topmost panel; with none open the start scene's menu asks whether to
        // quit (a scene without the question quits at once).
        if (engine.ui().focus().back() || engine.scene_index() != game::kStartScene) return true;
        auto* confirm = engine.find<game::quit_confirm>();
        return confirm && confirm->ask();
    }
    if (down && (code == SDLK_F11 || (code == SDLK_RETURN && alt))) {
        if (window_) toggle_fullscreen();
        return true;
    }
    key_event(engine, chord.key, down, shift);
    return true;
}

void Frontend::handle_pad_axis(dawn::Engine& engine, const SDL_ControllerAxisEvent& e) {
    float v = float(e.value) / 32767.0f;
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad_x_ = v;
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad_y_ = -v;  // the pad's y points down, the joystick's up
    else
        return;
    dawn::Vec2 axes{std::clamp(pad_x_, -1.0f, 1.0f), std::clamp(pad_y_, -1.0f, 1.0f)};
    if (axes.length() < kPadDeadZone) axes = {};
    pad_axes(engine, axes);
    // On a menu a push of the stick moves the focus once, as the d-pad does; it moves again
    // only after the stick has come back near the centre.
    if (axes.length() < kPadReleased) {
        stick_pushed_ = false;
    } else if (!stick_pushed_ && axes.length() >= kPadPushed) {
        stick_pushed_ = true;
        dawn::KeyFocus& focus = engine.ui().focus();
        if (!focus.joystick_reachable()) {
            using dawn::Direction;
            focus.move(std::fabs(axes.x) >= std::fabs(axes.y)
                           ? (axes.x > 0 ? Direction::right : Direction::left)
                           : (axes.y > 0 ? Direction::up : Direction::down));
        }
    }
}

bool Frontend::pump_events(dawn::Engine& engine) {
    if (!window_) return true;
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) running = handle_event(engine, e) && running;
    return running;
}

void Frontend::handle_pad_button(dawn::Engine& engine, const SDL_ControllerButtonEvent& e) {
    bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    switch (e.button) {
        // The d-pad acts as the arrow keys, A as Enter.
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return key_event(engine, "Left", down);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return key_event(engine, "Right", down);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return key_event(engine, "Up", down);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return key_event(engine, "Down", down);
        case SDL_CONTROLLER_BUTTON_A: return key_event(engine, "Return", down);
        case SDL_CONTROLLER_BUTTON_B:  // backs out of a panel, never quits
            if (down) engine.ui().focus().back();
            return;
        default: return;
    }
}

bool Frontend::close_asked(dawn::Engine& engine) {
    // During a run the question comes first, since leaving loses the run; a second close while
    // it shows, or a close anywhere else, quits.
    if (engine.scene_index() != game::kBattleScene) return false;
    auto* confirm = engine.find<game::quit_confirm>();
    return confirm && confirm->ask();
}

bool Frontend::handle_window_event(dawn::Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_RENDER_TARGETS_RESET:
            redraw_ = true;  // the frame texture lost its picture
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone (a phone's GL context lost, a GPU reset): make them anew.
            if (window_drawer_) window_drawer_->drop_textures();
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            if (window_renderer_) fit_frame_to_window();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, restored: the window needs its picture again.
            redraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return close_asked(engine);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_frame_to_window();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(engine, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(engine, true);
            break;
        default: break;
    }
    return true;
}

void Frontend::handle_pointer_event(dawn::Engine& engine, const SDL_Event& e) {
    dawn::Ui& ui = engine.ui();
    // Renderer logical size: mouse positions arrive in logical pixels, fingers as 0..1 of it.
    auto finger = [](const SDL_TouchFingerEvent& f) {
        return dawn::Vec2{f.x * kLogicalWidth, f.y * kLogicalHeight};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.pointer_down({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.pointer_up({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (e.motion.state & SDL_BUTTON_LMASK)
                ui.pointer_move({float(e.motion.x), float(e.motion.y)});
            else
                ui.pointer_hover({float(e.motion.x), float(e.motion.y)});
            break;
        // One finger at a time is the pointer; the mouse events SDL makes from touches are
        // skipped above.
        case SDL_FINGERDOWN:
            if (!finger_down_) {
                finger_down_ = true;
                finger_ = e.tfinger.fingerId;
                ui.pointer_down(finger(e.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_down_ && e.tfinger.fingerId == finger_) ui.pointer_move(finger(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_down_ && e.tfinger.fingerId == finger_) {
                finger_down_ = false;
                ui.pointer_up(finger(e.tfinger));
            }
            break;
        default: break;
    }
}

void Frontend::handle_pad_device(dawn::Engine& engine, const SDL_ControllerDeviceEvent& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.which)) pads_.push_back(pad);
        return;
    }
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.which);
    if (auto it = std::find(pads_.begin(), pads_.end(), pad); pad && it != pads_.end()) {
        SDL_GameControllerClose(pad);
        pads_.erase(it);
        pad_x_ = pad_y_ = 0;
        stick_pushed_ = false;
        pad_axes(engine, {});
    }
}

bool Frontend::handle_event(dawn::Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
        case SDL_WINDOWEVENT: return handle_window_event(engine, e);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat)
                return key(engine, SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN,
                           (e.key.keysym.mod & KMOD_ALT) != 0, (e.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_pointer_event(engine, e); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: handle_pad_device(engine, e.cdevice); break;
        case SDL_CONTROLLERAXISMOTION: handle_pad_axis(engine, e.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handle_pad_button(engine, e.cbutton); break;
        default: break;
    }
    return true;
}

std::unique_ptr<dawn::AudioOutput> Frontend::open_audio(bool headless) {
    std::unique_ptr<dawn::AudioOutput> out;
    if (!headless) {
        out = open_mixer_audio();
        if (!out) std::fprintf(stderr, "dawnrpg: no audio device: sound is off\n");
    }
    if (!out) out = std::make_unique<dawn::SilentAudioOutput>();
    out->set_paused(!focused_);  // a window already left before the device opened
    return out;
}

}  // namespace dawn::app
