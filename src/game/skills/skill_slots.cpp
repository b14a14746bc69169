/*
 * Passes taps on skill slots to the controller and plays the turning of a gacha card. Enabling a
 * card starts animation_, which lays it face down, scrambles its text while the card narrows, then
 * swaps back for face and widens it again. The steps run as sequences over game time and read the
 * card's fields as they go, among them name, dealt and home.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skillslot_.hpp"
#include "game/skills/upgradeskill_slot.hpp"

namespace dawn::game {

namespace {
// The eleven scramble symbols, in order.
const char* const kScramble[] = {"♦", "♠", "♣", "♥", "？", "︻", "×", ".", "_", "-", "="};
constexpr int kScrambleCount = sizeof(kScramble) / sizeof(kScramble[0]);
constexpr int kMysteryMark = 4;  // the full-width question mark
}  // namespace

void skillslot_::clickme() {
    if (auto* c = engine().find<skill_controller_startscene>()) c->clickbutton(buttonID);
}

// myskillID is what the last draw of the upgrade list put in this slot; going through tap_upgrade
// applies the hold against a quick second tap.
void upgradeskill_slot::clickme() {
    if (auto* c = engine().find<skill_controller_startscene>()) c->tap_upgrade(myskillID);
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "A♦" is four bytes but
// counts as 2.
int character_count(const std::string& text) {
    int n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

void gatcha_system::on_enable() {
    if (skill_controller_startscene* c = controller.get()) c->open_gacha_page();
}

void Gatcha_skill_slot::on_enable() { start_sequence(animation_()); }

namespace {
void show(const ObjRef<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

// Already true while the card is still widening, because animation_ shows the face before unfold()
// runs.
bool Gatcha_skill_slot::turned() const {
    const GameObject* f = face.get();
    return f && f->active_self();
}

Sequence Gatcha_skill_slot::animation_() {
    GameObject& card = object();
    card.set_local_scale({1, 1});
    card.set_local_position(pile);
    show(face, false);
    show(back, true);
    if (Label* l = textUI.get()) l->color = shuffle_color;
    for (int t = 0; t < kScrambleFrames; ++t) {
        if (Label* l = textUI.get()) {
            l->set_text(GenerateRandomText(character_count(name)));
            // A slot with no text before its first draw lies face down with a mark, not blank.
            if (l->text().empty()) l->set_text(kScramble[kMysteryMark]);
        }
        if (t == 0 && !shown_again) co_await lie_face_down();
        if (t == 0 && shown_again) card.set_local_position(dealt ? home : pile);
        // Holds for one showing: the next time the card is enabled it lies face down first again.
        if (t == 0) shown_again = false;
        // The last frames fold the card edge-on, as a card turned over by hand.
        card.set_local_scale({1 - static_cast<float>(t) / kScrambleFrames, 1});
        // The width drops by an equal share each pass, from 1 to 1/kScrambleFrames; unfold()
        // starts from that last width.
        co_await wait(kScrambleStep);
    }
    if (Label* l = textUI.get()) {
        l->color = colors::white;
        l->set_text(name);
    }
    show(back, false);
    show(face, true);
    // A negative turn_sound means the card turns silently.
    if (turn_sound >= 0)
        if (auto* audio = engine().find<audiomanager_>()) audio->playclip(turn_sound);
    co_await unfold();
}

Sequence Gatcha_skill_slot::lie_face_down() {
    GameObject& card = object();
    const double from = engine().time().game_time;
    auto since = [&] { return static_cast<float>(engine().time().game_time - from); };
    // Placed every frame: the holder's grid lays its shown cards out once when it starts.
    while (since() < kFaceDownSeconds) {
        const float k = dealt ? std::min(1.0f, since() / kDealSeconds) : 0.0f;
        // Halfway through the deal k is 0.5 and eased is 0.75. A card not dealt keeps k at 0 and
        // waits on the pile.
        const float eased = 1 - (1 - k) * (1 - k);  // fast off the pile, settling on its place
        card.set_local_position(pile + (home - pile) * eased);
        co_await next_frame();
    }
    card.set_local_position(dealt ? home : pile);
}

Sequence Gatcha_skill_slot::unfold() {
    GameObject& card = object();
    const float folded = card.local_scale().x;
    const double from = engine().time().game_time;
    // The first pass draws the folded width itself. From 0.2, a k of 0.5 gives 0.6; once k reaches
    // 1 the loop ends and the line after it sets the exact full width.
    for (float k = 0; k < 1;) {
        card.set_local_scale({folded + (1 - folded) * k, 1});
        co_await next_frame();
        k = std::min(1.0f, static_cast<float>(engine().time().game_time - from) / kUnfoldSeconds);
    }
    card.set_local_scale({1, 1});
}

// A length of 0 gives an empty string, which animation_ replaces with the mystery mark.
std::string Gatcha_skill_slot::GenerateRandomText(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += kScramble[engine().random().range(0, kScrambleCount)];
    return out;
}

}  // namespace dawn::game
