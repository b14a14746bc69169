// The canvas widgets drawn: images, buttons with their focus frame and hover light, sliders,
// scrollbars, the on-screen joystick and labels, each in its sheet's art where it has one.
#include <algorithm>
#include <cmath>

#include "app/draw_kind.hpp"
#include "app/renderer.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

constexpr dawn::Color kJoystickBack{255, 255, 255, 56};
constexpr dawn::Color kJoystickHandle{255, 255, 255, 150};
constexpr dawn::Color kScrollTrack{255, 255, 255, 40};
constexpr dawn::Color kScrollHandle{210, 210, 220, 200};
constexpr dawn::Color kFocusOutline{255, 214, 64, 255};
constexpr dawn::Color kHoverLight{255, 255, 255, 56};  // over a hovered button, under its caption

}  // namespace

// The casts are unchecked, so draw_kind must answer with a kind that matches the component's real
// type. A kind without a case here draws nothing.
void Renderer::draw_component(const dawn::Component& c) {
    switch (draw_kind(c)) {
        case DrawKind::image: return draw_image(static_cast<const dawn::Image&>(c));
        case DrawKind::button: return draw_button(static_cast<const dawn::Button&>(c));
        case DrawKind::slider: return draw_slider(static_cast<const dawn::Slider&>(c));
        case DrawKind::scrollbar: return draw_scrollbar(static_cast<const dawn::Scrollbar&>(c));
        case DrawKind::joystick: return draw_joystick(static_cast<const dawn::Joystick&>(c));
        default: return;
    }
}

void Renderer::draw_image(const dawn::Image& image) {
    dawn::Rect r = image.rect();
    float fill = clamp01(image.fill_amount);
    if (fill <= 0) return;
    const std::string* state = image.state.empty() ? nullptr : &image.state;
    // When draw_sheet succeeds the method ends here, which is why this branch draws the outline
    // itself. When it returns false the sprite gets its turn, then the plain rounded fill.
    if (!image.sheet.empty() && draw_sheet(image.sheet, image.object(), image.color, r, false, fill, state)) {
        if (image.outline.a > 0) outline_rect(r, 2, image.outline);
        return;
    }
    SDL_Texture* texture = image.sprite.empty() ? nullptr : sprite(image.sprite);
    if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // SDL keeps colour and alpha mods on the texture, so both are set before each copy, even
        // for plain white; otherwise a tint from an earlier draw of the same texture would carry
        // over.
        SDL_SetTextureColorMod(texture, image.color.r, image.color.g, image.color.b);
        SDL_SetTextureAlphaMod(texture, image.color.a);
        // A partly filled image is a cut of the whole one's copy.
        scaled_.copy(renderer_, texture, {0, 0, tw, th}, {r.x, r.y, r.w, r.h}, fill);
    } else {
        // The fill is cut from the left: 200 wide at a fill of 0.25 draws 50. The outline below
        // still follows the full rect.
        fill_rounded({r.x, r.y, r.w * fill, r.h}, image.corner, image.color);
    }
    if (image.outline.a > 0) outline_rect(r, 2, image.outline);
}

void Renderer::draw_button(const dawn::Button& button) {
    dawn::Rect r = button.rect();
    // The control that Enter would press wears a bright frame around it.
    if (&button == engine_->ui().focus().last_focused())
        outline_rect({r.x - 8, r.y - 8, r.w + 16, r.h + 16}, 5, kFocusOutline);
    // A fifth of the short side, capped at 16: a 200 by 60 button gets 12, and the cap holds from
    // a short side of 80 up. The face and the hover light share it so that their corners match.
    const float radius = std::min(16.0f, std::min(r.w, r.h) * 0.2f);
    // The plain face is drawn when there is no sheet or the sheet fails to draw. Only that
    // fallback picks disabled_color here; a sheet is drawn in white and gets its look from the
    // state name.
    if (button.sheet.empty() || !draw_sheet(button.sheet, button.object(), dawn::colors::white, r, false, 1,
                                            &SheetRenderer::button_state(button, engine_->ui())))
        fill_rounded(r, radius, button.interactable ? button.color : button.disabled_color);
    // The mouse over a button it could press lights it, short of the pressed look.
    if (&button == engine_->ui().hovered() && engine_->ui().pressed() != &button)
        fill_rounded(r, radius, kHoverLight);
}

void Renderer::draw_slider(const dawn::Slider& slider) {
    dawn::Rect r = slider.rect();
    if (!draw_skin(slider.back_sheet, slider.object(), r)) fill_rect(r, slider.back);
    float span = slider.max - slider.min;
    // An empty range would divide by zero, so it counts as nothing filled. With min 0, max 10 and
    // value 2.5, t is 0.25; values outside the range are clamped.
    float t = span != 0 ? clamp01((slider.value - slider.min) / span) : 0.0f;
    dawn::Rect filled{r.x, r.y, r.w * t, r.h};
    // The skin is given the narrowed rect with a full fill, unlike draw_image, which passes the
    // whole rect and the fraction.
    if (t > 0 && !draw_skin(slider.fill_sheet, slider.object(), filled)) fill_rect(filled, slider.fill);
}

// Returns false for an empty name as well as for a sheet that could not be drawn, so callers pair
// it with a plain shape as the fallback.
bool Renderer::draw_skin(const std::string& sheet, const dawn::GameObject& object, const dawn::Rect& r) {
    static const std::string normal = "normal";
    return !sheet.empty() && draw_sheet(sheet, object, dawn::colors::white, r, false, 1, &normal);
}

void Renderer::draw_scrollbar(const dawn::Scrollbar& bar) {
    dawn::Rect r = bar.rect();
    if (!draw_skin(bar.back_sheet, bar.object(), r)) fill_rect(r, kScrollTrack);
    float size = clamp01(bar.bar_size), value = clamp01(bar.value);
    dawn::Rect handle;
    // A square bar counts as vertical.
    if (r.h >= r.w) {
        // Vertical bars run bottom to top: value 0 puts the handle at the bottom.
        float h = r.h * size;
        // The handle travels over the height it leaves free. With a height of 200 and size 0.25 it
        // is 50 tall, starting 150 below the top at value 0 and at the top at value 1.
        handle = {r.x, r.y + (r.h - h) * (1 - value), r.w, h};
    } else {
        float w = r.w * size;
        handle = {r.x + (r.w - w) * value, r.y, w, r.h};
    }
    if (size > 0 && !draw_skin(bar.handle_sheet, bar.object(), handle)) fill_rect(handle, kScrollHandle);
}

void Renderer::draw_joystick(const dawn::Joystick& stick) {
    dawn::Rect r = stick.rect();
    dawn::Vec2 c = r.centre();
    // The base is a circle fitted to the shorter side and centred: a 200 by 120 rect gives radius
    // 60.
    float radius = std::min(r.w, r.h) / 2;
    if (!draw_skin(stick.back_sheet, stick.object(), {c.x - radius, c.y - radius, 2 * radius, 2 * radius}))
        fill_circle(c, radius, kJoystickBack);
    dawn::Vec2 scale = stick.object().world_scale();
    // The offset is scaled to the screen by magnitude only, so a mirrored object does not flip the
    // knob: (10, 0) at scale (-2, 2) becomes (20, 0).
    dawn::Vec2 offset = stick.handle_offset() * dawn::Vec2{std::fabs(scale.x), std::fabs(scale.y)};
    const float knob =
        radius * (stick.handle_sheet.empty() ? 0.42f : 0.5f);  // the art's handle is half the base
    const dawn::Vec2 k = c + offset;
    if (!draw_skin(stick.handle_sheet, stick.object(), {k.x - knob, k.y - knob, 2 * knob, 2 * knob}))
        fill_circle(k, knob, kJoystickHandle);
}

void Renderer::draw_label(const dawn::Label& label) {
    // The style is filled by position, so the order must follow TextStyle's fields. label_lines
    // and label_layout build the same style without the rim; a change to the others belongs in all
    // three, or measured text stops matching drawn text.
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_, label.rim};
    text_.draw(label.text(), style, label.rect(), label.object().world_scale());
}

std::vector<TextLine> Renderer::label_lines(const dawn::Label& label) {
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_};
    return text_.lines(label.text(), style, label.rect());
}

TextRenderer::Layout Renderer::label_layout(const dawn::Label& label) {
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_};
    return text_.layout(label.text(), style, label.rect(), label.object().world_scale());
}

}  // namespace dawn::app
