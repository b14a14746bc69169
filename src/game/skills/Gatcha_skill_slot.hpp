// A result slot of the gacha: each time it is shown it scrambles random symbols for a moment,
// then shows its result.
#pragma once

#include <string>

#include "engine/engine.hpp"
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
