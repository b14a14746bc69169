#include "game/ui/ui_builders.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/journal/journal.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"

namespace dawn::game {

namespace {
constexpr float kCaptionInset = 18;  // logical pixels between a button's edge and its caption
}  // namespace

void build_catalogue_and_save(Engine& e) {
    load_catalogue_asset(e.create("skill_manager").add<skill_manager>(), e);
    // A scene after the first removes its record at once: the kept one serves.
    e.create("player_savedata").add<player_savedata>();
    // The journal beside it, kept the same way; it never reads or writes the save file.
    e.create("journal").add<journal>();
}

GameObject& make_canvas(Engine& e, const std::string& name, int order) {
    GameObject& o = e.create(name);
    o.add<Canvas>().order = order;
    return o;
}

Image& make_image(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                  Color color) {
    GameObject& o = e.create(name, &parent);
    o.set_position(centre);
    Image& i = o.add<Image>();
    i.size = size;
    i.color = color;
    return i;
}

Image& make_box(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Image& i = make_image(e, parent, name, centre, size, colors::white);
    i.sheet = kPanelSkin;
    return i;
}

Label& make_label(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                  int font_size, const std::string& text) {
    GameObject& o = e.create(name, &parent);
    o.set_position(centre);
    Label& l = o.add<Label>();
    l.size = size;
    l.font_size = font_size;
    l.set_text(text);
    return l;
}

Button& make_button(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& caption) {
    GameObject& o = e.create(name, &parent);
    o.set_position(centre);
    Button& b = o.add<Button>();
    b.size = size;
    b.sheet = kButtonSkin;
    // The caption keeps clear of the skin's frame on both sides, and a long one shrinks on
    // its line rather than wrapping onto the frame's lower edge.
    const float inset = std::min(kCaptionInset, size.x / 8);
    Label& text = make_label(e, o, name + "_text", centre, {size.x - 2 * inset, size.y},
                             static_cast<int>(size.y * 0.45f), caption);
    text.wrap = false;
    return b;
}

GameObject& caption_of(Button& button) { return *button.object().children().front(); }

}  // namespace dawn::game
