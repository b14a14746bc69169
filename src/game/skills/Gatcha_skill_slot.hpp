// A result slot of the gacha: each time it is shown it scrambles random symbols for a moment,
// then shows its result. Drawn as a card: it lies face down a beat (a ten-draw's card glides
// from the pile onto its place meanwhile), the symbols in the colour of its tier; then it
// turns over, with its tier's sound, to the skill's icon, name and line.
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
    // Game time the card lies face down after its first scramble frame, and the least time
    // from its showing to its turn (about 0.6 s at 60 frames a second, where each scramble
    // frame lasts two): the player has a beat to wonder what it is.
    static constexpr float kFaceDownSeconds = 0.45f;
    static constexpr float kTurnSeconds = kFaceDownSeconds + kScrambleFrames * kScrambleStep;
    static constexpr float kDealSeconds = 0.25f;   // a ten-draw's card gliding onto its place
    static constexpr float kUnfoldSeconds = 0.1f;  // the face opening out after the turn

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
    // Where the card lies (local to the cards' holder): face down on the pile in the centre,
    // or, dealt by a ten-draw, at its place in the grid.
    Vec2 pile, home;
    bool dealt = false;
    bool shown_again = false;  // a result shown again whole: no beat face down (cleared by the reveal)
    int turn_sound = -1;       // the tier's sound as the card turns; none below 0
    // Turned over: the face is up (the reveal has ended).
    bool turned() const;

    void on_enable() override;
    Sequence animation_();
    // The beat face down: the deal's glide, then stillness until kFaceDownSeconds have passed.
    Sequence lie_face_down();
    Sequence unfold();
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
