// Why a control cannot be used, said where the player tapped: a short note just above the
// control (or on it, where text stands close above), with a low buzz, gone after a moment. A
// control without a reason says nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/ui/moment_card.hpp"

namespace dawn::game {

class refusal_note : public Behaviour {
  public:
    enum class Place { above, over };

    ObjRef<moment_card> card;
    ObjRef<Image> box;
    ObjRef<Label> text;

    // Shows the reason above the button or on it, as wide as the text needs.
    void say(const Button& near, const std::string& reason, Place place = Place::above);
    // The note goes with its control: a page or panel changed underneath it.
    void update() override;
    // Makes the button say, when tapped or focused while it cannot be used, the reason the
    // function gives at that moment (none when it gives an empty text).
    void explain(Button& button, std::function<std::string()> reason, Place place = Place::above);

  private:
    ObjRef<Button> about_;
    float line_height_ = 0;  // the box's height as built: a note above the control keeps it
};

}  // namespace dawn::game
