// The moments of a battle that the player should feel: the card after a lost battle, the name
// plate of a boss stepping forward, the enemy named over its HP bar. They sit over the battle
// view and change no rule.
#pragma once

#include <map>
#include <vector>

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
    static constexpr float kBossClearance = 24;  // logical pixels left open on each side of the boss

    ObjRef<moment_card> card;
    ObjRef<Label> name_line, level_line;
    // The plate's band and its rules, each in a left and a right part: they open around the
    // boss, who stands in front of the plate, seen whole.
    std::vector<ObjRef<Image>> left_parts, right_parts;
    std::map<int, ThreeTexts> names;  // by the boss's level
    void show(int level);

  private:
    void open_around_boss(int level);
};

// The battle's header: the enemy's name over its HP bar, a boss's in gold. The log keeps its
// own lines; this only names who is fought.
class enemy_header : public Behaviour {
  public:
    ObjRef<Label> line;
    std::map<int, ThreeTexts> common, bosses;  // by level
    void show(int level, bool boss);
};

}  // namespace dawn::game
