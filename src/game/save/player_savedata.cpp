#include "game/save/player_savedata.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/common/skill_ids.hpp"

namespace dawn::game {

thread_local ObjRef<player_savedata> player_savedata::instance;

namespace {

using json = nlohmann::json;

// A member read as a number: missing, null, bool, array or object give 0; a string gives its
// value when all of it reads as a decimal number. `coerced` is set when a present member of
// another kind had to be read as 0.
double member_value(const json& object, const std::string& key, bool& coerced) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    const json& v = *it;
    if (v.is_number()) return v.get<double>();
    double d;
    if (v.is_string() && parse_decimal(v.get_ref<const std::string&>(), d)) return d;
    coerced = true;
    return 0;
}

// A number as JSON writes it: "-"?, "0" or digits without a leading zero, an optional
// fraction with digits, an optional exponent with digits.
bool is_json_number(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// The JSON reader refuses numbers beyond the double range (1e400); the file is still the
// player's, so such numbers are read as the largest double of their sign, or as 0 when tiny.
// Only numbers that JSON allows are rewritten: "00" or "0." keep the text invalid.
std::string tame_huge_numbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
            out += c;
            continue;
        }
        size_t end = text.find_first_not_of("0123456789+-.eE", i);
        if (end == std::string::npos) end = text.size();
        std::string token = text.substr(i, end - i);
        double v;
        if (is_json_number(token) && parse_decimal(token, v)) {
            if (std::isinf(v))
                token = v > 0 ? "1e308" : "-1e308";
            else if (v == 0)
                token = "0";
        }
        out += token;
        i = end - 1;
    }
    return out;
}

json parse_save_text(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) parsed = json::parse(tame_huge_numbers(text), nullptr, false);
    return parsed;
}

void read_members(const json& o, player_savedata& r, std::vector<std::string>& changed);

SaveFailure failure_of(int error_number) {
    switch (error_number) {
        case ENOSPC:
        case EDQUOT: return SaveFailure::disk_full;
        case EROFS: return SaveFailure::read_only;
        case EACCES:
        case EPERM: return SaveFailure::no_permission;
        default: return SaveFailure::other;
    }
}

}  // namespace

void player_savedata::awake() {
    auto* catalogue = engine().find_implementing<skill_catalogue_size>();
    size_t passive = catalogue ? catalogue->passive_count() : 0;
    size_t active = catalogue ? catalogue->active_count() : 0;
    skill_.assign(passive, 0);
    ac_skill_.assign(active, 0);
    if (instance && instance.get() != this) {
        engine().destroy(object());
        return;
    }
    instance.reset(this);
    Load();
    engine().keep_across_loads(object());
}

std::string player_savedata::save_path() const { return engine().services().data_dir + "/" + kFileName; }

void player_savedata::set_first_launch_values() {
    giftpoint = 1000;
    language = 0;
    bgm = 2;
    sfx = 2;
}

void player_savedata::Load() {
    const std::string path = save_path();
    FileSystem& files = engine().files();
    if (!files.exists(path)) {
        set_first_launch_values();
        Save();
        return;
    }
    std::string read_error;
    auto text = files.read(path, kSaveReadCap, read_error);
    if (!text && (files.last_read_error == EACCES || files.last_read_error == EPERM)) {
        // Another owner's file or one the player locked: it is theirs to fix, not damage. It
        // stays where it is, and play goes on without saving over it.
        engine().log().log_error("save file " + path + " cannot be read (" + read_error +
                                 "); it is left untouched and nothing will be saved this session");
        saves_blocked_ = save_failure = SaveFailure::unreadable;
        set_first_launch_values();
        return;
    }
    json parsed = text ? parse_save_text(*text) : json();
    if (!text || !parsed.is_object()) {
        // Never overwrite what may be the player's only copy: move it aside first.
        std::string why = !text                   ? "cannot be read (" + read_error + ")"
                          : parsed.is_discarded() ? "is not JSON"
                                                  : "does not hold a JSON object";
        if (keep_damaged_file(path, why)) {
            set_first_launch_values();
            Save();
        } else {
            saves_blocked_ = SaveFailure::other;
            set_first_launch_values();
        }
        return;
    }
    std::vector<std::string> changed;
    read_members(parsed, *this, changed);
    repair_loaded_values(changed);
    if (!changed.empty()) keep_repaired_file(path, *text, changed);
}

void player_savedata::keep_repaired_file(const std::string& path, const std::string& original,
                                         const std::vector<std::string>& changed) {
    // The next save overwrites what the load could not take as it stood: the file as it was
    // goes beside it first (one copy, replaced the next time).
    std::string names;
    for (const std::string& n : changed) names += (names.empty() ? "" : ", ") + n;
    const std::string kept = path + ".repaired";
    std::string error;
    if (engine().files().write_atomic(kept, original, error))
        engine().log().log_error("save file " + path + ": read as 0 or repaired: " + names +
                                 "; the file as it was is kept as " + kept);
    else
        engine().log().log_error("save file " + path + ": read as 0 or repaired: " + names +
                                 "; the file as it was cannot be kept (" + error + ")");
}

bool player_savedata::keep_damaged_file(const std::string& path, const std::string& why) {
    FileSystem& files = engine().files();
    std::string kept = path + ".damaged";
    for (int n = 1; files.exists(kept); ++n) kept = path + ".damaged." + std::to_string(n);
    std::string error;
    if (!files.rename(path, kept, error)) {
        engine().log().log_error("save file " + path + " " + why + " and cannot be kept aside (" + error +
                                 "); it is left untouched and nothing will be saved this session");
        return false;
    }
    engine().log().log_error("save file " + path + " " + why + "; kept as " + kept + ", starting afresh");
    return true;
}

namespace {
// Every member the record asks for, in the order it asks; members it does not ask for are
// dropped at the next save. The names of present members that had to be read as 0 go to
// `changed`.
void read_members(const json& o, player_savedata& r, std::vector<std::string>& changed) {
    auto value = [&](const std::string& key) {
        bool coerced = false;
        const double v = member_value(o, key, coerced);
        if (coerced) changed.push_back(key);
        return v;
    };
    auto whole = [&](const std::string& key) { return cut_to_int(value(key)); };
    r.giftpoint = whole("giftpoint");
    for (size_t i = 0; i < r.skill_.size(); ++i) r.skill_[i] = whole("skill_" + std::to_string(i));
    for (size_t i = 0; i < r.ac_skill_.size(); ++i) r.ac_skill_[i] = whole("ac_skill_" + std::to_string(i));
    for (size_t i = 0; i < r.equit_skill.size(); ++i)
        r.equit_skill[i] = whole("equit_skill" + std::to_string(i));
    r.language = whole("language");
    r.bgm = whole("bgm");
    r.sfx = whole("sfx");
    r.akuma = whole("akuma");
    r.knight = whole("knight");
    r.mace = whole("mace");
    r.wolf = whole("wolf");
    r.goblin = whole("goblin");
    r.languagechosen = static_cast<float>(value("languagechosen"));
}
}  // namespace

// A hand-edited file must not break the game: values that no rule could have produced are set
// back to what the game can handle.
void player_savedata::repair_loaded_values(std::vector<std::string>& changed) {
    int passive = static_cast<int>(skill_.size());
    int active = static_cast<int>(ac_skill_.size());
    for (size_t i = 0; i < equit_skill.size(); ++i) {
        if (!is_catalogue_skill(equit_skill[i], passive, active)) {
            // No skill: the slot is emptied.
            changed.push_back("equit_skill" + std::to_string(i));
            equit_skill[i] = 0;
        }
    }
    auto not_negative = [&](int& value, const std::string& what) {
        if (value < 0) {
            changed.push_back(what);
            value = 0;
        }
    };
    // Every price is checked against the balance before it is paid: no play leaves it below 0.
    not_negative(giftpoint, "giftpoint");
    for (size_t i = 0; i < skill_.size(); ++i) not_negative(skill_[i], "skill_" + std::to_string(i));
    for (size_t i = 0; i < ac_skill_.size(); ++i) not_negative(ac_skill_[i], "ac_skill_" + std::to_string(i));
    not_negative(akuma, "akuma");
    not_negative(knight, "knight");
    not_negative(mace, "mace");
    not_negative(wolf, "wolf");
    not_negative(goblin, "goblin");
    auto level = [&](int& value, const std::string& what) {
        if (value < 0 || value > 10) {
            changed.push_back(what);
            value = std::clamp(value, 0, 10);
        }
    };
    level(bgm, "bgm");
    level(sfx, "sfx");
}

std::string player_savedata::to_json() const {
    // Built by hand: the member order is fixed and every value is a plain decimal integer.
    std::string out = "{";
    auto member = [&](const std::string& key, long long value) {
        if (out.size() > 1) out += ',';
        out += '"';
        out += key;
        out += "\":";
        out += int_text(value);
    };
    member("giftpoint", giftpoint);
    for (size_t i = 0; i < skill_.size(); ++i) member("skill_" + std::to_string(i), skill_[i]);
    for (size_t i = 0; i < ac_skill_.size(); ++i) member("ac_skill_" + std::to_string(i), ac_skill_[i]);
    for (size_t i = 0; i < equit_skill.size(); ++i) member("equit_skill" + std::to_string(i), equit_skill[i]);
    member("akuma", akuma);
    member("knight", knight);
    member("mace", mace);
    member("wolf", wolf);
    member("goblin", goblin);
    member("language", language);
    member("bgm", bgm);
    member("sfx", sfx);
    member("languagechosen", cut_to_int(languagechosen));
    out += '}';
    return out;
}

void player_savedata::Save() {
    Log& log = engine().log();
    log.log("save");
    const std::string path = save_path();
    if (saves_blocked_ != SaveFailure::none) {
        log.log_error("save skipped: " + path +
                      (saves_blocked_ == SaveFailure::unreadable
                           ? " cannot be read"
                           : " is damaged and could not be kept aside"));
        save_failure = saves_blocked_;
        return;
    }
    if (skill_.empty() || ac_skill_.empty()) {
        // Without a catalogue every owned skill would be written away.
        log.log_error("save skipped: the skill catalogue is not loaded, so " + path + " is left as it is");
        save_failure = SaveFailure::other;
        return;
    }
    FileSystem& files = engine().files();
    const bool had_file = files.exists(path);
    std::string error;
    if (files.write_atomic(path, to_json(), error)) {
        save_failure = SaveFailure::none;
        return;
    }
    log.log_error("save failed: cannot write " + path + ": " + error +
                  (had_file ? "; the previous file is kept" : "; there is no save file yet"));
    save_failure = failure_of(files.last_error);
}

}  // namespace dawn::game
