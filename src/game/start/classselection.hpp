// The start scene's front end: the class pages and their purchase, the fixed labels of every
// start-scene screen in the chosen language, the two volume levels and the feedback form.
//
// The duties are split by concern:
//   classselection_pages.cpp    class pages, purchase and the start control
//   classselection_options.cpp  language, labels, volumes, feedback form
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class player_savedata;

// An address the system browser may open: http or https, no blanks or control characters,
// so a changed setting can never make the opener run or read anything else.
bool is_web_address(const std::string& url);

class classselection : public Behaviour {
  public:
    // --- class pages
    float language = 0;                // copy of the record's language
    std::vector<std::string> sprite_;  // class pictures (sprite sheets) by characterclass
    int currentcharacter = 0;          // the page shown
    std::string Lcharacterdata_TC, Lcharacterdata_EN, Lcharacterdata_JP;
    std::vector<std::string> currentcharacterdata_TC, currentcharacterdata_EN, currentcharacterdata_JP;
    std::vector<std::string> Classname_TC, Classname_EN,
        Classname_JP;  // Classname_TC's length is the page count
    std::string top_TC, top_EN, top_JP;
    std::vector<std::string> classdescription_TC, classdescription_EN, classdescription_JP;  // one per class
    ObjRef<Label> L_ugui, R_ugui, classname_ugui, top_ugui, classdescription_ugui;
    ObjRef<Image> characterimage;
    ObjRef<player_savedata> pdata;
    ObjRef<Button> buybutton;
    ObjRef<Label> buyUGUI, buyCostUGUI;
    std::vector<int> cost;       // price by characterclass; entry 0 is never charged
    ObjRef<Button> startbutton;  // the start control: only for a class the player owns
    // The buy control asks first: the question (the class {0} for the price {1}) on its panel,
    // whose confirmation buys.
    ObjRef<GameObject> unlock_panel;
    ObjRef<Label> unlock_question;
    std::string unlock_ask_TC, unlock_ask_EN, unlock_ask_JP;

    // --- fixed labels of every screen and their texts
    ObjRef<Label> 技能中的切換文字UGUI, onegatchaUGUI, tengatchaUGUI, ugradeskillUGUI, backUGUI,
        skillpointUGUI, gachatitleUGUI, startgameUGUI, psetupUGUI, skillUGUI, optionUGUI, backbtUGUI,
        startUGUI, canupgradeTitleUGUI, backbuttonUGUI, equitUGUI, unloadUGUI, closeUGUI, returnUGUI,
        equitingUGUI, swipeUGUI, OptionUGUi, LanguageUGUI, bgmUGUI, sfxUGUI, reportUGUI, GotowebsiteUGUI,
        AnysugUGUI, return2UGUI;
    std::string swipe_TC, swipe_EN, swipe_JP;
    std::string onegatcha_TC, onegatcha_EN, onegatcha_JP;
    std::string tengatcha_TC, tengatcha_EN, tengatcha_JP;
    std::string upgradeskill_TC, upgradeskill_EN, upgradeskill_JP;
    std::string back_TC, back_EN, back_JP;
    std::string skillpoint_TC, skillpoint_EN, skillpoint_JP;
    std::string gachatitle_TC, gachatitle_EN, gachatitle_JP;
    std::string startgame_TC, startgame_EN, startgame_JP;
    std::string psetup_TC, psetup_EN, psetup_JP;
    std::string skill_TC, skill_EN, skill_JP;
    std::string option_TC, option_EN, option_JP;
    std::string backbt_TC, backbt_EN, backbt_JP;
    std::string start_TC, start_EN, start_JP;
    std::string canupgrade_TC, canupgrade_EN, canupgrade_JP;
    std::string backbutton_TC, backbutton_EN, backbutton_JP;
    std::string equit_TC, equit_EN, equit_JP;
    std::string unload_TC, unload_EN, unload_JP;
    std::string close_TC, close_EN, close_JP;
    std::string return_TC, return_EN, return_JP;
    std::string equiting_TC, equiting_EN, equiting_JP;
    std::string buy_TC, buy_EN, buy_JP;
    std::string buycost_TC, buycost_EN, buycost_JP;
    std::string optiontitle_TC, optiontitle_EN, optiontitle_JP;
    std::string languageu_TC, languageu_EN, languageu_JP;
    std::string bgm_TC, bgm_EN, bgm_JP;
    std::string sfx_TC, sfx_EN, sfx_JP;
    std::string report_TC, report_EN, report_JP;
    std::string gtw_TC, gtw_EN, gtw_JP;
    std::string anysug_TC, anysug_EN, anysug_JP;
    std::string return2_TC, return2_EN, return2_JP;
    // One fixed label with its texts for languages 0, 1 and 2 and the base name of those texts.
    struct FixedText {
        const char* name;
        ObjRef<Label>* label;
        std::string* texts[3];
    };
    std::array<FixedText, 31> fixed_texts();

    // --- options
    ObjRef<Label> bgm_text_UGUI, sfx_text_UGUI;
    ObjRef<GameObject> languagepanel;
    ObjRef<GameObject> gacha1_TC, gacha2_TC, gacha1_EN, gacha2_EN, gacha1_JP, gacha2_JP;
    std::string feedback_url;  // the feedback form, from the game's settings; empty for none

    void start() override;

    // --- class pages
    void setpaneldata();
    void nextpage(bool next);
    void resetpaneldata();
    void purchaseCharacter();
    // Fills the unlock question for the page's class and shows its panel.
    void ask_unlock();
    // The points the balance lacks for the page's class: 0 when it is owned or affordable.
    int points_short();
    // Whether the class on page p is the player's (page 0 always is).
    bool owns(int p);

    // --- options
    void setlanguage();
    void changelanguage(float languagefloat);
    void chosenlanguae();
    void bgmm(bool plus);
    void sfxx(bool plus);
    void gotofaqwebsite();

  private:
    player_savedata* save();
    int* counter(int p);
    // The page's four texts in language 0, 1 or 2.
    void write_page_texts(int lang);
    void step_volume(int& level, bool plus, const ObjRef<Label>& shown);
};

}  // namespace dawn::game
