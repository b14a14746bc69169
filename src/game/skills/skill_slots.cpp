#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skillslot_.hpp"
#include "game/skills/upgradeskill_slot.hpp"

namespace dawn::game {

namespace {
// The eleven scramble symbols, in order.
const char* const kScramble[] = {"♦", "♠", "♣", "♥", "？", "︻", "×", ".", "_", "-", "="};
constexpr int kScrambleCount = sizeof(kScramble) / sizeof(kScramble[0]);
}  // namespace

void skillslot_::clickme() {
    if (auto* c = engine().find<skill_controller_startscene>()) c->clickbutton(buttonID);
}

void upgradeskill_slot::clickme() {
    if (auto* c = engine().find<skill_controller_startscene>()) c->tap_upgrade(myskillID);
}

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

Sequence Gatcha_skill_slot::animation_() {
    show(face, false);
    show(back, true);
    if (Label* l = textUI.get()) l->color = shuffle_color;
    for (int t = 0; t < kScrambleFrames; ++t) {
        if (Label* l = textUI.get()) l->set_text(GenerateRandomText(character_count(name)));
        co_await wait(kScrambleStep);
    }
    if (Label* l = textUI.get()) {
        l->color = colors::white;
        l->set_text(name);
    }
    show(back, false);
    show(face, true);
}

std::string Gatcha_skill_slot::GenerateRandomText(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += kScramble[engine().random().range(0, kScrambleCount)];
    return out;
}

}  // namespace dawn::game
