// Draws one frame of the engine's objects: the world through the scene's camera, then every
// canvas with its widgets. Owns the textures it makes (text, sprites) for one SDL renderer.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/scaled_copies.hpp"
#include "app/sheet_renderer.hpp"
#include "app/text_renderer.hpp"
#include "app/tile_layer_renderer.hpp"
#include "engine/widgets.hpp"

namespace dawn {
class Engine;
}

namespace dawn::app {

class FontLibrary;

inline constexpr int kLogicalWidth = 1920;
inline constexpr int kLogicalHeight = 1080;

class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the active camera's background (black without one) and draws everything
    // active and not removed, in logical pixels.
    void draw(dawn::Engine& engine);

    // Draws over the last frame drawn into the same target only the parts whose picture
    // changed since: the places of every widget, figure or text that moved, stepped, appeared or
    // went, each drawn again whole under a clip (damage.cpp). A battle where the figures idle and
    // a number floats redraws those, not the screen. Otherwise (most of the screen changed, the
    // order of things changed) or when `target_kept` is false (the target may not hold the last
    // frame), the same as draw(). The picture is the one draw() would make.
    // `as_hashed`: nothing ran since state_hash() on the same engine, so what it gathered is
    // drawn without gathering it again.
    void draw_changes(dawn::Engine& engine, bool target_kept, bool as_hashed = false);
    // The parts of the logical screen the last draw covered, whole pixels; nullopt when it drew
    // everything, empty when nothing had changed.
    const std::optional<std::vector<SDL_Rect>>& last_areas() const { return last_areas_; }
    // Whether the last draw moved the kept frame with the camera before drawing its areas: then
    // every pixel of the target may have changed.
    bool last_scrolled() const { return last_scrolled_; }
    // The pixels the target keeps, where the renderer may move them itself: `frame` is where the
    // logical screen lies in `surface`, in its pixels. Null: they cannot be reached, and a camera
    // that moved redraws everything.
    void keep_pixels_in(SDL_Surface* surface, const SDL_Rect& frame) {
        kept_ = surface;
        kept_frame_ = frame;
    }

    // A number that changes whenever what draw() would show changes (frame_hash.cpp).
    std::uint64_t state_hash(dawn::Engine& engine);

    const TextRenderer& text() const { return text_; }
    // Forgets every texture it made (sprites, tiles, text, shapes) without using them again,
    // for a render device that lost them all; the next draw makes them anew, in full.
    void drop_textures();
    // Output pixels per logical pixel of the target drawn into: text is rasterised to match.
    void set_density(float density) { text_.set_density(density); }
    // The pixel format of the target drawn into (ARGB8888 unless told).
    void set_target_format(Uint32 format) { scaled_.set_target_format(format); }
    // How a label's text is laid out in its box, in the language of the last frame drawn.
    TextRenderer::Layout label_layout(const dawn::Label& label);
    // The lines the label's text breaks into in its box, in the language of the last frame.
    std::vector<TextLine> label_lines(const dawn::Label& label);

    // One thing the frame shows where it shows it, for checking a screen's layout: a label by
    // the pixels its glyphs take, a widget by its rectangle, a world figure or label by where
    // the camera puts it.
    struct Box {
        const dawn::GameObject* object;
        const char* kind;               // "label", "image", "button", "slider", "scrollbar", "joystick",
                                        // "sprite", "world_label"
        dawn::Rect rect;                // logical pixels
        int layer;                      // drawing rank: a higher layer is drawn over a lower one
        const dawn::GameObject* group;  // the child of the canvas it stands under, or itself
    };
    // Everything the next frame would draw, in drawing order (what an opaque canvas hides is
    // left out).
    std::vector<Box> boxes(dawn::Engine& engine);

  private:
    struct WorldItem {
        int order;
        size_t index;  // creation order breaks ties
        const dawn::SpriteRenderer* sprite;
    };
    struct TileItem {
        int order;
        size_t index;
        const dawn::TileLayer* layer;
    };
    struct CanvasItem {
        int order;
        size_t index;
        const dawn::GameObject* object;
    };

    // One thing a frame draws, in drawing order: a tile layer, a world figure or label, or a
    // canvas component (a label after the other components of its object).
    struct Drawn {
        enum class Kind : std::uint8_t { tiles, sprite, world_label, widget };
        Kind kind;
        const void* what;    // the layer or component
        dawn::Rect bounds;   // the logical pixels its drawing may touch
        std::uint64_t look;  // changes whenever its picture does
        // Drawn whole wherever any of it is drawn: a scaled copy cut by a clip may land a pixel
        // apart from the same copy drawn whole. The large ones draw the same cut or whole.
        bool whole;
    };
    void collect(dawn::Engine& engine);
    // What the frame would draw (after collect), into drawn_now_ and frame_look_now_.
    void record(dawn::Engine& engine);
    void record_world();
    void record_subtree(const dawn::GameObject& object);
    void record_component(const dawn::Component& component);
    void box_subtree(const dawn::GameObject& object, const dawn::GameObject* group, int layer,
                     std::vector<Box>& out);
    void draw_collected();
    void draw_item(const Drawn& item, const dawn::Rect* within);
    // Whether an opaque image in the tree (a fill, a picture or sheet cell without a see-through
    // pixel) covers the whole logical screen.
    bool covers_screen(const dawn::GameObject& object);
    bool opaque(const dawn::Image& image);
    // Where the picture changed since the last draw, in whole pixels of the logical screen:
    // empty when nothing did, nullopt when it cannot be told apart or is most of the screen.
    std::optional<std::vector<SDL_Rect>> changed_areas();
    // After the camera moved: the output pixels every tile moved by, the same for all, or
    // nullopt when they moved apart (a move that is not whole output pixels).
    std::optional<SDL_Point> tiles_moved() const;
    // The areas a camera move by `moved` output pixels leaves to draw: the strip that came into
    // view and every thing that does not move with the tiles, where it was and where it is.
    void areas_after_scroll(SDL_Point moved, std::vector<dawn::Rect>& areas) const;
    // Moves the kept frame's pixels by `moved` output pixels; false when it cannot.
    bool scroll_kept(SDL_Point moved);
    // Grows each area over the whole of every small thing it touches (tiles are copies made at
    // their output size: cut by a clip they are pixel for pixel the same as whole).
    bool widen(std::vector<dawn::Rect>& areas) const;
    void draw_areas(const std::vector<SDL_Rect>& areas);
    // The font face of the language the save record holds (Traditional Chinese without one).
    static int face_of(dawn::Engine& engine);
    void draw_world_sprite(const dawn::SpriteRenderer& sprite);
    void draw_world_label(const dawn::WorldLabel& label);
    // How a world label is drawn: its style, and the point of the screen it is centred on.
    TextStyle world_label_style(const dawn::WorldLabel& label) const;
    dawn::Rect world_label_at(const dawn::WorldLabel& label) const;
    // Whether a world label centred on `at` may reach the screen; one that cannot draws nothing.
    static bool near_screen(const dawn::WorldLabel& label, const dawn::Rect& at);
    // Where a world sprite lands on the logical screen, through the camera.
    dawn::Rect screen_rect_of(const dawn::SpriteRenderer& sprite, const dawn::Camera& camera) const;
    void draw_component(const dawn::Component& component);
    void draw_image(const dawn::Image& image);
    void draw_button(const dawn::Button& button);
    void draw_slider(const dawn::Slider& slider);
    void draw_scrollbar(const dawn::Scrollbar& bar);
    void draw_joystick(const dawn::Joystick& stick);
    void draw_label(const dawn::Label& label);

    // A share held to 0..1, a value that is no number as 0: the fill amounts and positions of
    // the widgets, wherever they are drawn or told apart.
    static float clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
    void set_draw_color(dawn::Color c);
    void fill_rect(const dawn::Rect& r, dawn::Color c);
    void fill_rounded(const dawn::Rect& r, float radius, dawn::Color c);
    void fill_circle(dawn::Vec2 centre, float radius, dawn::Color c);
    void outline_rect(const dawn::Rect& r, float thickness, dawn::Color c);
    // Which pixels of a sprite image show anything (alpha above 0), one bit each.
    struct Coverage {
        int width = 0, height = 0;
        std::vector<bool> bits;
        // Whether any pixel of `r` (in image pixels) shows; an unknown image counts as shown.
        bool any(const dawn::Rect& r) const;
    };
    // The sprite's texture (or its mirror image), loaded on first use; null when it is
    // missing, which is logged once.
    SDL_Texture* sprite(const std::string& name, bool flipped = false);
    SDL_Texture* load_sprite(const std::string& name, bool flipped, Coverage* coverage = nullptr);
    void drop_sprites();
    // Draws the object's sheet frame into `dst`; false when the sheet or its image is missing.
    // A static skin (its "normal" state) over `r`; false when there is none to draw.
    bool draw_skin(const std::string& sheet, const dawn::GameObject& object, const dawn::Rect& r);
    struct SheetFrame {
        const dawn::SpriteSheet* sheet;
        SDL_Texture* texture;
        int frame;
        bool blank;  // no pixel of it shows
    };
    // The frame of the sheet that `object` shows now (or its skin `state`); nullopt when the
    // sheet or its image is missing.
    std::optional<SheetFrame> sheet_frame(const std::string& name, const dawn::GameObject& object, bool flip,
                                          const std::string* state);
    // Whether drawing the image would put any pixel on the screen.
    bool image_shows(const dawn::Image& image);
    bool draw_sheet(const std::string& name, const dawn::GameObject& object, dawn::Color tint,
                    const dawn::Rect& dst, bool flip = false, float fill = 1,
                    const std::string* state = nullptr);

    struct SpriteTextures {
        SDL_Texture* normal = nullptr;
        SDL_Texture* flipped = nullptr;
        bool flip_tried = false;
        Coverage coverage;  // of the normal image
    };
    // Round shapes are white disc textures made once per size and drawn unscaled: the
    // software renderer's blended triangles and scaled copies allocate on every draw.
    class Shapes {
      public:
        Shapes() = default;
        ~Shapes() { clear(); }
        Shapes(const Shapes&) = delete;
        Shapes& operator=(const Shapes&) = delete;
        // Its pixels go to `scaled`, which must outlive the disc.
        SDL_Texture* disc(SDL_Renderer* renderer, ScaledCopies& scaled, int diameter);
        void clear();

      private:
        static constexpr int kMaxDiameter = 2048;
        static constexpr size_t kMaxSizes = 64;
        std::unordered_map<int, SDL_Texture*> discs_;
        ScaledCopies* scaled_ = nullptr;
    };

    SDL_Renderer* renderer_;
    TextRenderer text_;
    ScaledCopies scaled_;  // of the sprites' frames and tiles, at the sizes they are drawn
    TileLayerRenderer tiles_;
    dawn::Engine* engine_ = nullptr;  // during draw()
    int face_ = 0;                    // font face of the language on screen
    std::string assets_dir_;
    int scene_ = -1;  // the engine's scene at the last draw
    std::unordered_map<std::string, SpriteTextures> sprites_;
    Shapes shapes_;
    SheetRenderer sheets_;

    // Scratch kept between frames so steady frames do not allocate.
    const dawn::Camera* camera_ = nullptr;
    // Where the world is seen from: the camera's place, on whole output pixels below 1:1, so a
    // camera's move moves the tiles by whole output pixels, all as one (collect()).
    dawn::Vec2 eye_{};
    std::vector<WorldItem> world_;
    std::vector<TileItem> tile_layers_;
    std::vector<const dawn::WorldLabel*> world_labels_;
    std::vector<CanvasItem> canvases_;
    size_t first_canvas_ = 0;  // the canvases before it lie under an opaque one
    bool world_hidden_ = false;
    std::vector<Drawn> drawn_now_;
    std::uint64_t frame_look_now_ = 0;      // what every item's picture hangs on: the background, the face
    dawn::Vec2 eye_now_{};                  // the camera's place, when there is one
    const dawn::Engine* hashed_ = nullptr;  // what the last state_hash() gathered from
    // What the last draw into the target showed.
    bool drawn_ = false;
    std::vector<Drawn> drawn_last_;
    std::uint64_t frame_look_last_ = 0;
    dawn::Vec2 eye_last_{};
    SDL_Surface* kept_ = nullptr;
    SDL_Rect kept_frame_{};
    std::optional<SDL_Point> scroll_;  // of the draw being made
    bool last_scrolled_ = false;
    std::unordered_map<const void*, size_t> last_index_;  // scratch of changed_areas()
    std::optional<std::vector<SDL_Rect>> last_areas_;
};

}  // namespace dawn::app
