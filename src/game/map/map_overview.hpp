// The map overview: the whole world drawn small over the map, with "you are here", the regions
// reached, the bosses (beaten or not, with their level), the teleports and the gates. Opened
// by the HUD's map control, closed by its close control, Escape or the pad's B; refused with
// a reason during a battle, where the map is not the player's to read.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/map/map_data.hpp"
#include "game/map/overview_plan.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

// The markers' colours, which the legend repeats.
inline constexpr Color kBossStanding{230, 70, 60, 255};
inline constexpr Color kBossBeaten{90, 210, 110, 255};
inline constexpr Color kTeleport{90, 220, 255, 255};
inline constexpr Color kGate{255, 205, 70, 255};
// How far the "you are here" words stand from the centre of their dot.
inline constexpr float kHereWordLift = 34;

class map_overview : public Behaviour {
  public:
    // Where the world is drawn on the screen, and how small.
    struct Frame {
        Vec2 top_left{288, 150};
        float pixels_per_unit = 6;
        // The screen point of a world point (the world's y grows upwards, the screen's down).
        Vec2 screen(Vec2 world_point, Vec2 world_size) const {
            return {top_left.x + world_point.x * pixels_per_unit,
                    top_left.y + (world_size.y - world_point.y) * pixels_per_unit};
        }
    };

    std::shared_ptr<const MapData> map;
    Frame frame;
    ObjRef<GameObject> panel;                  // the overview, hidden while closed
    ObjRef<GameObject> marks;                  // the drawn regions and markers, redrawn on each opening
    ObjRef<Button> button;                     // the HUD's map control
    ObjRef<GameObject> player;                 // the map player
    ObjRef<GameObject> here;                   // the "you are here" marker
    ObjRef<Label> here_word;                   // its words, over the dot or under it
    std::map<int, ObjRef<GameObject>> points;  // the map's points by id, to know which stand shown
    std::map<std::string, ThreeTexts> region_names;
    ThreeTexts unreached, refused_reason, level_text;

    void open();
    void close();
    bool is_open() const;
    // Keeps the map control usable only off battle, and the marker on the player.
    void update() override;
    // Why the map cannot be opened now; empty when it can.
    std::string refusal() const;
    // The plan of what is drawn, from the map's data and the journal.
    OverviewPlan plan() const;

  private:
    void draw();
    void place_here();
};

void register_overview_operations(Registry& r);

}  // namespace dawn::game
