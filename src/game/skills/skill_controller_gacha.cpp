/*
 * Draws skills for points, one or ten at a time, and shows the results as cards. A draw checks the
 * balance, ends any running reveal, takes the price, rolls a tier, picks a skill from that tier's
 * list, dresses a card and adds a copy to the record. The ten-draw settles and saves all its
 * results before tenGatcha_() shows the first card, so the reveal changes nothing owned.
 * revealing_ keeps both draw buttons off until it ends or stop_reveal() cuts it short.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/common/language.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/gacha_tiers.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_count.hpp"
#include "game/skills/skill_icons.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"
#include "game/skills/skills_.hpp"

namespace dawn::game {

namespace {
void show(const ObjRef<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->set_active(on);
}
void play_draw_sound(Engine& e) {
    if (auto* audio = e.find<audiomanager_>()) audio->play(SoundEffect::count_tick);
}
void refresh_balance(Engine& e) {
    if (auto* panel = e.find<pdata_startscene>()) panel->checkskillpoint();
}

// Each tier's colour tag in the ten-draw's results, the colour of its card and the sound of its
// reveal, by rank.
struct DrawTier {
    const char* tag;
    Color colour;
    SoundEffect sound;
};
constexpr DrawTier kPassiveI{"<color=#FFFFFF>", {255, 255, 255, 255}, SoundEffect::gacha_I};
constexpr DrawTier kPassiveII{"<color=#79FF79>", {121, 255, 121, 255}, SoundEffect::gacha_II};
constexpr DrawTier kActiveC{"<color=#FFED97>", {255, 237, 151, 255}, SoundEffect::gacha_C};
constexpr DrawTier kPassiveIII{"<color=#7D7DFF>", {125, 125, 255, 255}, SoundEffect::gacha_III};
constexpr DrawTier kActiveB{"<color=#FF359A>", {255, 53, 154, 255}, SoundEffect::gacha_B};
// Indexed by the value of GachaTier, so the order must match that enum: rank 2 is active_C and
// rank 3 is passive_III.
constexpr const DrawTier* kByRank[] = {&kPassiveI, &kPassiveII, &kActiveC, &kPassiveIII, &kActiveB};
constexpr int kRankI = static_cast<int>(GachaTier::passive_I);

const std::vector<int>& tier_list(const skills_& groups, GachaTier tier) {
    switch (tier) {
        case GachaTier::passive_I: return groups.skill_I;
        case GachaTier::passive_II: return groups.skill_II;
        case GachaTier::passive_III: return groups.skill_III;
        case GachaTier::active_C: return groups.a_skill_C;
        case GachaTier::active_B: return groups.a_skill_B;
    }
    return groups.skill_I;  // every tier is named above
}
}  // namespace

// An equipped copy has left the bag's count, so the slots are searched as well, by id. Call it
// before the new copy is counted, or every result would seem owned already.
bool skill_controller_startscene::owned(bool passive, int index) {
    const std::vector<int>& counts = *counts_of(passive);
    if (index >= 0 && index < static_cast<int>(counts.size()) && counts[index] > 0) return true;
    const int id = passive ? index : kActiveIdBase + index;
    for (int equipped : save()->equit_skill)
        if (equipped == id) return true;
    return false;
}

// Sets everything on a card that depends on its tier and skill, except the result's name, which
// set_result() writes. The rank stored here is what flourish_best() compares later.
void skill_controller_startscene::dress_card(Gatcha_skill_slot& slot, bool passive, int index, int rank,
                                             bool fresh) {
    const DrawTier& tier = *kByRank[rank];
    slot.rank = rank;
    slot.turn_sound = sound_id(tier.sound);  // a card turning over sounds its tier
    slot.shuffle_color = tier.colour;
    Color soft = tier.colour;
    // The glow grows stronger with the rank: none for rank 0, then alpha 100, 130, 160 and 190 for
    // ranks 1 to 4.
    soft.a = static_cast<std::uint8_t>(rank == kRankI ? 0 : 70 + 30 * rank);
    if (Image* g = slot.glow.get()) g->color = soft;
    if (Image* f = slot.frame.get()) f->outline = tier.colour;
    if (Image* i = slot.icon.get()) {
        i->sheet = kSkillIconSheet;
        i->state = skill_icon(passive, index);
    }
    if (GameObject* n = slot.new_mark.get(); n && n->active_self() != fresh) n->set_active(fresh);
    // Hides a flourish left from an earlier draw; flourish_best() shows it again on the cards that
    // earn it.
    if (GameObject* f = slot.flourish.get(); f && f->active_self()) f->set_active(false);
    write_card_line(slot, passive, index);
}

// A passive shows its own description with its values, an active one line shared by its whole
// family.
void skill_controller_startscene::write_card_line(Gatcha_skill_slot& slot, bool passive, int index) {
    Label* line = slot.line.get();
    skill_manager* sm = catalogue();
    if (!line || !sm) return;
    // As the result's name: any other language shows English.
    const int language = save()->language >= 0 && save()->language <= 2 ? save()->language : 1;
    std::string text;
    if (passive && index < static_cast<int>(sm->mypassiveskilllist.passiveskill.size())) {
        const auto& r = sm->mypassiveskilllist.passiveskill[index];
        text = with_values(description_in(r, language), r.Lv1);
    } else if (!passive) {
        // Indexes 1 to kActiveTiers belong to family 0 and the next one starts family 1. The max
        // keeps index 0 in family 0.
        const size_t family = static_cast<size_t>(std::max(0, index - 1) / kActiveTiers);
        if (family < active_card_lines.size()) text = active_card_lines[family][language];
    }
    line->set_text(text);
}

// The first pass finds the highest rank on the cards, the second starts the flourish on every card
// that has it. With ranks 0, 2, 4 and 4 both fours burst, but the sound plays once.
void skill_controller_startscene::flourish_best() {
    int best = -1;
    for (auto& s : gatchaslot)
        if (Gatcha_skill_slot* slot = s.get()) best = std::max(best, slot->rank);
    bool any = false;
    for (auto& s : gatchaslot)
        if (Gatcha_skill_slot* slot = s.get(); slot && slot->rank == best)
            if (GameObject* f = slot->flourish.get()) {
                f->set_active(false);
                f->set_active(true);  // shown again, its burst plays from the start
                any = true;
            }
    if (any)
        if (auto* audio = engine().find<audiomanager_>()) audio->play(kByRank[best]->sound);
}

// Without a record the balance counts as 0. The draws test the balance again themselves and do not
// rely on the buttons.
void skill_controller_startscene::enable_draws_by_balance() {
    player_savedata* record = save();
    const int balance = record ? record->giftpoint : 0;
    if (Button* b = onegatcha_button.get()) b->interactable = !revealing_ && balance >= kOnePrice;
    if (Button* b = tengatcha_button.get()) b->interactable = !revealing_ && balance >= kTenPrice;
}

// The reveal runs on reveal_host if there is one and otherwise on this object, so both are
// stopped, along with any other sequence they run. A stopped tenGatcha_() never reaches its own
// last lines, so revealing_ is cleared here.
void skill_controller_startscene::stop_reveal() {
    if (Behaviour* host = reveal_host.get()) host->stop_all_sequences();
    stop_all_sequences();
    revealing_ = false;
}

void skill_controller_startscene::checkgatcha_page() {
    // A reveal cut short by leaving the screen must not keep the draws disabled.
    stop_reveal();
    show(back_button, false);
    refresh_balance(engine());
    enable_draws_by_balance();
}

// Resets the page and then puts back the results that were on it, all face up at once instead of
// one by one.
void skill_controller_startscene::open_gacha_page() {
    // Left during a ten-draw's reveal, or with results on screen: they are shown again whole.
    bool results = revealing_;
    for (auto& s : gatchaslot)
        if (Gatcha_skill_slot* slot = s.get()) results = results || slot->object().active_self();
    // Has to be read before checkgatcha_page(), which clears revealing_.
    const bool cut = revealing_;
    checkgatcha_page();
    if (!results) return;
    for (auto& s : gatchaslot) {
        Gatcha_skill_slot* slot = s.get();
        // After a cut reveal every drawn card counts, even those not yet shown: if it stopped at
        // the fourth, the other six appear too. Otherwise only cards still on screen return,
        // because after a single draw the other slots may keep results of an older ten-draw.
        if (!slot || !slot->result.drawn || (!cut && !slot->object().active_self())) continue;
        // Named again: the language may have changed since the draw.
        set_result(*slot, slot->result.passive, slot->result.index, slot->result.tag);
        write_card_line(*slot, slot->result.passive, slot->result.index);
        slot->shown_again = true;
        slot->object().set_active(true);
    }
    show(back_button, true);
}

// The list holds skill indexes, and the roll chooses a position in it from 0 to size - 1. An empty
// list gives false and leaves index untouched.
bool skill_controller_startscene::pick(const std::vector<int>& tier, int& index) {
    if (tier.empty()) return false;
    index = tier[engine().random().range(0, static_cast<int>(tier.size()))];
    return true;
}

std::string skill_controller_startscene::result_name(bool passive, int index, const std::string& tag) {
    skill_manager* sm = catalogue();
    // Any other language names the result in English rather than keeping an old result's text.
    const int language = save()->language >= 0 && save()->language <= 2 ? save()->language : 1;
    std::string name;
    if (passive && index < static_cast<int>(sm->mypassiveskilllist.passiveskill.size()))
        name = name_in(sm->mypassiveskilllist.passiveskill[index], language);
    else if (!passive && index < static_cast<int>(sm->myactiveskilllist.activeskill.size()))
        name = name_in(sm->myactiveskilllist.activeskill[index], language);
    return coloured(tag, name);
}

// Keeps the kind, index and tag beside the finished name, so that open_gacha_page() can build the
// name again in another language.
void skill_controller_startscene::set_result(Gatcha_skill_slot& slot, bool passive, int index,
                                             const std::string& tag) {
    slot.result = {true, passive, index, tag};
    slot.name = result_name(passive, index, tag);
}

// Takes the price first and returns it on both ways out that draw nothing. Those ways out come
// before the copy is added and before Save().
void skill_controller_startscene::oneGatcha() {
    player_savedata* record = save();
    auto* groups = engine().find<skills_>();
    // A balance that does not pay for the draw changes nothing.
    if (!record || !groups || record->giftpoint < kOnePrice) return;
    // A new draw ends the reveal of an earlier ten-draw.
    stop_reveal();
    record->giftpoint -= kOnePrice;
    for (auto& s : gatchaslot)
        if (Gatcha_skill_slot* slot = s.get()) slot->object().set_active(false);
    Gatcha_skill_slot* first = gatchaslot.empty() ? nullptr : gatchaslot[0].get();
    if (first) first->object().set_active(true);
    play_draw_sound(engine());
    // A roll of 4 still gives active_C, a roll of 5 gives passive_I; a single draw reaches no
    // other tier.
    const GachaTier tier = single_draw_tier(engine().random().range(0, kGachaRollRange));
    const bool passive = is_passive(tier);
    if (!passive) engine().log().log("獲得主動技能");
    int index = 0;
    if (!pick(tier_list(*groups, tier), index)) {
        record->giftpoint += kOnePrice;  // nothing to draw from: the points stay
        engine().log().log_error("gacha: the tier list to draw from is empty");
        return;
    }
    int& count = (*counts_of(passive))[index];
    if (!can_add_copy(count)) {
        // The bag holds the most copies of the result it can: the draw takes nothing.
        record->giftpoint += kOnePrice;
        if (first) first->object().set_active(false);
        engine().log().log_error(
            "gacha: the bag holds the most copies of the result it can; nothing is drawn");
        return;
    }
    if (first) {
        first->dealt = false;  // a single card lies and turns in the centre
        // owned() is asked before ++count below, so the first copy of a skill is marked as new.
        dress_card(*first, passive, index, static_cast<int>(tier), !owned(passive, index));
        set_result(*first, passive, index, "");
    }
    ++count;
    record->Save();
    show(back_button, true);
    refresh_balance(engine());
    enable_draws_by_balance();
}

// Rolls ten results into the record, then either keeps them all or puts everything back. A missing
// card slot costs only the display: the result is still drawn and counted.
void skill_controller_startscene::tenGatcha() {
    player_savedata* record = save();
    auto* groups = engine().find<skills_>();
    if (!record || !groups || record->giftpoint < kTenPrice) return;
    // Every tier a ten-draw can reach must have records, or it changes nothing.
    for (const auto* tier :
         {&groups->skill_I, &groups->skill_II, &groups->skill_III, &groups->a_skill_C, &groups->a_skill_B})
        if (tier->empty()) {
            engine().log().log_error("gacha: a tier list to draw from is empty");
            return;
        }
    stop_reveal();
    // What the draw would add to counts already full is refused as a whole, from these copies.
    const std::vector<int> passive_before = record->skill_, active_before = record->ac_skill_;
    // A full count does not end the loop; the flag is acted on after the tenth roll.
    bool full = false;
    Log& log = engine().log();
    log.log("執行十連抽！");
    record->giftpoint -= kTenPrice;
    for (int k = 0; k < 10; ++k) {
        log.log("這是第" + int_text(k) + "抽");
        Gatcha_skill_slot* slot = k < static_cast<int>(gatchaslot.size()) ? gatchaslot[k].get() : nullptr;
        if (slot) slot->object().set_active(false);
        // The first roll chooses active or passive, the second the tier: 9 and 90 give active_B,
        // 10 and 96 give passive_III. Together that makes active_B 1 % of the draws (10 % of 10 %)
        // and passive_III 3.6 % (4 % of 90 %).
        const int b = engine().random().range(0, kGachaRollRange);
        const int c = engine().random().range(0, kGachaRollRange);
        const GachaTier tier = ten_draw_tier(b, c);
        const bool passive = is_passive(tier);
        const int rank = static_cast<int>(tier);
        const std::vector<int>& list = tier_list(*groups, tier);
        int index = 0;
        if (passive) {
            // The result of pick() can be ignored, since empty lists were refused before the price
            // was taken.
            pick(list, index);
        } else {
            const int position = engine().random().range(0, static_cast<int>(list.size()));
            index = list[position];
            log.log(fill_args("獲得主動技能,id為{0}", int_text(position)));
        }
        const std::string tag = kByRank[rank]->tag;
        if (slot) {
            slot->dealt = true;  // dealt from the pile onto the grid
            // The counts grow within the loop, so if the same skill comes twice in one ten-draw,
            // only its first card is marked as new.
            dress_card(*slot, passive, index, rank, !owned(passive, index));
        }
        const std::string name = result_name(passive, index, tag);
        if (slot) set_result(*slot, passive, index, tag);
        int& count = (*counts_of(passive))[index];
        if (can_add_copy(count))
            ++count;
        else
            full = true;
        log.log(fill_args(passive ? "獲得被動技能，{0}，這是第{1}抽。" : "獲得主動技能，{0}，這是第{1}抽。",
                          slot ? slot->name : name, int_text(k)));
    }
    // Undoes the draw: both count lists, the price and the cards go back or out of sight. Nothing
    // has been saved yet, so the stored record needs no repair.
    if (full) {
        record->skill_ = passive_before;
        record->ac_skill_ = active_before;
        record->giftpoint += kTenPrice;
        for (auto& s : gatchaslot)
            if (Gatcha_skill_slot* slot = s.get()) slot->object().set_active(false);
        log.log_error("gacha: the bag holds the most copies of a result it can; nothing is drawn");
        return;
    }
    // Saved before the reveal starts, so leaving the screen halfway loses no result.
    record->Save();
    // No draw while the results are revealed; the balance enables them again at the end.
    revealing_ = true;
    enable_draws_by_balance();
    // The cast gives both branches one pointer type. Whichever object runs the sequence here must
    // be one that stop_reveal() stops.
    Behaviour* host = reveal_host.get();
    (host ? static_cast<Component*>(host) : this)->start_sequence(tenGatcha_());
}

Sequence skill_controller_startscene::tenGatcha_() {
    for (size_t i = 0; i < gatchaslot.size(); ++i) {
        play_draw_sound(engine());
        if (Gatcha_skill_slot* slot = gatchaslot[i].get()) slot->object().set_active(true);
        co_await wait(kRevealStep);
    }
    // The best card of the ten gets its flourish once the last has turned face up.
    co_await wait(Gatcha_skill_slot::kTurnSeconds + Gatcha_skill_slot::kUnfoldSeconds - kRevealStep);
    flourish_best();
    show(back_button, true);
    refresh_balance(engine());
    // Must be cleared before the next call, which leaves both buttons off while it is set.
    revealing_ = false;
    enable_draws_by_balance();
}

}  // namespace dawn::game
