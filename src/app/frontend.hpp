// The SDL2 front end: a window (or an offscreen surface when headless), the frame drawn from
// the engine's objects, input fed back to the engine, screenshots and the audio device.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/text_renderer.hpp"
#include "engine/audio.hpp"

namespace dawn {
class Engine;
}

namespace dawn::app {

class FontLibrary;
class Renderer;
using TextLayout = TextRenderer::Layout;

struct FrontendOptions {
    bool headless = false;
    int window_w = 1280, window_h = 720;
    bool fullscreen = false;
};

class Frontend {
  public:
    // Null with `error` set (no display, no CJK font...).
    static std::unique_ptr<Frontend> create(const FrontendOptions& options, std::string& error);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Draws one frame into the 1920 x 1080 logical target; `hashed`: the drawer's state_hash()
    // was taken of it just now.
    void render(dawn::Engine& engine, bool hashed = false);
    // Windowed: shows the rendered frame. Headless: nothing.
    void present();
    // Renders and presents only when what would be drawn differs from what was last shown
    // (or the window asked for its picture again); true when it drew. A still screen costs
    // one pass over the drawn state, no drawing. Headless it draws into the offscreen target.
    bool show(dawn::Engine& engine);
    // Frames that show() drew.
    long long drawn_frames() const { return drawn_frames_; }
    // Sleeps up to `seconds`, waking early when a window event arrives (left queued).
    void wait_for_event(double seconds);
    // The last rendered frame as a 1920 x 1080 PNG. Windowed, the engine last rendered is
    // drawn again offscreen, so it must still exist.
    bool save_png(const std::string& path, std::string& error);
    // Windowed: SDL events into engine.ui() and the key axes; false when the window is closed
    // (outside a run, or a second time) or a signal ends the game. Headless: always true.
    bool pump_events(dawn::Engine& engine);
    // One SDL event, as pump_events takes each: false when it asks to quit. Pad buttons and
    // axes need no open device, so events made up in a test work as a real pad's.
    bool handle_event(dawn::Engine& engine, const SDL_Event& e);
    // The window's close button: false (quit) unless a run is on, whose question it then shows.
    bool close_asked(dawn::Engine& engine);
    // A key by SDL name, from the keyboard or a script, with its modifiers held or named in it
    // ("Shift+Tab", see parse_chord): Escape presses the topmost panel's
    // close or back button, and with none shows the quit question on the start scene's menu
    // (false, quit, only where the scene has none); F11 or
    // Alt+Enter toggles fullscreen, the rest goes to the game's key handling.
    bool key(dawn::Engine& engine, std::string_view name, bool down, bool alt = false, bool shift = false);
    // The window lost (false) or gained its focus: game time pauses and the sound is muted,
    // both resumed as they were on return; held keys are released on loss.
    void focus(dawn::Engine& engine, bool focused);
    // The audio device (our mixer on SDL audio), or a silent output when headless or none opens; paused
    // while the window is away.
    std::unique_ptr<dawn::AudioOutput> open_audio(bool headless);

    bool headless() const { return !window_; }
    // Name of the SDL renderer in use ("software", "opengl"...).
    std::string renderer_name() const;
    // How a label's text is laid out in its box by the renderer that draws the frame, in the
    // language of the last frame rendered.
    TextLayout label_layout(const dawn::Label& label);
    // The lines the label's text breaks into in its box, in the language of the last frame.
    std::vector<TextLine> label_lines(const dawn::Label& label);
    // The `boxes` dump of the frame that would be drawn now (app/text_dump.hpp).
    std::string dump_boxes(dawn::Engine& engine);
    // Text textures made so far (cache misses): unchanged between steady frames.
    size_t text_cache_misses() const;

  private:
    Frontend() = default;
    bool init_video(std::string& error);
    bool open_window(const FrontendOptions& options, std::string& error);
    bool open_offscreen(std::string& error);
    // The renderer that draws the frame: the window's, or the offscreen target's, opened at
    // its first use.
    Renderer& drawer();
    void toggle_fullscreen();
    void set_fullscreen(bool on);
    // Sizes the frame to the window's letter-boxed area in output pixels once that area is
    // larger than the logical screen, so text and art are drawn at the display's resolution.
    void fit_frame_to_window();
    // A frame texture of w x h in the window's pixel format where it has four bytes a pixel.
    SDL_Texture* make_frame(int w, int h);
    // Tells the window's drawer the frame's pixel format.
    void fit_drawer_to_frame();
    // The software renderer's window with a frame that fills its letter-boxed area 1:1: only
    // the parts that changed are copied and sent (SDL_UpdateWindowSurfaceRects); into present_.
    bool presents_in_parts() const;
    void copy_frame_in_parts();
    // Whether a frame of w x h fills the letter-boxed area of an ow x oh window 1:1.
    static bool fills_window_at(int w, int h, int ow, int oh);
    // The software renderer's window, the frame 1:1 in it: drawn straight into the window's
    // surface at `density`, without a frame texture.
    void draw_into_window_at(float density);
    void draw_into_window(dawn::Engine& engine, bool hashed);
    std::vector<SDL_Rect> changed_parts(const SDL_Rect& frame) const;
    // The steps of handle_event: the window's and renderer's events (false to quit), the
    // mouse and one finger as the pointer, pads coming and going, their sticks and buttons.
    bool handle_window_event(dawn::Engine& engine, const SDL_Event& e);
    void handle_pointer_event(dawn::Engine& engine, const SDL_Event& e);
    void handle_pad_device(dawn::Engine& engine, const SDL_ControllerDeviceEvent& e);
    void handle_pad_axis(dawn::Engine& engine, const SDL_ControllerAxisEvent& e);
    void handle_pad_button(dawn::Engine& engine, const SDL_ControllerButtonEvent& e);

    // An offscreen 1920 x 1080 surface with its own software renderer.
    struct Offscreen {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<Renderer> drawer;
        ~Offscreen();
    };

    std::unique_ptr<FontLibrary> fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Rect windowed_{0, 0, 0, 0};  // the window's place before fullscreen, restored after it
    SDL_Renderer* window_renderer_ = nullptr;
    std::unique_ptr<Renderer> window_drawer_;
    // The frame is drawn into this texture and scaled to the window in one copy: pieces
    // scaled one by one leave seams at rounded corners. It holds 1920 x 1080 logical pixels at
    // `density_` output pixels each (1, or more in a window larger than the logical screen).
    SDL_Texture* frame_ = nullptr;
    float density_ = 1;
    bool software_window_ = false;  // SDL's software renderer on the window's own surface
    bool direct_ = false;           // the frame is drawn into the window's surface, no texture
    // What the next present sends, in window pixels; nullopt: the whole window the usual way.
    std::optional<std::vector<SDL_Rect>> present_;
    std::unique_ptr<Offscreen> offscreen_;  // headless target, or windowed screenshots
    dawn::Engine* last_engine_ = nullptr;
    bool shown_ = false;   // a frame has been shown
    bool redraw_ = false;  // the window needs its picture again, changed or not
    bool focused_ = true;  // the window has the focus (or is headless)
    std::uint64_t shown_hash_ = 0;
    long long drawn_frames_ = 0;
    std::vector<SDL_GameController*> pads_;
    float pad_x_ = 0, pad_y_ = 0;
    bool stick_pushed_ = false;  // the left stick is out of the centre: it has moved the focus
    bool video_ = false;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
};

}  // namespace dawn::app
