/*
 * Registers methods of the start scene's classes under text names, with one registrar per class
 * and one add for each method. The names given here equal the C++ names of the classes and
 * methods.
 */
#include "game/start/start_operations.hpp"

#include "engine/registry.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skillslot_.hpp"
#include "game/skills/upgradeskill_slot.hpp"
#include "game/start/classselection.hpp"

namespace dawn::game {

// The names are plain strings that the compiler does not compare with the method beside them. A
// misspelt string still compiles, and renaming a method forces a change to the pointer but not to
// the string.
void register_start_operations(Registry& r) {
    using ps = pdata_startscene;
    // checkskillpoint and checkingugui_language are also called directly by classselection, after
    // a purchase and after a language change, so a change to them affects both routes.
    r.registrar<ps>("pdata_startscene")
        .add("checkSkill", &ps::checkSkill)
        .add("setUGUI", &ps::setUGUI)
        .add("checkskillpoint", &ps::checkskillpoint)
        .add("set_language", &ps::set_language)
        .add("checkingugui_language", &ps::checkingugui_language)
        .add("resetdata", &ps::resetdata);

    using sc = skill_controller_startscene;
    // The add calls form one chained expression, so a new entry goes before the closing semicolon.
    r.registrar<sc>("skill_controller_startscene")
        .add("setBag", &sc::setBag)
        .add("page", &sc::page)
        .add("switchbag_style", &sc::switchbag_style)
        .add("clickbutton", &sc::clickbutton)
        .add("changeSkillSlot", &sc::changeSkillSlot)
        .add("check_equit_data", &sc::check_equit_data)
        .add("setplayerSkill", &sc::setplayerSkill)
        .add("Equit", &sc::Equit)
        .add("Unload", &sc::Unload)
        .add("change_Skill_", &sc::change_Skill_)
        .add("setUpgradeSkill", &sc::setUpgradeSkill)
        .add("swipecheckUpgradeSkill", &sc::swipecheckUpgradeSkill)
        .add("checkcurrentskillslot", &sc::checkcurrentskillslot)
        .add("checkUpgradeSkill", &sc::checkUpgradeSkill)
        .add("checkUpgradeSkill_active", &sc::checkUpgradeSkill_active)
        .add("UP_nextpage", &sc::UP_nextpage)
        .add("checkgatcha_page", &sc::checkgatcha_page)
        .add("oneGatcha", &sc::oneGatcha)
        .add("tenGatcha", &sc::tenGatcha);

    // The two clickme methods belong to different classes, so each is added through the registrar
    // of its own class.
    r.registrar<skillslot_>("skillslot_").add("clickme", &skillslot_::clickme);
    r.registrar<upgradeskill_slot>("upgradeskill_slot").add("clickme", &upgradeskill_slot::clickme);
    r.registrar<Gatcha_skill_slot>("Gatcha_skill_slot")
        .add("GenerateRandomText", &Gatcha_skill_slot::GenerateRandomText);

    using cs = classselection;
    // nextpage, bgmm and sfxx take a bool and changelanguage a float; the others take no argument.
    // ask_unlock and purchaseCharacter are separate entries because the question and its
    // confirmation are two steps.
    r.registrar<cs>("classselection")
        .add("setpaneldata", &cs::setpaneldata)
        .add("nextpage", &cs::nextpage)
        .add("resetpaneldata", &cs::resetpaneldata)
        .add("purchaseCharacter", &cs::purchaseCharacter)
        .add("ask_unlock", &cs::ask_unlock)
        .add("setlanguage", &cs::setlanguage)
        .add("changelanguage", &cs::changelanguage)
        .add("chosenlanguae", &cs::chosenlanguae)
        .add("bgmm", &cs::bgmm)
        .add("sfxx", &cs::sfxx)
        .add("gotofaqwebsite", &cs::gotofaqwebsite);
}

}  // namespace dawn::game
