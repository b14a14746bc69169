#include "game/start/start_operations.hpp"

#include "engine/registry.hpp"
#include "game/player/pdata_startscene.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skillslot_.hpp"
#include "game/skills/upgradeskill_slot.hpp"
#include "game/start/classselection.hpp"

namespace dawn::game {

void register_start_operations(Registry& r) {
    r.add("pdata_startscene", "checkSkill", &pdata_startscene::checkSkill);
    r.add("pdata_startscene", "setUGUI", &pdata_startscene::setUGUI);
    r.add("pdata_startscene", "checkskillpoint", &pdata_startscene::checkskillpoint);
    r.add("pdata_startscene", "set_language", &pdata_startscene::set_language);
    r.add("pdata_startscene", "checkingugui_language", &pdata_startscene::checkingugui_language);
    r.add("pdata_startscene", "resetdata", &pdata_startscene::resetdata);

    using sc = skill_controller_startscene;
    const char* c = "skill_controller_startscene";
    r.add(c, "setBag", &sc::setBag);
    r.add(c, "page", &sc::page);
    r.add(c, "switchbag_style", &sc::switchbag_style);
    r.add(c, "clickbutton", &sc::clickbutton);
    r.add(c, "changeSkillSlot", &sc::changeSkillSlot);
    r.add(c, "check_equit_data", &sc::check_equit_data);
    r.add(c, "setplayerSkill", &sc::setplayerSkill);
    r.add(c, "Equit", &sc::Equit);
    r.add(c, "Unload", &sc::Unload);
    r.add(c, "change_Skill_", &sc::change_Skill_);
    r.add(c, "setUpgradeSkill", &sc::setUpgradeSkill);
    r.add(c, "swipecheckUpgradeSkill", &sc::swipecheckUpgradeSkill);
    r.add(c, "checkcurrentskillslot", &sc::checkcurrentskillslot);
    r.add(c, "checkUpgradeSkill", &sc::checkUpgradeSkill);
    r.add(c, "checkUpgradeSkill_active", &sc::checkUpgradeSkill_active);
    r.add(c, "UP_nextpage", &sc::UP_nextpage);
    r.add(c, "checkgatcha_page", &sc::checkgatcha_page);
    r.add(c, "oneGatcha", &sc::oneGatcha);
    r.add(c, "tenGatcha", &sc::tenGatcha);

    r.add("skillslot_", "clickme", &skillslot_::clickme);
    r.add("upgradeskill_slot", "clickme", &upgradeskill_slot::clickme);
    r.add("Gatcha_skill_slot", "GenerateRandomText", &Gatcha_skill_slot::GenerateRandomText);

    const char* cs = "classselection";
    r.add(cs, "setpaneldata", &classselection::setpaneldata);
    r.add(cs, "nextpage", &classselection::nextpage);
    r.add(cs, "resetpaneldata", &classselection::resetpaneldata);
    r.add(cs, "purchaseCharacter", &classselection::purchaseCharacter);
    r.add(cs, "ask_unlock", &classselection::ask_unlock);
    r.add(cs, "setlanguage", &classselection::setlanguage);
    r.add(cs, "changelanguage", &classselection::changelanguage);
    r.add(cs, "chosenlanguae", &classselection::chosenlanguae);
    r.add(cs, "bgmm", &classselection::bgmm);
    r.add(cs, "sfxx", &classselection::sfxx);
    r.add(cs, "gotofaqwebsite", &classselection::gotofaqwebsite);
}

}  // namespace dawn::game
