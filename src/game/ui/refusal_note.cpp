#include "game/ui/refusal_note.hpp"

#include <algorithm>

#include "game/audio/audiomanager_.hpp"

namespace dawn::game {

namespace {
constexpr float kGap = 40;     // between the control's top and the note's middle
constexpr float kMargin = 20;  // the note keeps this far inside the screen
constexpr Vec2 kScreen{1920, 1080};
}  // namespace

void refusal_note::say(const Button& near, const std::string& reason) {
    Label* l = text.get();
    Image* b = box.get();
    moment_card* c = card.get();
    if (!l || !b || !c) return;
    l->set_text(reason);
    const Rect r = near.rect();
    const float half = b->size.x / 2;
    Vec2 at{std::clamp(r.x + r.w / 2, half + kMargin, kScreen.x - half - kMargin), r.y - kGap};
    if (at.y < b->size.y / 2 + kMargin) at.y = r.y + r.h + kGap;  // no room above: below it
    b->object().set_position(at);
    l->object().set_position(at);
    c->show();
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::refused));
}

void refusal_note::explain(Button& button, std::function<std::string()> reason) {
    ObjRef<refusal_note> self(this);
    ObjRef<Button> at(&button);
    button.refused = [self, at, reason = std::move(reason)] {
        refusal_note* note = self.get();
        Button* b = at.get();
        if (!note || !b) return;
        if (std::string why = reason(); !why.empty()) note->say(*b, why);
    };
}

}  // namespace dawn::game
