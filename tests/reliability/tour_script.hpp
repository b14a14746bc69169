// A short tour a player could make, for runs that must show every screen still works: each
// start-scene page, a draw, an option, the battle scene's panels, a battle, an early
// settlement with its result, and the start scene again. Times hold for seed 1.
#pragma once

#include <string>

namespace dawn::test {

// The script, writing the labels of the start scene it returns to into `home_dump`.
inline std::string tour_script(const std::string& home_dump) {
    // A first launch, or a save that lost its language, opens on the language panel first.
    return "2.9 click languagepanel_keep\n3.0 click menu_skills\n3.3 click bag_next\n3.4 click bag_kind\n3.5 "
           "click upgrade_open\n"
           "3.8 key Escape\n4.0 key Escape\n4.3 click menu_gacha\n4.6 click onegatcha_button\n"
           "6.0 key Escape\n6.3 click menu_stats\n6.6 key Escape\n6.9 click menu_options\n"
           "7.2 click bgm_up\n7.4 key Escape\n7.7 click menu_classes\n8.0 click class_next\n"
           "8.2 click class_previous\n8.4 click startbutton\n11.0 click stats_button\n11.3 key Escape\n"
           "11.5 click tips_button\n11.8 key Escape\n12.0 call game_manager StartBattle false\n"
           "40.0 click okbutton\n40.6 click 提早結算button\n41.2 click endgame_settle\n"
           "50 click getreward_button\n54 texts " +
           home_dump + "\n54.1 quit\n";
}

}  // namespace dawn::test
