// A card shown over a screen for a moment (a defeat, a boss stepping forward, a way opened, a
// region's name): it shows, holds for its time and hides itself. The hold counts real seconds
// whatever the battle speed, so a card reads the same at 4x. A card that holds the map player
// keeps the player standing until it is gone: the builder says how, since cards lie below the
// map and know nothing of it.
#pragma once

#include <functional>

#include "engine/object.hpp"
#include "engine/sequence.hpp"

namespace dawn::game {

class moment_card : public Behaviour {
  public:
    float seconds = 2;  // how long the card shows, in real seconds
    // Called with true when the card shows and false when it goes; empty for a card that
    // holds nothing (the defeat card holds the map player).
    std::function<void(bool)> hold_player;

    // Shows the card from the start of its time, also when it already shows.
    void show();
    // Hides it at once (a tap on the card, Escape).
    void hide();
    bool showing() const { return object().active_self(); }
    void on_disable() override;

  private:
    Sequence hold_();
    void hold(bool on);
};

}  // namespace dawn::game
