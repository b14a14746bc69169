// A result slot of the gacha: each time it is shown it scrambles random symbols for a moment,
// then shows its result. Drawn as a card: while the symbols shuffle the card lies face down,
// the symbols in the colour of its tier; then it turns over to the skill's icon, name and line.
#pragma once

#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class Gatcha_skill_slot : public Behaviour {
  public:
    static constexpr int kScrambleFrames = 5;
    static constexpr float kScrambleStep = 0.02f;  // game time per scramble frame

    ObjRef<Label> textUI;
    std::string name;  // shown at the end of the reveal

    // What the slot shows, to name it again in another language: the record and its tag.
    struct Result {
        bool drawn = false;
        bool passive = true;
        int index = 0;
        std::string tag;
    } result;
    // The card (scene data; each may be absent): the face shown once the reveal ends (icon,
    // line of what the skill does, the "New" mark), the back shown while it shuffles.
    ObjRef<GameObject> face, back;
    ObjRef<Image> frame, glow, icon;  // the card's ground (framed in the tier's colour), its glow, the icon
    ObjRef<Label> line;               // one line of what the skill does
    ObjRef<GameObject> new_mark;      // shown on a skill the player did not own before the draw
    ObjRef<GameObject> flourish;      // the burst over the best card of a ten-draw
    Color shuffle_color = colors::white;  // the symbols' colour: the result's tier
    int rank = 0;                         // the result's rarity, 0 (tier I) to 4 (tier B)

    void on_enable() override;
    Sequence animation_();
    // `length` symbols drawn from the scramble symbols; empty for 0 or less.
    std::string GenerateRandomText(int length);
};

class skill_controller_startscene;

// The gacha screen's object: it hosts the ten-draw's reveal, and each time the screen opens it
// sets the page up (open_gacha_page), so the balance decides the draws from the first look.
class gatcha_system : public Behaviour {
  public:
    ObjRef<skill_controller_startscene> controller;
    void on_enable() override;
};

// Characters of a UTF-8 text (code points).
int character_count(const std::string& text);

}  // namespace dawn::game
