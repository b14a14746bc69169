/*
 * Applies the language and the volume levels, and opens the feedback form. setlanguage takes the
 * language from the save record and carries it to labels, page texts and pictures; changelanguage
 * stores the new value first and then redraws through it. Both volume controls go through
 * step_volume, which also saves the record.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/common/language.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/localized_label.hpp"

namespace dawn::game {

bool is_web_address(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    return scheme && url.size() > 8 && std::none_of(url.begin(), url.end(), [](char c) {
               return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
           });
}

void classselection::setlanguage() {
    player_savedata* record = save();
    if (!record) return;
    if (Label* l = bgm_text_UGUI.get()) l->set_text(int_text(record->bgm));
    if (Label* l = sfx_text_UGUI.get()) l->set_text(int_text(record->sfx));
    // Any other language shows the English texts rather than leaving the labels blank.
    const int L = language_column(record->language, Language::english);
    for (const FixedText& f : fixed_texts())
        if (Label* l = f.label->get()) l->set_text(*f.texts[L]);
    // The scene's other fixed captions follow the same language.
    engine().for_each<localized_label>([](localized_label& l) { l.refresh(); });
    write_page_texts(L);
    const ObjRef<GameObject>* pictures[3][2] = {
        {&gacha1_TC, &gacha2_TC}, {&gacha1_EN, &gacha2_EN}, {&gacha1_JP, &gacha2_JP}};
    for (int lang = 0; lang < 3; ++lang)
        for (const ObjRef<GameObject>* picture : pictures[lang])
            if (GameObject* o = picture->get()) o->set_active(lang == L);
}

void classselection::changelanguage(float languagefloat) {
    player_savedata* record = save();
    if (!record) return;
    record->languagechosen = 1;
    // setpaneldata reads this member while setlanguage reads the record, so both must be set
    // before either is called.
    language = languagefloat;
    record->language = cut_to_int(languagefloat);
    setlanguage();
    // The buy control's price line belongs to the page: write it again in the new language.
    setpaneldata();
    // The stats panel's label column follows the language too.
    if (auto* panel = engine().find<pdata_startscene>()) panel->checkingugui_language();
    record->Save();
}

// Keeps the current language but marks it as chosen, so start no longer shows the language panel.
void classselection::chosenlanguae() {
    player_savedata* record = save();
    if (!record) return;
    record->languagechosen = 1;
    record->Save();
}

void classselection::step_volume(int& level, bool plus, const ObjRef<Label>& shown) {
    // Levels stay within 0 to 10: plus at 10 leaves 10, minus at 0 leaves 0. level refers to the
    // record's own field, so the save below stores the new value.
    level = plus ? (level < 10 ? level + 1 : 10) : (level > 0 ? level - 1 : 0);
    if (Label* l = shown.get()) l->set_text(int_text(level));
    if (auto* audio = engine().find<audiomanager_>()) audio->setvolume();
    // Both callers have already checked that there is a record.
    save()->Save();
}

void classselection::bgmm(bool plus) {
    if (player_savedata* record = save()) step_volume(record->bgm, plus, bgm_text_UGUI);
}

void classselection::sfxx(bool plus) {
    if (player_savedata* record = save()) step_volume(record->sfx, plus, sfx_text_UGUI);
}

void classselection::gotofaqwebsite() {
    // An empty address fails this test too, so a game without a form ends here with a log line.
    if (!is_web_address(feedback_url)) {
        engine().log().log("feedback form: no web address set");
        return;
    }
    if (!engine().services().urls->open(feedback_url))
        engine().log().log("feedback form: cannot open " + feedback_url);
}

}  // namespace dawn::game
