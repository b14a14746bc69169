// Small helpers for scene builders: screen-space objects with one widget each.
#pragma once

#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/widgets.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

// The skill catalogue, then the save record: the record sizes its arrays from the catalogue
// when it is created, and every later reader finds both.
void build_catalogue_and_save(Engine& e);

// The UI skin: buttons (normal, pressed and disabled looks) and boxes, as nine-patch sheets.
inline constexpr const char* kButtonSkin = "ui_button";
inline constexpr const char* kPanelSkin = "ui_panel";
// A card that says something over the screen (a region's name, a hint, the defeat) and a box
// that asks: opaque, so nothing beneath shows through the text the player reads. The panel
// skin is drawn opaque for the same reason.
inline constexpr Color kCardFill{16, 20, 34, 255};
inline constexpr Color kCardOutline{236, 200, 120, 255};

GameObject& make_canvas(Engine& e, const std::string& name, int order = 0);
Image& make_image(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                  Color color);
Label& make_label(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                  int font_size, const std::string& text);
// A box in the panel skin.
Image& make_box(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size);
// A button in the button skin, with its caption as a child label named NAME + "_text".
Button& make_button(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& caption);
// The caption object of a button that make_button made.
GameObject& caption_of(Button& button);

}  // namespace dawn::game
