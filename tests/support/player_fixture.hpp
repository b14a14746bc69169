// A battle-scene world for the player's character: the kept save record with a chosen class,
// equipped skills and language, the shipped catalogue, and player_data_ with its labels.
#pragma once

#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "support/game_fixture.hpp"

namespace dawn::test {

// The constructor launches a world with a save record, enter() writes the choices into that record
// and loads the scene that reads them, and text() then reads what the labels show. Tests can
// change save() further before they call enter().
struct PlayerWorld {
    GameWorld world;
    // Null until enter(), which sets it anew on each call. The engine owns the object, so the
    // pointer must not outlive the scene or a new launch.
    game::player_data_* pd = nullptr;

    PlayerWorld() {
        // This and the slot count must be set before launch(), which reads both while it builds
        // the save scene.
        world.catalogue.clear();  // the shipped catalogue
        world.slots = 6;
        world.launch();
        world.engine->log().set_stderr(false);
    }
    Engine& engine() { return *world.engine; }
    game::player_savedata& save() { return *player_savedata_instance(); }
    static game::player_savedata* player_savedata_instance() { return game::player_savedata::instance.get(); }

    // Loads a battle-like scene whose player reads the record as it stands now. `before_first_frame`
    // false leaves the player created but not started.
    game::player_data_& enter(game::characterclass cls, std::vector<int> slots, int language = 1,
                              bool before_first_frame = true) {
        save().playerclass = cls;
        // Fills up with 0 or cuts to the record's length: with six slots {9001} becomes {9001, 0,
        // 0, 0, 0, 0}.
        slots.resize(save().equit_skill.size(), 0);
        save().equit_skill = slots;
        save().language = language;
        // The builder runs only in load_scene_now below, after the record has been filled. It
        // captures nothing from this call, so nothing in it can dangle.
        engine().register_scene(5, "battle", [](Engine& e) {
            auto& sm = e.create("skill_manager").add<game::skill_manager>();
            game::load_catalogue_asset(sm, e);
            game::build_audiomanager(e, game::kBattleMusic);
            e.create("game_manager").add<game::game_manager>();
            GameObject& canvas = e.create("canvas");
            canvas.add<Canvas>();
            auto& p = e.create("player_data_").add<game::player_data_>();
            // Each label is named after the field it fills, which is how text() finds it. All hang
            // under the one canvas.
            auto label = [&](const std::string& name) {
                return ObjRef<Label>(&e.create(name, &canvas).add<Label>());
            };
            // Six names to match the six slots set in the constructor.
            for (int i = 0; i < 6; ++i)
                p.skillname_UGUI.push_back(label("skillname_UGUI[" + std::to_string(i) + "]"));
            p.stateTMP = label("stateTMP");
            p.player_UGUI_L = label("player_UGUI_L");
            p.player_UGUI_R = label("player_UGUI_R");
            p.beforeTMP = label("beforeTMP");
            p.afterTMP = label("afterTMP");
            p.get_Exp_UGUI = label("get_Exp_UGUI");
            p.next_Exp_UGUI = label("next_Exp_UGUI");
            p.expbar.reset(&e.create("expbar", &canvas).add<Slider>());
            p.okbutton.reset(&e.create("okbutton", &canvas));
            p.uplevelTips_parent.reset(&e.create("uplevelTips_parent", &canvas));
            // The player gets a function instead of a ready object: each call makes a new tip with
            // a Label under the given parent.
            p.uplevelTips.build = [](Engine& en, GameObject* parent) -> GameObject& {
                GameObject& tip = en.create("uplevelTip", parent);
                tip.add<Label>();
                return tip;
            };
        });
        engine().load_scene_now(5);
        // Looked up after the load, since the player doesn't exist before the builder has run.
        pd = engine().find<game::player_data_>();
        if (before_first_frame) engine().frame(0.02f);
        return *pd;
    }
    // The scene must hold an object of this name with a Label, such as "stateTMP", so call enter()
    // first.
    std::string text(const char* name) { return engine().find_object(name)->get<Label>()->text(); }
};

}  // namespace dawn::test
