#include "game/ui/refusal_note.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/audio/audiomanager_.hpp"

namespace dawn::game {

namespace {
constexpr float kGap = 20;     // the note stands on the control's top edge, just over it
constexpr float kMargin = 20;  // the note keeps this far inside the screen
constexpr Vec2 kScreen{1920, 1080};

// About the width the text takes at the note's size: Latin letters near half an em, the
// Chinese and Japanese ones a whole em, and room on both sides.
float note_width(const std::string& text, int font_size) {
    float ems = 0;
    for (unsigned char ch : text) {
        if (ch < 0x80)
            ems += 0.52f;
        else if (ch >= 0xC0)
            ems += 1.0f;  // the first byte of a wide character
    }
    return std::clamp(ems * float(font_size) + 64, 240.0f, 760.0f);
}
}  // namespace

void refusal_note::say(const Button& near, const std::string& reason, Place place) {
    Label* l = text.get();
    Image* b = box.get();
    moment_card* c = card.get();
    if (!l || !b || !c) return;
    l->set_text(reason);
    if (line_height_ == 0) line_height_ = b->size.y;
    const Rect r = near.rect();
    // On the control the note hides its whole face, so no half-covered caption shows round it.
    const bool over = place == Place::over;
    b->size.x = std::max(note_width(reason, l->font_size), over ? r.w : 0.0f);
    b->size.y = over ? std::max(r.h, line_height_) : line_height_;
    l->size.x = b->size.x - 24;
    about_.reset(const_cast<Button*>(&near));
    const float half = b->size.x / 2;
    Vec2 at{std::clamp(r.x + r.w / 2, half + kMargin, kScreen.x - half - kMargin), r.y - kGap};
    if (over)
        at.y = r.y + r.h / 2;
    else if (at.y < b->size.y / 2 + kMargin)
        at.y = r.y + r.h + kGap;  // no room above: below it
    b->object().set_position(at);
    l->object().set_position(at);
    c->show();
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::refused));
}

void refusal_note::update() {
    moment_card* c = card.get();
    if (!c || !c->showing()) return;
    const Button* b = about_.get();
    if (!b || !b->object().active_in_hierarchy()) c->hide();
}

void refusal_note::explain(Button& button, std::function<std::string()> reason, Place place) {
    ObjRef<refusal_note> self(this);
    ObjRef<Button> at(&button);
    button.refused = [self, at, reason = std::move(reason), place] {
        refusal_note* note = self.get();
        Button* b = at.get();
        if (!note || !b) return;
        if (std::string why = reason(); !why.empty()) note->say(*b, why, place);
    };
}

}  // namespace dawn::game
