// Why a control cannot be used, said where the player tapped: a short note just above the
// control, with a low buzz, gone after a moment. A control without a reason says nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/ui/moment_card.hpp"

namespace dawn::game {

class refusal_note : public Behaviour {
  public:
    ObjRef<moment_card> card;
    ObjRef<Image> box;
    ObjRef<Label> text;

    // Shows the reason above the button, as wide as the text needs.
    void say(const Button& near, const std::string& reason);
    // The note goes with its control: a page or panel changed underneath it.
    void update() override;
    // Makes the button say, when tapped or focused while it cannot be used, the reason the
    // function gives at that moment (none when it gives an empty text).
    void explain(Button& button, std::function<std::string()> reason);

  private:
    ObjRef<Button> about_;
};

}  // namespace dawn::game
