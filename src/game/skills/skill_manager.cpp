/*
 * Reads the skill catalogue from JSON text into a passive and an active list, and finds records in
 * them by skill id. The text comes from the asset file or, in managermode, from skill_Json when
 * the object starts. A record's position in its list is its identity, so reading must never shift
 * one. Lists read whole are kept for the process and copied to the next manager that loads the
 * same text. checkSkill goes from an equip slot to its id, its record and then the label.
 */
#include "game/skills/skill_manager.hpp"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/common/language.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_texts.hpp"

namespace dawn::game {

namespace {

using json = nlohmann::json;

// Members match fields by exact name; an absent member or one of another kind keeps the default.
void take(const json& record, const char* key, std::string& field) {
    auto it = record.find(key);
    if (it != record.end() && it->is_string()) field = it->get<std::string>();
}
void take(const json& record, const char* key, int& field) {
    auto it = record.find(key);
    // Integers and fractions both pass is_number, so both are read as a double and then cut. The
    // overload follows the field's type: a Lv1 given as a bare number is ignored, because that
    // field is a string.
    if (it != record.end() && it->is_number()) field = cut_to_int(it->get<double>());
}

// Gives one record per array element, in order. An element that is not an object still adds a
// default record: a null at position 3 leaves the element after it at index 4, so ids keep naming
// the same skills.
template <class Record, class Fill>
std::vector<Record> read_list(const json& root, const char* member, Fill fill) {
    std::vector<Record> out;
    auto it = root.find(member);
    if (it == root.end() || !it->is_array()) return out;
    for (const json& r : *it) {
        Record rec;
        if (r.is_object()) fill(r, rec);
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace

bool skill_manager::load_lists(const std::string& text, const std::string& source) {
    // Every scene reads the same catalogue again: lists read from the very same text, whole,
    // are handed out again instead of parsed again (the parses were a twentieth of a headless
    // playthrough), under a lock for the simulator's threads.
    struct Kept {
        std::string text;
        std::vector<passiveskill> passive;
        std::vector<activeskill> active;
    };
    // Shared by every skill_manager in the process; kept must only be touched with the mutex held.
    static std::mutex mutex;
    static std::optional<Kept> kept;
    {
        std::lock_guard lock(mutex);
        if (kept && kept->text == text) {
            // Copied under the lock, since another thread may replace kept. Each manager then owns
            // its lists and can change them without touching the kept ones.
            mypassiveskilllist.passiveskill = kept->passive;
            myactiveskilllist.activeskill = kept->active;
            return true;
        }
    }
    // With exceptions turned off, malformed text gives a discarded value; that is not an object
    // either, so it takes the same branch as a valid array or number.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        mypassiveskilllist.passiveskill.clear();
        myactiveskilllist.activeskill.clear();
        engine().log().log_error("skill catalogue " + source + " is not a JSON object; no skills are known");
        return false;
    }
    // A list that is missing leaves its skills unknown, and the save record then refuses to
    // write over the player's copies of them: say which list, so the asset can be mended.
    bool whole = true;
    for (const char* list : {"passiveskill", "activeskill"}) {
        auto it = root.find(list);
        if (it == root.end() || !it->is_array()) {
            whole = false;
            engine().log().log_error("skill catalogue " + source + " has no \"" + list +
                                     "\" list; none of its skills are known");
        }
    }
    // read_list gives an empty list for a missing member, so nothing from an earlier load survives
    // here.
    mypassiveskilllist.passiveskill =
        read_list<passiveskill>(root, "passiveskill", [](const json& r, passiveskill& p) {
            take(r, "ID", p.ID);
            take(r, "Name_TC", p.Name_TC);
            take(r, "Name_EN", p.Name_EN);
            take(r, "Name_JP", p.Name_JP);
            take(r, "State", p.State);
            take(r, "Function_TC", p.Function_TC);
            take(r, "Function_EN", p.Function_EN);
            take(r, "Function_JP", p.Function_JP);
            take(r, "Lv1", p.Lv1);
            take(r, "CD", p.CD);
        });
    myactiveskilllist.activeskill =
        read_list<activeskill>(root, "activeskill", [](const json& r, activeskill& a) {
            take(r, "ID", a.ID);
            take(r, "Name_TC", a.Name_TC);
            take(r, "Name_EN", a.Name_EN);
            take(r, "Name_JP", a.Name_JP);
            take(r, "State", a.State);
            take(r, "Function_TC", a.Function_TC);
            take(r, "Function_EN", a.Function_EN);
            take(r, "Function_JP", a.Function_JP);
            take(r, "備註", a.備註);
        });
    // A catalogue lacking a list is not kept: the early return above would otherwise answer later
    // loads without logging the error again. Parsing happens outside the lock, so two threads may
    // both parse, and the last to finish is kept.
    if (whole) {
        std::lock_guard lock(mutex);
        kept = Kept{text, mypassiveskilllist.passiveskill, myactiveskilllist.activeskill};
    }
    // Also true when a list was missing; false means only that the text was no JSON object.
    return true;
}

void load_catalogue_asset(skill_manager& manager, Engine& engine) {
    const std::string path = engine.services().assets_dir + "/skills.json";
    auto text = engine.files().read(path);
    // An unreadable file leaves the manager's text and lists as they were.
    if (!text) {
        engine.log().log_error("skill catalogue " + path + " cannot be read; no skills are known");
        return;
    }
    manager.skill_Json = *text;
    manager.load_lists(*text, path);
}

// The id selects the list and the index in it: 9002 is index 2 of the active list, 2 is index 2 of
// the passive one. The pointers reach into the manager's own vectors, so they must not be held
// across a load_lists call.
skill_manager::Record skill_manager::record_of(int id) const {
    const int index = skill_list_index(id);
    if (index < 0) return {};
    const auto at = static_cast<size_t>(index);
    if (is_active_skill_id(id))
        return at < myactiveskilllist.activeskill.size() ? Record{nullptr, &myactiveskilllist.activeskill[at]}
                                                         : Record{};
    return at < mypassiveskilllist.passiveskill.size() ? Record{&mypassiveskilllist.passiveskill[at], nullptr}
                                                       : Record{};
}

void skill_manager::start() {
    if (managermode) load_lists(skill_Json, "skill_Json");
}

void skill_manager::checkSkill(int slotid) {
    auto* save = engine().find<player_savedata>();
    // This and the other early returns leave the label with its previous text.
    if (!save || slotid < 0 || slotid >= static_cast<int>(save->equit_skill.size())) return;
    int id = save->equit_skill[slotid];
    std::string text;
    auto pick = [&](const std::string& tc, const std::string& en, const std::string& jp) {
        // Any other language reads English rather than leaving the description blank.
        return pick_language(save->language, tc, en, jp, Language::english);
    };
    const Record record = record_of(id);
    if (record.active) {
        const activeskill& a = *record.active;
        text = pick(a.Function_TC, a.Function_EN, a.Function_JP);
    } else if (record.passive) {
        const passiveskill& p = *record.passive;
        double value;
        // Lv1 has to parse even if the description has no n1 to replace; otherwise nothing is
        // written.
        if (!parse_decimal(p.Lv1, value)) return;
        std::string shown = "<color=yellow>" + format_0_00(value) + "</color>";
        text = pick(p.Function_TC, p.Function_EN, p.Function_JP);
        Log& log = engine().log();
        log.log("skill information = " + text);
        if (text.find("n1") != std::string::npos) {
            log.log("contain n1!!!");
            replace_every(text, "n1", shown);
        }
    } else {
        return;
    }
    if (Label* label = skillinformation_UGUI.get()) label->set_text(text);
}

}  // namespace dawn::game
