/*
 * Runs the class pages: browsing, ownership, unlocking and the choice kept in the record.
 * currentcharacter is the shared state: the methods that move it then call setpaneldata, which
 * redraws the page and writes it to the record as playerclass. Past page 0, ownership is a counter
 * in the record of at least 1, found through counter, tested by owns and raised by
 * purchaseCharacter.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/common/language.hpp"
#include "game/journal/journal.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/start/classselection.hpp"

namespace dawn::game {

namespace {
// Null stands for an index outside the list. set_text then leaves the label alone, so a text list
// that is too short keeps the previous page's text on show.
template <class List>
const std::string* entry(const List& list, int p) {
    return p >= 0 && p < static_cast<int>(list.size()) ? &list[p] : nullptr;
}
void set_text(const ObjRef<Label>& label, const std::string* text) {
    if (Label* l = label.get(); l && text) l->set_text(*text);
}
}  // namespace

player_savedata* classselection::save() {
    // The record is looked up on first use and again whenever the reference has come up empty; the
    // result may still be null.
    if (!pdata) pdata.reset(engine().find<player_savedata>());
    return pdata.get();
}

void classselection::start() {
    player_savedata* record = save();
    // The pages open on the class last played (the record still holds it from the run), or on
    // the first one, which is always owned.
    const int last = record ? static_cast<int>(record->playerclass) : 0;
    // Ownership is checked because setpaneldata stores locked pages as playerclass too: a stored 3
    // with mace at 0 opens page 0.
    currentcharacter = last >= 0 && last < static_cast<int>(Classname_TC.size()) && owns(last) ? last : 0;
    language = record ? static_cast<float>(record->language) : 0;
    setpaneldata();
    setlanguage();
    if (GameObject* panel = languagepanel.get(); panel && record)
        panel->set_active(record->languagechosen == 0);
}

// The pointer leads into the record itself, so purchaseCharacter can raise the count through it.
// Page 0 and unknown pages have no counter and get null.
int* classselection::counter(int p) {
    player_savedata* record = save();
    if (!record) return nullptr;
    switch (p) {
        case 1: return &record->akuma;
        case 2: return &record->knight;
        case 3: return &record->mace;
        case 4: return &record->wolf;
        case 5: return &record->goblin;
        default: return nullptr;
    }
}

bool classselection::owns(int p) {
    if (p == 0) return true;
    int* c = counter(p);
    return c && *c >= 1;
}

void classselection::setpaneldata() {
    player_savedata* record = save();
    if (!record) return;
    const int p = currentcharacter;
    const int price = p >= 0 && p < static_cast<int>(cost.size()) ? cost[p] : 0;
    const bool owned = owns(p);
    // 0, 1 or 2 pick the texts; any other language shows English rather than blank labels.
    const int lang = language == 0 ? 0 : language == 2 ? 2 : 1;
    if (Button* buy = buybutton.get()) {
        buy->object().set_active(!owned);
        if (!owned) {
            if (Label* l = buyUGUI.get()) l->set_text(lang == 0 ? "解鎖" : lang == 1 ? "Unlock" : "購入");
            if (Label* l = buyCostUGUI.get())
                l->set_text((lang == 1 ? "(S Point: " : "(點數: ") + int_text(price) + ")");
            buy->interactable = record->giftpoint >= price;
        }
    }
    // A locked class can be looked at but not played.
    if (Button* start = startbutton.get()) start->interactable = owned;
    write_page_texts(lang);
    if (Image* image = characterimage.get(); image && entry(sprite_, p)) image->sheet = sprite_[p];
    // Set for locked pages as well, and not saved here; it reaches storage with the next Save.
    record->playerclass = static_cast<characterclass>(p);
}

// lang indexes the three-entry arrays unchecked, so callers must pass 0 to 2. The left and top
// texts are shared by all pages, the others are picked by currentcharacter.
void classselection::write_page_texts(int lang) {
    const std::string* left[3] = {&Lcharacterdata_TC, &Lcharacterdata_EN, &Lcharacterdata_JP};
    const std::vector<std::string>* right[3] = {&currentcharacterdata_TC, &currentcharacterdata_EN,
                                                &currentcharacterdata_JP};
    const std::vector<std::string>* names[3] = {&Classname_TC, &Classname_EN, &Classname_JP};
    const std::string* top[3] = {&top_TC, &top_EN, &top_JP};
    const std::vector<std::string>* description[3] = {&classdescription_TC, &classdescription_EN,
                                                      &classdescription_JP};
    set_text(classdescription_ugui, entry(*description[lang], currentcharacter));
    set_text(L_ugui, left[lang]);
    set_text(R_ugui, entry(*right[lang], currentcharacter));
    set_text(classname_ugui, entry(*names[lang], currentcharacter));
    set_text(top_ugui, top[lang]);
}

void classselection::nextpage(bool next) {
    const int n = static_cast<int>(Classname_TC.size());
    if (n <= 0) return;
    // With six pages, next on 5 wraps to 0 and back on 0 wraps to 5.
    int& p = currentcharacter;
    if (next)
        p = p >= n - 1 ? 0 : p + 1;
    else
        p = p == 0 ? n - 1 : p - 1;
    setpaneldata();
}

void classselection::resetpaneldata() {
    currentcharacter = 0;
    setpaneldata();
}

int classselection::points_short() {
    player_savedata* record = save();
    const int p = currentcharacter;
    if (!record || owns(p) || p < 0 || p >= static_cast<int>(cost.size())) return 0;
    // With a price of 50, a balance of 30 gives 20, and a balance of 80 gives 0 rather than -30.
    return std::max(0, cost[p] - record->giftpoint);
}

// Nothing is charged here. The panel opens even when the name or the price is missing, with the
// question left as it was.
void classselection::ask_unlock() {
    const int lang = language_column(static_cast<int>(language), Language::english);
    const std::string* ask[3] = {&unlock_ask_TC, &unlock_ask_EN, &unlock_ask_JP};
    const std::vector<std::string>* names[3] = {&Classname_TC, &Classname_EN, &Classname_JP};
    const std::string* name = entry(*names[lang], currentcharacter);
    const bool priced = currentcharacter >= 0 && currentcharacter < static_cast<int>(cost.size());
    if (Label* l = unlock_question.get(); l && name && priced)
        l->set_text(fill_args(*ask[lang], *name, int_text(cost[static_cast<size_t>(currentcharacter)])));
    if (GameObject* panel = unlock_panel.get()) panel->set_active(true);
}

void classselection::purchaseCharacter() {
    player_savedata* record = save();
    const int p = currentcharacter;
    int* c = counter(p);
    // Page 0, an owned class or a balance below the price: nothing is bought.
    if (!record || !c || *c >= 1 || p >= static_cast<int>(cost.size()) || record->giftpoint < cost[p]) return;
    // With 120 points and a price of 100, 20 remain and the counter goes from 0 to 1. Both change
    // before the save, so the stored record holds the payment and the class together.
    record->giftpoint -= cost[p];
    *c += 1;
    if (auto* panel = engine().find<pdata_startscene>()) panel->checkskillpoint();
    record->Save();
    if (auto* j = engine().find<journal>()) j->class_owned(p);
    // Redrawn after the counter rose, so owns now holds: the buy control goes and the start
    // control opens.
    setpaneldata();
}

}  // namespace dawn::game
