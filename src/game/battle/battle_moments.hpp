// The moments of a battle that the player should feel: the card after a lost battle, and the
// name plate of a boss stepping forward. Both sit over the battle view and change no rule.
#pragma once

#include <map>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/ui/moment_card.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

// "Defeated": what the lost battle cost and how many explorations are left, shown when the
// battle view closes and held (the player standing) before the map returns.
class defeat_card : public Behaviour {
  public:
    ObjRef<moment_card> card;
    ObjRef<Label> left_line;
    ThreeTexts left;       // {0}: the explorations left
    ThreeTexts none_left;  // the last one is gone: the run's result follows
    void show(int explorations_left);
};

// A boss's name and level on a plate as its battle starts, with a sound of its own.
class boss_intro : public Behaviour {
  public:
    ObjRef<moment_card> card;
    ObjRef<Label> name_line, level_line;
    std::map<int, ThreeTexts> names;  // by the boss's level
    void show(int level);
};

}  // namespace dawn::game
