// UI widgets and drawable components. They hold state only; the front end draws them.
//
// Screen-space objects live under an object with a Canvas: their positions are logical pixels
// of the 1920 x 1080 screen (origin top-left, y down) and a widget's rectangle is centred on
// its object's position, `size` scaled by the object's world scale. World objects are drawn
// through the scene's Camera, in world units (y up).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"

namespace dawn {

namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// Marks a screen-space root; canvases draw after the world, in `order`.
class Canvas final : public Component {
  public:
    int order = 0;
};

// The rectangle of a screen-space object, in logical pixels.
Rect screen_rect(const GameObject& o, Vec2 size);

enum class Align { left, centre, right };

// Text. A rich label reads <color=#RRGGBB> / <color=#RRGGBBAA> / <color=name> ... </color>.
class Label : public Component {
  public:
    Vec2 size{200, 50};
    int font_size = 32;
    Color color = colors::white;
    Align align = Align::centre;
    bool rich = true;
    bool wrap = true;
    // A rim of this colour around the glyphs (clear: none), so a text stays readable over a
    // bright effect behind it; it fades with the text.
    Color rim = colors::clear;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    Rect rect() const { return screen_rect(object(), size); }

  private:
    std::string text_;
};

// A filled rectangle, optionally a sprite from assets/sprites (by file stem).
class Image final : public Component {
  public:
    Vec2 size{100, 100};
    Color color = colors::white;
    std::string sprite;  // empty: a plain rectangle of `color`
    std::string sheet;   // sprite sheet whose frame follows this object's Animator; wins over `sprite`
    std::string state;   // a state of `sheet` always shown (an icon of an atlas); empty: the Animator picks
    float fill_amount = 1.0f;  // horizontal fill from the left, 0 to 1
    float corner = 0;          // corner radius in logical pixels
    Color outline = colors::clear;
    // Takes the taps and drags that land on it, so nothing drawn beneath reacts: on for a
    // panel's shade and background, off for decoration.
    bool catch_input = false;
    Rect rect() const { return screen_rect(object(), size); }
};

// One bound operation, resolved when bound: `op` of the target's registered type, invoked on
// `target` with `arg` (already of the operation's kind).
struct Binding {
    ObjRef<Component> target;
    const Operation* op = nullptr;
    OpArg arg;
};

class Button final : public Component {
  public:
    Vec2 size{240, 80};
    bool interactable = true;
    Color color{70, 90, 140, 255};
    Color disabled_color{60, 60, 70, 255};
    std::string sheet;  // UI skin sheet with states "normal", "pressed", "disabled"; empty: plain colour
    std::vector<Binding> bindings;                 // invoked in order on a tap
    std::vector<std::function<void()>> listeners;  // engine-side reactions (click sounds)
    bool cancel = false;                           // a close or back button: Escape and the pad's B press it
    // The button a panel offers first (its one button, or the safe answer of a question): when
    // the keyboard's focus is on nothing reachable it lands here, so Enter presses it at once.
    bool first_focus = false;
    // A tap, or the focus arriving, while the button is shown but not interactable: the game
    // says why it cannot be used. Such a button stays reachable by the keyboard's focus.
    std::function<void()> refused;

    // Binds OPERATION of the target's registered type. An operation that type does not have,
    // or an argument it cannot take, is an error line naming the button and the operation
    // ("button NAME: cannot bind TYPE.OPERATION"), and nothing is bound: a scene with a wrong
    // binding says so when it is built, not when the player taps.
    bool bind(Component& target, std::string_view operation, const OpArg& arg = {});
    // A player's tap: nothing happens when the button is hidden or not interactable.
    bool tap();
    Rect rect() const { return screen_rect(object(), size); }
};

// A value bar. It shows a value; only an interactable one follows the pointer.
class Slider final : public Component {
  public:
    Vec2 size{400, 30};
    bool interactable = false;
    float min = 0, max = 1, value = 0;
    Color fill{90, 200, 120, 255};
    Color back{40, 40, 50, 255};
    std::string back_sheet, fill_sheet;  // skins of the track and the filled part, or plain colours
    // A pointer at the point: the value across the bar from left (min) to right (max).
    void drag_to(Vec2 screen_point);
    Rect rect() const { return screen_rect(object(), size); }
};

// A bar with a handle; only an interactable one follows the pointer.
class Scrollbar final : public Component {
  public:
    Vec2 size{30, 400};
    bool interactable = false;
    float value = 0;                       // 0 to 1
    float bar_size = 1;                    // visible part, 0 to 1
    std::string back_sheet, handle_sheet;  // skins of the track and the handle, or plain colours
    // A pointer at the point: 0 at the bottom (or left) to 1 at the top (or right).
    void drag_to(Vec2 screen_point);
    Rect rect() const { return screen_rect(object(), size); }
};

// Base of layout containers: padding, the container rectangle, the children that take part,
// and placement of a child along one axis (0 horizontal, 1 vertical), from the container's
// left or top edge.
class LayoutGroup : public Component {
  public:
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
    } padding;
    Vec2 size{400, 400};

    Rect rect() const { return screen_rect(object(), size); }
    // The active children that carry a Label, Image, Button or LayoutGroup, in child order.
    std::vector<GameObject*> child_rectangles() const;
    void set_child_along_axis(GameObject& child, int axis, float pos, float size);
    // Runs the layout; subclasses place their children.
    virtual void calculate_layout_input_horizontal() {}
    virtual void calculate_layout_input_vertical() {}
    virtual void set_layout_horizontal() {}
    virtual void set_layout_vertical() {}
    void layout() {
        calculate_layout_input_horizontal();
        calculate_layout_input_vertical();
        set_layout_horizontal();
        set_layout_vertical();
    }
    void start() override { layout(); }
};

// The on-screen stick. Axes are -1 to 1; the handle moves at most `handle_range` x half the
// background's size from the centre.
class Joystick final : public Component {
  public:
    Vec2 size{300, 300};
    float handle_range = 1.0f;
    float dead_zone = 0.0f;
    std::string back_sheet, handle_sheet;  // pictures of the base and the handle, or plain discs

    float horizontal() const { return axes_.x; }
    float vertical() const { return axes_.y; }
    Vec2 handle_offset() const;  // in logical pixels, y down
    // Pointer or scripted input: a drag to a point, or axes held directly (keys, pad, script).
    void drag_to(Vec2 screen_point);
    void hold(Vec2 axes);
    void release();
    bool held() const { return held_; }
    // Where the base is drawn: at its object, or under the finger while a floating stick is
    // held.
    Rect rect() const;

    // A floating stick: when set (not empty), a press anywhere in this area brings the base
    // under the finger, kept whole inside the area, and a release sends it home. The axes and
    // the handle's reach are measured from the base as ever.
    Rect catch_area;
    bool floating() const { return catch_area.w > 0 && catch_area.h > 0; }
    // The area a press takes: the catch area of a floating stick, else the base.
    Rect hit_rect() const { return floating() ? catch_area : rect(); }
    // A press at the point: a floating stick's base comes to it, then the drag begins.
    void press_at(Vec2 screen_point);

  private:
    Vec2 axes_;
    Vec2 float_offset_;  // the base's shift from its object while held, in logical pixels
    bool held_ = false;
};

// Plays states by name; a state lasts `seconds` (game time) and may loop. An event at the
// end of a state invokes an operation on a component of the same object (animation events).
class Animator : public Component {
  public:
    struct State {
        std::string name;
        float seconds = 0.5f;
        bool loop = false;
        std::string end_event;  // "TYPE.OPERATION" on this object, or empty
        std::string next;       // state to go to when it ends, or empty to hold
    };
    std::vector<State> states;
    std::string default_state;

    void play(const std::string& state);
    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;
    const std::string& current() const { return current_; }
    float state_time() const { return time_; }
    int plays() const { return plays_; }  // how many times play() started a state

    void on_enable() override;
    void update() override;

  private:
    const State* state(const std::string& name) const;
    std::string current_;
    float time_ = 0;
    int plays_ = 0;
    std::vector<std::pair<std::string, bool>> bools_;
};

// Plays clips through the engine's audio output.
class AudioSource : public Component {
  public:
    ClipRef clip;
    bool loop = false;
    bool play_on_awake = false;

    float volume() const { return volume_; }
    void set_volume(float v);  // 0 to 1; also applies to what is playing
    void play();
    void stop();
    bool is_playing() const;
    // Overlapping plays of short clips; each plays at volume x scale. A clip that is not
    // ready yet is dropped: a late effect would sound out of place.
    void play_one_shot(const ClipRef& c, float scale = 1.0f);

    void start() override {
        if (play_on_awake) play();
    }
    // A loop asked for before its clip was ready starts once it is.
    void update() override;
    void on_disable() override { stop(); }

  private:
    struct Shot {
        int voice;
        float scale;
    };
    float volume_ = 1.0f;
    int voice_ = -1;
    bool waiting_ = false;     // play() came before the clip was ready
    std::vector<Shot> shots_;  // one-shots that may still be sounding
};

// A key that shows or hides an object (developer panels); works wherever its object is.
class KeyShortcut : public Component {
  public:
    std::string key;  // SDL key name, e.g. "F9"
    ObjRef<GameObject> toggles;
};

// A world-space rectangle or sprite, drawn through the camera.
class SpriteRenderer : public Component {
  public:
    Vec2 size{1, 1};  // world units
    Color color = colors::white;
    std::string sprite;
    std::string sheet;  // sprite sheet whose frame follows this object's Animator; wins over `sprite`
    bool flip_x = false;
    int order = 0;
};

// A grid of tiles drawn in the world through the camera, below every sprite, centred on its
// object. Tile ids follow the Tiled map editor: 0 is no tile; a tileset covers the ids from
// its first id on, left to right and top to bottom in its image.
class TileLayer : public Component {
  public:
    struct Tileset {
        uint32_t first_id = 1;
        int columns = 1;                      // tiles in one row of the image
        int count = 0;                        // tiles in the image
        int tile_width = 0, tile_height = 0;  // one tile, in the image's pixels
        std::string image;                    // path under the assets folder
    };
    int columns = 0, rows = 0;
    Vec2 tile_size{1, 1};         // one tile, in world units
    std::vector<uint32_t> tiles;  // row-major, top row first; columns x rows ids
    std::vector<Tileset> tilesets;
    int order = 0;  // among tile layers, lowest first

    // The id at a cell, 0 outside the grid.
    uint32_t at(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns || row >= rows) return 0;
        size_t i = size_t(row) * size_t(columns) + size_t(column);
        return i < tiles.size() ? tiles[i] : 0;
    }
    // The tileset holding the id, or none.
    const Tileset* tileset_of(uint32_t id) const {
        const Tileset* found = nullptr;
        for (const Tileset& t : tilesets)
            if (id >= t.first_id && id - t.first_id < uint32_t(t.count) &&
                (!found || t.first_id > found->first_id))
                found = &t;
        return found;
    }
};

// World text (names over figures, damage numbers in the world).
class WorldLabel : public Component {
  public:
    int font_size = 28;
    Color color = colors::white;
    std::string text;
};

// The world camera: what it shows is centred on its object's position.
class Camera : public Component {
  public:
    float pixels_per_unit = 64;
    Color background{20, 24, 32, 255};
};

}  // namespace dawn
