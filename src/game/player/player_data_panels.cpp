/*
 * Writes the stats panel and the fixed labels in the player's language. The left column holds
 * captions with the growth per level and the right column the values; they are separate labels
 * matched only by line breaks, so a row added to one must be added to the other. One language
 * index, 0 to 2, picks the captions, the tips object and the fixed texts alike.
 */
#include "engine/format.hpp"
#include "game/common/language.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

namespace {

// The label pieces of a stats column for one language: label 0 to label 5 and the tail.
struct ColumnPieces {
    // Each piece after the first closes the bracket of the growth before it, and five growth
    // values fit between the six pieces: "LV\nHP(", 10, ")\nATK(" gives a row HP(10).
    const char* label[6];
    // Goes to the left column only; the state label ends without the experience row.
    const char* tail;
};

// Indexed by column_language. Each entry makes eleven rows with its tail, in the order
// playerUGUI_R writes its values.
const ColumnPieces kFullPanel[3] = {
    {{"等級\n生命(", ")\n攻擊(", ")\n防禦(", ")\n敏捷(", ")\n幸運(",
      ")\n暴擊率\n暴擊傷害\n經驗獲得倍率\n點數獲得倍率"},
     "\nEXP"},
    {{"LV\nHP(", ")\nATK(", ")\nDEF(", ")\nAGI(", ")\nLUK(", ")\nCrit\nCrit Dmg\nExp Rate\nSPoint Rate"},
     "\nEXP"},
    {{"レベル\nHP（", "）\n攻撃（", "）\n防御（", "）\n敏捷（", "）\n幸運（",
      "）\nクリティカル率\nクリティカルダメージ\n経験値倍率\nポイント倍率"},
     "\n経験値"},
};

// Drops the crit and rate rows, leaving the seven that level_and_stats_with_exp fills on the
// battle result.
const ColumnPieces kResultLayout[3] = {
    {{"等級\n生命(", ")\n攻擊(", ")\n防禦(", ")\n敏捷(", ")\n幸運(", ")"}, "\nEXP"},
    {{"LV\nHP(", ")\nATK(", ")\nDEF(", ")\nAGI(", ")\nLUK(", ")"}, "\nEXP"},
    {{"LV\nHP(", ")\n攻撃(", ")\n防御(", ")\n敏捷(", ")\n幸運(", ")"}, "\nEXP"},
};

// 0 Traditional Chinese, 1 English, anything else Japanese.
int column_language(int language) { return language_column(language, Language::japanese); }

void write_columns(const ColumnPieces& p, const float growth[5], Label* state, Label* left) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        text += p.label[i];
        text += float_text(growth[i]);
    }
    text += p.label[5];
    if (state) state->set_text(text);
    if (left) left->set_text(text + p.tail);
}
}  // namespace

void player_data_::write_left_column(bool battle_result) {
    // Each stat's growth per level: the class's plus the passive bonus.
    const float growth[5] = {HP_growthRate + Hp_growth, Attack_growthRate + Atk_growth,
                             Def_growthRate + Def_growth, Spd_growthRate + Spd_growth,
                             Luk_growthRate + Luk_growth};
    const ColumnPieces* layout = battle_result ? kResultLayout : kFullPanel;
    write_columns(layout[column_language(language())], growth, stateTMP.get(), player_UGUI_L.get());
}

void player_data_::playerUGUI_L() { write_left_column(false); }

void player_data_::playerUGUI_L_battleresult() { write_left_column(true); }

// The panel shows the values the battle uses; they are worked out from the luck it shows.
void player_data_::playerUGUI_R() {
    refresh_luck_effects();
    // Only the bonus part is cut to a whole number for display, while get_EXP counts with the
    // uncut sum: 100 + 10 + 5.5 shows as 115% but pays at 115.5%.
    float exp_rate = EXP_getRate + static_cast<float>(cut_to_int(Exp_rate + expMultiplier));
    std::string text = int_text(curlevel) + "\n" + float_text(playerMaxhp) + "\n" + float_text(playerAttack) +
                       "\n" + float_text(playerDef) + "\n" + float_text(playerSpeed) + "\n" +
                       float_text(playerLuk) + "\n" + int_text(cut_to_int(crit)) + "%\n" +
                       float_text(crit_damage) + "%\n" + float_text(exp_rate) + "%\n100%\n" +
                       float_text(cur_exp) + "/" + float_text(max_exp);
    if (auto* l = player_UGUI_R.get()) l->set_text(text);
}

void player_data_::check_Tips_Language() {
    // Always 0, 1 or 2, so exactly one comparison below holds and the index into texts stays in
    // range.
    int lang = column_language(language());
    if (auto* o = tips_TC.get()) o->set_active(lang == 0);
    if (auto* o = tips_EN.get()) o->set_active(lang == 1);
    if (auto* o = tips_JP.get()) o->set_active(lang == 2);
    for (const FixedText& f : fixed_texts())
        if (Label* l = f.label->get()) l->set_text(*f.texts[lang]);
}

// The entries point into this object's own members, so the array must not outlive it. Each row
// lists its texts in the order 0, 1, 2 of column_language.
std::array<player_data_::FixedText, 9> player_data_::fixed_texts() {
    return {{
        {"getreward", &normalgetrewardUGUI, {&getreward_TC, &getreward_EN, &getreward_JP}},
        {"getdoublereward",
         &doublegetrewardUGUI,
         {&getdoublereward_TC, &getdoublereward_EN, &getdoublereward_JP}},
        {"eez", &enterenemyzoneUGUI, {&eez_TC, &eez_EN, &eez_JP}},
        {"resulttext", &resulttextUGUI, {&resulttext_TC, &resulttext_EN, &resulttext_JP}},
        {"resulttitle", &resulttitleUGUI, {&resulttitle_TC, &resulttitle_EN, &resulttitle_JP}},
        {"encounter", &encounterUGUI, {&encounter_TC, &encounter_EN, &encounter_JP}},
        {"battlechance", &battlechanceUGUI, {&battlechance_TC, &battlechance_EN, &battlechance_JP}},
        {"egr", &endgamerewardUGUI, {&egr_TC, &egr_EN, &egr_JP}},
        {"egrb", &egrbackUGUI, {&egrb_TC, &egrb_EN, &egrb_JP}},
    }};
}

}  // namespace dawn::game
