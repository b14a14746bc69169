// A small map to walk: walls, one encounter zone, one map enemy with its portal, the player
// with the six class characters, and the camera that follows it.
#include <string>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/battle/game_manager.hpp"
#include "game/map/camera_follow.hpp"
#include "game/map/hint_placement.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/region_names.hpp"
#include "game/map/world_map.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/ui/sheet_figures.hpp"

namespace dawn::game {

namespace {
// Draws but does not block: a caller that wants a collider adds it to the returned renderer's
// object and gives it a size of its own.
SpriteRenderer& sprite(Engine& e, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c,
                       int order) {
    GameObject& o = e.create(name, parent);
    o.set_position(at);
    SpriteRenderer& s = o.add<SpriteRenderer>();
    s.size = size;
    s.color = c;
    s.order = order;
    return s;
}

// One size serves the picture and the collider, so the player is stopped exactly where the wall is
// drawn.
void wall(Engine& e, const std::string& name, Vec2 at, Vec2 size) {
    SpriteRenderer& s = sprite(e, nullptr, name, at, size, {96, 72, 52, 255}, 0);
    s.object().add<Collider2D>().size = size;
}

// `at` is a place in the world, not an offset from `parent`: the zone spans y -8 to 2 and its
// label, at 1.5, sits just inside the top edge. The parent decides what the label moves and hides
// with.
void world_label(Engine& e, GameObject& parent, const std::string& name, Vec2 at, const std::string& text) {
    GameObject& o = e.create(name, &parent);
    o.set_position(at);
    WorldLabel& l = o.add<WorldLabel>();
    l.text = text;
    l.font_size = 26;
}

// The two member pointers name the fields of player_movement that a row fills, so one loop in
// build_player can set all twelve references.
struct Character {
    const char* name;
    const char* sheet;  // faces left, as the movement expects at its unmirrored scale
    ObjRef<GameObject> player_movement::*shown;
    ObjRef<Animator> player_movement::*animator;
};
// The array's size is fixed, so a removed row would compile and leave null pointers at the end,
// which the loop in build_player would then use.
const Character kCharacters[6] = {
    {"soldier", "class_soldier_map", &player_movement::soldier, &player_movement::a_soldier},
    {"hero", "class_akuma_map", &player_movement::hero, &player_movement::a_hero},
    {"knight", "class_knight_map", &player_movement::knight, &player_movement::a_knight},
    {"mace", "class_mace_map", &player_movement::mace, &player_movement::a_mace},
    {"wolf", "class_wolf_map", &player_movement::wolf, &player_movement::a_wolf},
    {"goblin", "class_goblin_map", &player_movement::goblin, &player_movement::a_goblin},
};

// Leaves the joystick unset; build_map_player, its caller, connects it.
player_movement& build_player(Engine& e, game_manager& gm) {
    GameObject& p = e.create("map_player");
    p.set_tag("Player");
    p.add<RigidBody2D>();
    Collider2D& c = p.add<Collider2D>();
    c.shape = Collider2D::Shape::circle;
    c.radius = kFeetRadius;
    // Shifts the circle from the object's position to the feet, so that walls stop the feet and
    // not the middle of the figure.
    c.offset = {0, kFeetOffset};
    player_movement& mov = p.add<player_movement>();
    mov.runspeed = kMapRunSpeed;
    mov.canMov = true;
    mov.can_transmit = true;
    // The characters hang under this inner object, and it is what gm.player refers to. Body,
    // collider and movement sit on map_player above it, so hiding the figure leaves them in place.
    GameObject& figure = e.create("player", &p);
    gm.player.reset(&figure);
    for (const Character& ch : kCharacters) {
        GameObject& o = e.create(ch.name, &figure);
        Animator& a = o.add<Animator>();
        // The state has to be there before match_state_lengths runs, as that call works on the
        // animator it is given.
        a.states.push_back({"idle", 1, true, "", ""});
        a.default_state = "idle";
        // The sheet follows the animator: its bool "Run" shows the run.
        SpriteRenderer& body = o.add<SpriteRenderer>();
        body.order = kMapHeroOrder;
        // A null result means there is no sheet to take lengths from, so the animator keeps the
        // state as pushed above.
        if (const SpriteSheet* sheet = wear_sheet(e, body, ch.sheet, kMapArtPixel))
            match_state_lengths(a, *sheet);
        o.set_active(false);  // the class's character shows before the first frame
        (mov.*ch.shown).reset(&o);
        (mov.*ch.animator).reset(&a);
    }
    return mov;
}
}  // namespace

// The side walls run from y -14 to 14 and overlap the top and bottom walls, leaving no gap at the
// corners. The room inside measures 46 by 27: x from -23 to 23, y from -13.5 to 13.5.
void build_test_map(Engine& e, game_manager& gm, Joystick& stick) {
    sprite(e, nullptr, "ground", {0, 0}, {48, 30}, {58, 98, 62, 255}, -10);
    wall(e, "wall_top", {0, 14}, {48, 1});
    wall(e, "wall_bottom", {0, -14}, {48, 1});
    wall(e, "wall_left", {-23.5f, 0}, {1, 28});
    wall(e, "wall_right", {23.5f, 0}, {1, 28});
    // Reaches from y -12 up to 0, so the upper half of the room stays open between left and right.
    wall(e, "wall_inner", {-4, -6}, {1, 12});

    // Covers x 4 to 16, which leaves the middle of the map, where the player starts, outside the
    // zone.
    SpriteRenderer& zone = sprite(e, nullptr, "meetEmemyZone", {10, -3}, {12, 10}, {220, 70, 70, 70}, -5);
    Collider2D& area = zone.object().add<Collider2D>();
    area.size = {12, 10};
    area.is_trigger = true;
    zone.object().add<meetEmemyZone>().enemyLevel = 1;
    world_label(e, zone.object(), "zone_label", {10, 1.5f}, "LV 1");

    // Made before the enemy, which takes a reference to it below.
    SpriteRenderer& portal = sprite(e, nullptr, "portal", {-14, 10}, {1.6f, 1.6f}, {90, 220, 255, 200}, -4);
    portal.object().set_active(false);
    SpriteRenderer& foe = sprite(e, nullptr, "enemy_onmap", {-14, 6}, {1.4f, 1.4f}, {150, 60, 170, 255}, 5);
    Collider2D& touch = foe.object().add<Collider2D>();
    touch.shape = Collider2D::Shape::circle;
    // The drawn square reaches 0.7 from its centre, so touch begins slightly outside its sides.
    touch.radius = 0.8f;
    touch.is_trigger = true;
    enemy_onmap& onmap = foe.object().add<enemy_onmap>();
    // Set before the sheet is chosen, because the sheet's name is derived from it. The label below
    // repeats the number by hand and must change with it.
    onmap.enemyLevel = 5;
    wear_sheet(e, foe, enemy_sheet_name(onmap.enemyLevel, false), kMapArtPixel);
    onmap.portal.reset(&portal.object());
    world_label(e, foe.object(), "enemy_onmap_label", {-14, 7.3f}, "LV 5");

    build_map_player(e, gm, stick);
}

// Serves both maps. The names map_player and map_camera are looked up again by the overview's
// code, where a renamed object would just leave a reference empty.
player_movement& build_map_player(Engine& e, game_manager& gm, Joystick& stick) {
    player_movement& mov = build_player(e, gm);
    mov.joystick.reset(&stick);

    GameObject& cam = e.create("map_camera");
    cam.add<Camera>().pixels_per_unit = kMapPixelsPerUnit;
    camera_follow& follow = cam.add<camera_follow>();
    follow.target.reset(&mov.object());
    follow.yOffset = 1;
    // Already the settled place for a player at the origin with a yOffset of 1; build_world_map
    // moves it for another start.
    cam.set_position({0, 1});
    return mov;
}

// A map that fails to load is logged, not fatal: the test map is built and an empty WorldMap
// returned, whose null data tells build_map_overview to build nothing.
WorldMap build_world_map(Engine& e, game_manager& gm, Joystick& stick) {
    MapParse parsed = load_map_file(e, kWorldMapFile);
    if (!parsed.map) {
        e.log().log_error(parsed.error + "; the small test map stands in");
        build_test_map(e, gm, stick);
        return {};
    }
    WorldMap world = build_map_objects(e, *parsed.map, folder_of(kWorldMapFile));
    player_movement& mov = build_map_player(e, gm, stick);
    place_player(mov.object(), world.start);
    // The map's objects are built before the player exists, so those that need it receive it here,
    // if they are present.
    if (auto* names = world.root->get<region_names>()) names->player.reset(&mov.object());
    if (auto* place = e.find<hint_placement>()) place->figures.emplace_back(&mov.object());
    // Moving empties the parsed map, so this must stay after build_map_objects has read it. From
    // here on the data is shared and constant.
    world.data = std::make_shared<const MapData>(std::move(*parsed.map));
    // The camera starts where it would settle, instead of swinging in from the origin.
    if (auto* follow = e.find<camera_follow>())
        follow->object().set_position(world.start + Vec2{0, follow->yOffset});
    return world;
}

}  // namespace dawn::game
