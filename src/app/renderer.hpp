// Draws one frame of the engine's objects: the world through the scene's camera, then every
// canvas with its widgets. Owns the textures it makes (text, sprites) for one SDL renderer.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/text_renderer.hpp"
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

    const TextRenderer& text() const { return text_; }

private:
    struct WorldItem {
        int order;
        size_t index;  // creation order breaks ties
        const dawn::SpriteRenderer* sprite;
    };
    struct CanvasItem {
        int order;
        size_t index;
        const dawn::GameObject* object;
    };

    void collect(dawn::Engine& engine);
    void draw_world(const dawn::Camera& camera);
    void draw_subtree(const dawn::GameObject& object);
    void draw_component(const dawn::Component& component);
    void draw_image(const dawn::Image& image);
    void draw_button(const dawn::Button& button);
    void draw_slider(const dawn::Slider& slider);
    void draw_scrollbar(const dawn::Scrollbar& bar);
    void draw_joystick(const dawn::Joystick& stick);
    void draw_label(const dawn::Label& label);

    void set_draw_color(dawn::Color c);
    void fill_rect(const dawn::Rect& r, dawn::Color c);
    void fill_rounded(const dawn::Rect& r, float radius, dawn::Color c);
    void fill_circle(dawn::Vec2 centre, float radius, dawn::Color c);
    void outline_rect(const dawn::Rect& r, float thickness, dawn::Color c);
    void fill_polygon(dawn::Vec2 centre, dawn::Color c);  // fan over outline_points_
    // The sprite's texture, loaded on first use; null (logged once) when it is missing.
    SDL_Texture* sprite(const std::string& name);

    SDL_Renderer* renderer_;
    TextRenderer text_;
    dawn::Engine* engine_ = nullptr;  // during draw()
    std::string assets_dir_;
    std::unordered_map<std::string, SDL_Texture*> sprites_;

    // Scratch kept between frames so steady frames do not allocate.
    const dawn::Camera* camera_ = nullptr;
    std::vector<WorldItem> world_;
    std::vector<const dawn::GameObject*> world_labels_;
    std::vector<CanvasItem> canvases_;
    std::vector<SDL_FPoint> outline_points_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace dawn::app
