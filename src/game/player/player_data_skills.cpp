/*
 * Applies the equipped skills to the player, shows their names and sums the active effects into
 * the standing totals. The passive bonuses and effect fields are filled first, since the totals
 * and the battle speed are worked out from them.
 */
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "game/common/language.hpp"
#include "game/player/active_effects.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/passive_bonus.hpp"
#include "game/skills/skill_manager.hpp"

namespace dawn::game {

void player_data_::checkSkill() {
    // Without a save record there are no slots, and bonuses, names and totals all stay as they
    // were.
    if (!skillID) return;
    const std::vector<int>& slots = *skillID;
    add_passive_bonuses(*this, slots);
    add_active_effects(*this, slots);

    // Names of the equipped skills.
    if (skill_manager* lib = skill_library.get()) {
        int lang = language();
        // Stops at the shorter of the two lists, as labels and slots may differ in number.
        for (size_t i = 0; i < skillname_UGUI.size() && i < slots.size(); ++i) {
            Label* label = skillname_UGUI[i].get();
            if (!label) continue;
            // A slot whose record is neither active nor passive leaves its label's text unchanged.
            const skill_manager::Record r = lib->record_of(slots[i]);
            // A language outside 0 to 2 shows the Japanese name.
            if (r.active)
                label->set_text(pick_language(lang, r.active->Name_TC, r.active->Name_EN, r.active->Name_JP,
                                              Language::japanese));
            else if (r.passive)
                label->set_text(pick_language(lang, r.passive->Name_TC, r.passive->Name_EN,
                                              r.passive->Name_JP, Language::japanese));
        }
    }

    // Standing totals.
    A_skill攻擊常駐加成率 =
        A_skill_90161718_戰鬥狂 + A_skill_9022_戰士成長C_增傷率 + A_skill_9023_戰士成長B_增傷率 +
        A_skill_9024_戰士成長A_增傷率 + A_skill_90252627_鬥士奇才_增傷率 + A_skill_90282930_弱者祝福增傷 +
        A_skill_9034_盾兵成長C_增傷率 + A_skill_9035_盾兵成長B_增傷率 + A_skill_9036_盾兵成長A_增傷率 +
        A_skill_9055_敏捷成長C_攻擊增傷 + A_skill_9056_敏捷成長B_攻擊增傷 + A_skill_9057_敏捷成長A_攻擊增傷;
    A_skill暴擊率常駐加成 = A_skill_90737475_刺客祝福_暴擊率增加;
    // The totals are assigned, not added to, so a repeated call does not pile them up by itself.
    A_skill暴擊傷害常駐加成 = A_skill_90616263_傷口加深_暴擊傷害增加 +
                              A_skill_90646566_利弊衡量_增加暴擊傷害 + A_skill_9070_攻略成長C_暴擊傷害增加 +
                              A_skill_9071_攻略成長B_暴擊傷害增加 + A_skill_9072_攻略成長A_暴擊傷害增加 +
                              A_skill_90737475_刺客祝福_暴擊傷害增加;
    A_skill傷害自降常駐加成 = A_skill_90646566_利弊衡量_降低傷害;
    Log& log = engine().log();
    log.log(fill_args(" A_skill攻擊常駐加成率 = {0}", float_text(A_skill攻擊常駐加成率)));
    log.log(fill_args(" A_skill暴擊率常駐加成 = {0}，A_skill暴擊傷害常駐加成 = {1}",
                      float_text(A_skill暴擊率常駐加成), float_text(A_skill暴擊傷害常駐加成)));
    log.log(fill_args("  A_skill傷害自降常駐加成 = {0}", float_text(A_skill傷害自降常駐加成)));
    // A speed of 10 with 20 percent gives 12. comfirmNewState changes playerSpeed but not this
    // value, so after a stat change it holds the earlier speed until this method or setplayerspeed
    // runs.
    playerspeed_sp = playerSpeed + playerSpeed * A_skill_90585960_額外祝福_敏捷額外提高比例 / 100;
    log.log("playerspeed =" + float_text(playerSpeed));
}

}  // namespace dawn::game
