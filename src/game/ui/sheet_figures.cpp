/*
 * Looks sprite sheets up by name and puts them on sprites, canvas images and one-shot effects.
 * Both wear_sheet() overloads and add_burst() get their sheet from find_sheet(), whose cache is
 * shared under a lock, and pass its null on to the caller.
 */
#include "game/ui/sheet_figures.hpp"

#include <map>
#include <mutex>

#include "engine/engine.hpp"

namespace dawn::game {

const SpriteSheet* find_sheet(Engine& e, const std::string& name) {
    // Shared by every engine of the process (the simulator's workers build scenes at once).
    static std::mutex mutex;
    static std::map<std::string, SheetLibrary> libraries;  // by assets folder
    const std::string& assets = e.services().assets_dir;
    // operator[] adds a library on a folder's first use, so even the lookup changes the map and
    // needs the lock. std::map does not move its elements, so adding a folder leaves the other
    // libraries in place.
    std::lock_guard lock(mutex);
    return libraries[assets].get(assets, name, e.files(), e.log());
}

namespace {
template <class Visual>
const SpriteSheet* wear(Engine& e, Visual& visual, const std::string& name, float unit) {
    // Checked before any field is written, so a missing sheet leaves the visual whole. A 32 by 48
    // frame at unit 3 gives a size of 96 by 144.
    const SpriteSheet* sheet = find_sheet(e, name);
    if (!sheet) return nullptr;
    visual.sheet = name;
    visual.color = colors::white;
    visual.size = Vec2{float(sheet->frame_width), float(sheet->frame_height)} * unit;
    return sheet;
}
}  // namespace

const SpriteSheet* wear_sheet(Engine& e, SpriteRenderer& sprite, const std::string& sheet, float unit) {
    return wear(e, sprite, sheet, unit);
}

const SpriteSheet* wear_sheet(Engine& e, Image& image, const std::string& sheet, float unit) {
    return wear(e, image, sheet, unit);
}

// Call it once the states are in place: a state added later keeps its own length.
void match_state_lengths(Animator& animator, const SpriteSheet& sheet) {
    for (Animator::State& s : animator.states)
        if (const SheetState* drawn = sheet.state(s.name)) s.seconds = drawn->seconds();
}

Image* add_burst(Engine& e, GameObject& parent, const std::string& name, const std::string& sheet,
                 Vec2 centre, float unit) {
    const SpriteSheet* drawn = find_sheet(e, sheet);
    const SheetState* play = drawn ? drawn->state("play") : nullptr;
    // Leaves before the child is created, so a missing sheet or state adds no empty object to the
    // parent.
    if (!play) return nullptr;
    GameObject& o = e.create(name, &parent);
    o.set_position(centre);
    Image& image = o.add<Image>();
    wear_sheet(e, image, sheet, unit);
    Animator& a = o.add<Animator>();
    a.states.push_back({"play", play->seconds(), false, "", ""});
    a.default_state = "play";
    return &image;
}

std::string enemy_sheet_name(int level, bool boss) {
    return (boss ? "boss_lv" : "enemy_lv") + std::to_string(level);
}

}  // namespace dawn::game
