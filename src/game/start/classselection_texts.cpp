/*
 * Ties the fixed labels of the start scene to their three texts in one table, which setlanguage
 * walks to write the column of the chosen language. A label without a row is not reached by that
 * loop.
 */
#include "game/start/classselection.hpp"

namespace dawn::game {

// The rows hold addresses of this object's members, so a table shows the texts as they are when
// read and must not outlive the object. The columns stand in language order 0, 1, 2. The array
// size must match the row count: a surplus row does not compile, and a missing one leaves a null
// label pointer that setlanguage would follow.
std::array<classselection::FixedText, 31> classselection::fixed_texts() {
    // Names can repeat: "swipe" stands twice, as two labels show the same texts. buyUGUI and
    // buyCostUGUI are also written by setpaneldata while the page's class is not owned, so the
    // later writer's text stays.
    return {{
        {"swipe", &技能中的切換文字UGUI, {&swipe_TC, &swipe_EN, &swipe_JP}},
        {"onegatcha", &onegatchaUGUI, {&onegatcha_TC, &onegatcha_EN, &onegatcha_JP}},
        {"tengatcha", &tengatchaUGUI, {&tengatcha_TC, &tengatcha_EN, &tengatcha_JP}},
        {"upgradeskill", &ugradeskillUGUI, {&upgradeskill_TC, &upgradeskill_EN, &upgradeskill_JP}},
        {"back", &backUGUI, {&back_TC, &back_EN, &back_JP}},
        {"skillpoint", &skillpointUGUI, {&skillpoint_TC, &skillpoint_EN, &skillpoint_JP}},
        {"gachatitle", &gachatitleUGUI, {&gachatitle_TC, &gachatitle_EN, &gachatitle_JP}},
        {"startgame", &startgameUGUI, {&startgame_TC, &startgame_EN, &startgame_JP}},
        {"psetup", &psetupUGUI, {&psetup_TC, &psetup_EN, &psetup_JP}},
        {"skill", &skillUGUI, {&skill_TC, &skill_EN, &skill_JP}},
        {"option", &optionUGUI, {&option_TC, &option_EN, &option_JP}},
        {"backbt", &backbtUGUI, {&backbt_TC, &backbt_EN, &backbt_JP}},
        {"start", &startUGUI, {&start_TC, &start_EN, &start_JP}},
        {"canupgrade", &canupgradeTitleUGUI, {&canupgrade_TC, &canupgrade_EN, &canupgrade_JP}},
        {"backbutton", &backbuttonUGUI, {&backbutton_TC, &backbutton_EN, &backbutton_JP}},
        {"equit", &equitUGUI, {&equit_TC, &equit_EN, &equit_JP}},
        {"unload", &unloadUGUI, {&unload_TC, &unload_EN, &unload_JP}},
        {"close", &closeUGUI, {&close_TC, &close_EN, &close_JP}},
        {"return", &returnUGUI, {&return_TC, &return_EN, &return_JP}},
        {"equiting", &equitingUGUI, {&equiting_TC, &equiting_EN, &equiting_JP}},
        {"swipe", &swipeUGUI, {&swipe_TC, &swipe_EN, &swipe_JP}},
        {"buy", &buyUGUI, {&buy_TC, &buy_EN, &buy_JP}},
        {"buycost", &buyCostUGUI, {&buycost_TC, &buycost_EN, &buycost_JP}},
        {"optiontitle", &OptionUGUi, {&optiontitle_TC, &optiontitle_EN, &optiontitle_JP}},
        {"languageu", &LanguageUGUI, {&languageu_TC, &languageu_EN, &languageu_JP}},
        {"bgm", &bgmUGUI, {&bgm_TC, &bgm_EN, &bgm_JP}},
        {"sfx", &sfxUGUI, {&sfx_TC, &sfx_EN, &sfx_JP}},
        {"report", &reportUGUI, {&report_TC, &report_EN, &report_JP}},
        {"gtw", &GotowebsiteUGUI, {&gtw_TC, &gtw_EN, &gtw_JP}},
        {"anysug", &AnysugUGUI, {&anysug_TC, &anysug_EN, &anysug_JP}},
        {"return2", &return2UGUI, {&return2_TC, &return2_EN, &return2_JP}},
    }};
}

}  // namespace dawn::game
