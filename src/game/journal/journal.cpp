/*
 * Keeps one journal alive across scene loads and mirrors its record to a file. The first instance
 * to wake reads the file; after that each event goes through the record's own note function, and
 * only a reported change raises the revision and rewrites the whole file. A file that cannot be
 * read or parsed is renamed out of the way before anything new is written. If even that fails,
 * writing stays blocked while the record still changes in memory.
 */
#include "game/journal/journal.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

namespace {
// The one kept journal of this thread's engine (each engine keeps its own, as with the save).
thread_local ObjRef<journal> kept;
// 1u << 20 is 1,048,576, the limit handed to the file read.
constexpr std::size_t kJournalReadCap = 1u << 20;
}  // namespace

void journal::awake() {
    // A later copy destroys its own object and returns before loading, so the file is not read
    // again and the kept record stays the only one in use.
    if (kept && kept.get() != this) {
        engine().destroy(object());
        return;
    }
    kept.reset(this);
    load();
    engine().keep_across_loads(object());
}

std::string journal::journal_path() const { return engine().services().data_dir + "/" + kFileName; }

void journal::load() {
    FileSystem& files = engine().files();
    const std::string path = journal_path();
    if (!files.exists(path)) return;  // no journal yet: it begins with the first thing noted
    std::string error, why;
    auto text = files.read(path, kJournalReadCap, error);
    // Both failures end with no record: an unreadable file has no text to parse, and a text that
    // does not parse leaves its reason in `why`.
    std::optional<JournalRecord> read = text ? parse_journal(*text, why) : std::nullopt;
    if (read) {
        record = std::move(*read);
        return;
    }
    if (!text) why = "cannot be read (" + error + ")";
    // The player's records are not thrown away: the file goes aside, and a fresh journal starts.
    std::string aside = path + ".damaged";
    // Finds a free name, so files kept earlier are not replaced: first .damaged, then .damaged.1,
    // .damaged.2 and so on.
    for (int n = 1; files.exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
    if (files.rename(path, aside, error)) {
        engine().log().log_error("journal " + path + " " + why + "; kept as " + aside + ", starting afresh");
        return;
    }
    // Without this flag the next change would replace the very file that could not be moved.
    writes_blocked_ = true;
    engine().log().log_error("journal " + path + " " + why + " and cannot be kept aside (" + error +
                             "); it is left untouched and nothing will be noted in it this session");
}

void journal::write() {
    if (writes_blocked_) return;
    std::string error;
    if (!engine().files().write_atomic(journal_path(), journal_json(record), error))
        engine().log().log_error("journal not written: cannot write " + journal_path() + ": " + error);
}

// The revision rises before the write and whatever its outcome, so displays follow the record in
// memory even when the file cannot be written.
void journal::changed(bool did) {
    if (!did) return;
    ++revision_;
    write();
}

void journal::boss_beaten(int boss_level, int player_level, int player_class) {
    changed(record.note_boss(boss_level, player_level, player_class));
}
void journal::region_reached(const std::string& region) { changed(record.note_region(region)); }
void journal::class_owned(int player_class) { changed(record.note_class(player_class)); }
void journal::run_collected(int player_level, int points) { changed(record.note_run(player_level, points)); }
void journal::points_earned(int points) { changed(record.note_points(points)); }

std::vector<bool> owned_classes(const player_savedata& save) {
    // The order must match the characterclass numbers, since a position here becomes the class
    // index: akuma at 1, goblin at 5. The constant 1 makes the soldier pass the test below.
    const int counters[] = {1,         save.akuma, save.knight,
                            save.mace, save.wolf,  save.goblin};  // the soldier is free
    std::vector<bool> owned;
    for (int n : counters) owned.push_back(n >= 1);
    return owned;
}

void journal::take_owned_classes(const player_savedata& save) {
    const std::vector<bool> owned = owned_classes(save);
    bool did = false;
    // note_class stands left of || so that it runs for every owned class; the other way round, the
    // first new class would short-circuit the rest. Collecting the results also means one write
    // for the whole pass.
    for (int c = 0; c < static_cast<int>(owned.size()); ++c)
        if (owned[c]) did = record.note_class(c) || did;
    changed(did);
}

}  // namespace dawn::game
