/*
 * Launches game worlds on prepared save files and checks what the record holds, what is on disk
 * and what is logged. A launch reads the file, or writes a first one if there is none; Save writes
 * the record as it stands. Bad values are repaired in the record and the original is copied to
 * .repaired, while a file that cannot be read or parsed is moved aside as .damaged and replaced by
 * first-launch values. Catalogue and slot count size the record's lists, so a test sets them
 * before the launch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/flow/functionbattlescene.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::GameWorld;
using dawn::test::read_file;
using dawn::test::write_file;

namespace {

// Comparing the whole text covers order, spacing and defaults at once, so a new member or a
// changed default has to be entered here as well.
TEST(SaveFile, FirstLaunchWritesTheFirstLaunchValuesInMemberOrder) {
    GameWorld w;
    w.launch();
    EXPECT_EQ(read_file(w.save_path()),
              "{\"giftpoint\":1000,\"skill_0\":0,\"skill_1\":0,\"ac_skill_0\":0,\"ac_skill_1\":0,"
              "\"equit_skill0\":0,\"equit_skill1\":0,\"equit_skill2\":0,\"equit_skill3\":0,"
              "\"akuma\":0,\"knight\":0,\"mace\":0,\"wolf\":0,\"goblin\":0,"
              "\"language\":0,\"bgm\":2,\"sfx\":2,\"languagechosen\":0}");
    EXPECT_EQ(w.engine->log().count("save"), 1);
}

TEST(SaveFile, ShippedCatalogueGivesEveryKeyInOrder) {
    GameWorld w;
    w.catalogue.clear();
    // Clearing the catalogue brings in the shipped one but leaves the world's own slot count, so
    // that is raised separately, to the six slots expected below.
    w.slots = player_savedata::kDefaultSlots;
    w.launch();
    std::string text = read_file(w.save_path());
    std::vector<std::string> keys;
    // The values are plain numbers, so a quoted name before a colon can only be a key. Group 1 is
    // the name without its quotes.
    std::regex key("\"([a-z_0-9]+)\":");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    std::vector<std::string> expected{"giftpoint"};
    // These counts are those of the shipped catalogue and must change with it: 86 passive and 76
    // active skills, 6 slots and 10 single members make 178 keys.
    for (int i = 0; i < 86; ++i) expected.push_back("skill_" + std::to_string(i));
    for (int i = 0; i < 76; ++i) expected.push_back("ac_skill_" + std::to_string(i));
    for (int i = 0; i < 6; ++i) expected.push_back("equit_skill" + std::to_string(i));
    for (const char* k :
         {"akuma", "knight", "mace", "wolf", "goblin", "language", "bgm", "sfx", "languagechosen"})
        expected.push_back(k);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST(SaveFile, MembersReadByTheReadingRules) {
    struct Case {
        std::string json_value;
        int expected;
    };
    // Beyond the double range the value decides, not the exponent's sign.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // A 1 with 500 zeros times 1e-100 is 1e400, too big for a double although the exponent is
    // negative. It has to stop at the int limit and not read as 0.
    const std::string huge = "1" + std::string(500, '0') + "e-100";
    // Numbers and strings that hold a number are cut toward zero (-2.9 gives -2), other kinds of
    // value give 0, and what lies outside int stops at its limits. 18446744073709551615 is the
    // largest unsigned 64-bit number; a plain conversion would wrap it to -1.
    for (const Case& c : {Case{"2.9", 2},
                          Case{"-2.9", -2},
                          Case{"\"12\"", 12},
                          Case{"\"12.7\"", 12},
                          Case{"\"abc\"", 0},
                          Case{"true", 0},
                          Case{"null", 0},
                          Case{"[1]", 0},
                          Case{"1e30", 2147483647},
                          Case{"-99999999999999999999", -2147483648},
                          Case{"18446744073709551615", 2147483647},
                          Case{"1e400", 2147483647},
                          Case{"-1e400", -2147483648},
                          Case{"1e-400", 0},
                          Case{"\"1e-400\"", 0},
                          Case{"\"+-5\"", 0},
                          Case{tiny, 0},
                          Case{"\"" + tiny + "\"", 0},
                          Case{"-" + tiny, 0},
                          Case{"\"-" + tiny + "\"", 0},
                          Case{huge, 2147483647},
                          Case{"\"" + huge + "\"", 2147483647},
                          Case{"-" + huge, -2147483648}}) {
        GameWorld w;
        // Read through the language: the one int member whose every value is kept as read.
        write_file(w.save_path(),
                   std::string("{\"language\":") + c.json_value + ",\"languagechosen\":\"1\"}");
        w.launch();
        EXPECT_EQ(w.save().language, c.expected) << c.json_value;
        // Written as the string "1" in each case, so this also shows that an odd language value
        // does not disturb the member after it.
        EXPECT_EQ(w.save().languagechosen, 1.0f);
    }
    GameWorld missing;
    write_file(missing.save_path(), "{}");
    missing.launch();
    EXPECT_EQ(missing.save().giftpoint, 0) << "a missing member reads as 0, not the first-launch value";
    EXPECT_EQ(missing.engine->log().count("save"), 0) << "an existing file is not rewritten by loading";
}

TEST(SaveFile, UnknownMembersDropAndShorterFilesGrowAtTheNextSave) {
    GameWorld w;
    write_file(w.save_path(),
               R"json({"giftpoint":7,"skill_0":1,"ac_skill_1":3,"equit_skill0":9001,"mystery":5})json");
    // The record's lists are sized by the catalogue and not by the file: skill_1 is absent and
    // reads as 0, and mystery has no member to land in.
    w.launch();
    EXPECT_EQ(w.save().ac_skill_[1], 3);
    EXPECT_EQ(w.save().skill_[1], 0);
    w.save().Save();
    std::string first = read_file(w.save_path());
    EXPECT_EQ(first.find("mystery"), std::string::npos);
    EXPECT_NE(first.find("\"skill_1\":0"), std::string::npos);
    EXPECT_NE(first.find("\"equit_skill0\":9001"), std::string::npos);
    w.save().Save();
    EXPECT_EQ(read_file(w.save_path()), first) << "saving twice gives identical bytes";
}

TEST(SaveFile, HandEditedValuesAreRepairedWithOneLineNamingThemAndTheFileKept) {
    GameWorld w;
    const std::string original =
        R"json({"giftpoint":-50,"equit_skill0":1,"equit_skill1":2,"equit_skill2":9000,"equit_skill3":9002,"skill_1":-4,"wolf":-1,"bgm":99,"sfx":-3,"language":7,"akuma":"9,000"})json";
    write_file(w.save_path(), original);
    w.launch();
    auto& s = w.save();
    EXPECT_EQ(s.equit_skill, (std::vector<int>{1, 0, 0, 0}))
        << "2, 9000 and 9002 are no skill of a 2+2 catalogue";
    EXPECT_EQ(s.giftpoint, 0) << "no purchase can leave a negative balance";
    EXPECT_EQ(s.skill_[1], 0);
    EXPECT_EQ(s.wolf, 0);
    // Volumes are held within 0 to 10, so 99 becomes 10 and the -3 below becomes 0.
    EXPECT_EQ(s.bgm, 10);
    EXPECT_EQ(s.sfx, 0);
    EXPECT_EQ(s.language, 7) << "every language value has a defined meaning";
    std::vector<std::string> errors;
    for (auto& e : w.engine->log().entries())
        if (e.level == LogLevel::error) errors.push_back(e.line);
    ASSERT_EQ(errors.size(), 1u);
    // akuma is in the list because its value "9,000" is no clean number, not because it is out of
    // range.
    EXPECT_NE(
        errors[0].find("akuma, equit_skill1, equit_skill2, equit_skill3, giftpoint, skill_1, wolf, bgm, sfx"),
        std::string::npos)
        << errors[0];
    EXPECT_EQ(read_file(w.save_path() + ".repaired"), original);
    EXPECT_EQ(read_file(w.save_path()), original) << "the load itself writes nothing";
}

// Every member the save file holds: its key, a value no other member has (and the load keeps
// as it stands), and how to set and read it on the record.
struct SaveMember {
    std::string key;
    int value;
    // Both functions take the record as an argument, so a table built from one launch also fits
    // the record of the next.
    std::function<void(player_savedata&, int)> set;
    // A double holds every int exactly, so one return type serves members of different number
    // types.
    std::function<double(const player_savedata&)> get;
};

template <class T>
SaveMember field(const char* key, T player_savedata::*member, int value) {
    // T follows from the member pointer, so the cast turns the int into whatever type the member
    // has.
    return {key, value, [member](player_savedata& r, int v) { r.*member = static_cast<T>(v); },
            [member](const player_savedata& r) { return static_cast<double>(r.*member); }};
}

SaveMember entry(const std::string& key, std::vector<int> player_savedata::*list, size_t i, int value) {
    // at() throws on an index past the list instead of writing beyond it. The list pointer and
    // index are captured by value, so the functions can outlive the loop that makes them.
    return {key + std::to_string(i), value, [list, i](player_savedata& r, int v) { (r.*list).at(i) = v; },
            [list, i](const player_savedata& r) { return static_cast<double>((r.*list).at(i)); }};
}

// For the record's own list lengths. Counts run from 100 up; the equip slots hold passive ids
// 11, 12, ... and active ids 9014, 9015, ...; the levels are 3 and 7.
std::vector<SaveMember> members_with_distinct_values(const player_savedata& r) {
    std::vector<SaveMember> m{field("giftpoint", &player_savedata::giftpoint, 123456)};
    // With the shipped catalogue the 162 counts run from 100 to 261, clear of the other values in
    // the table.
    int next = 100;
    for (size_t i = 0; i < r.skill_.size(); ++i)
        m.push_back(entry("skill_", &player_savedata::skill_, i, next++));
    for (size_t i = 0; i < r.ac_skill_.size(); ++i)
        m.push_back(entry("ac_skill_", &player_savedata::ac_skill_, i, next++));
    const size_t slots = r.equit_skill.size();
    // With six slots, 0 to 2 get 11 to 13 and 3 to 5 get 9014 to 9016. They have to be ids the
    // catalogue knows, since the load sets others to 0.
    for (size_t i = 0; i < slots; ++i)
        m.push_back(entry("equit_skill", &player_savedata::equit_skill, i,
                          static_cast<int>(i < slots / 2 ? 11 + i : 9011 + i)));
    m.push_back(field("akuma", &player_savedata::akuma, 21));
    m.push_back(field("knight", &player_savedata::knight, 22));
    m.push_back(field("mace", &player_savedata::mace, 23));
    m.push_back(field("wolf", &player_savedata::wolf, 24));
    m.push_back(field("goblin", &player_savedata::goblin, 25));
    m.push_back(field("language", &player_savedata::language, 40));
    // Both volumes lie within 0 to 10; outside it the load would change them and the comparison
    // would fail.
    m.push_back(field("bgm", &player_savedata::bgm, 3));
    m.push_back(field("sfx", &player_savedata::sfx, 7));
    m.push_back(field("languagechosen", &player_savedata::languagechosen, 1));
    return m;
}

// A member written under another's key, or one the writer or the reader leaves out, shows here
// by its name, where a whole-file comparison would only say that the files differ.
TEST(SaveFile, EachMemberComesBackFromASaveUnderItsOwnName) {
    GameWorld w;
    w.catalogue.clear();
    w.slots = player_savedata::kDefaultSlots;
    w.launch();
    // Built after the launch, because the lengths of the lists are those of the launched record.
    const std::vector<SaveMember> members = members_with_distinct_values(w.save());
    for (const SaveMember& m : members) m.set(w.save(), m.value);
    w.save().Save();
    auto file = nlohmann::json::parse(read_file(w.save_path()));
    // A member added to the save but not to the table fails here, before it could go unchecked.
    ASSERT_EQ(file.size(), members.size()) << "the table names every member the file holds";
    // The second launch fills a record from the file; without it the loop would read values that
    // were still in memory.
    w.launch();
    for (const SaveMember& m : members) {
        EXPECT_EQ(m.get(w.save()), m.value) << m.key;
        // No row has the value -1, so a key that is missing from the file shows up as a mismatch.
        EXPECT_EQ(file.value(m.key, -1), m.value) << m.key << " in the file";
    }
}

TEST(SaveFile, EachKeyReadFromAFileLandsInItsMember) {
    GameWorld w;
    w.catalogue.clear();
    w.slots = player_savedata::kDefaultSlots;
    w.launch();
    const std::vector<SaveMember> members = members_with_distinct_values(w.save());
    // Written by hand, last member first: the reader looks members up by key.
    std::string text;
    // The text starts as {"languagechosen":1,"sfx":7 and goes on backwards; only the first member
    // opens the brace, the others begin with a comma.
    for (auto m = members.rbegin(); m != members.rend(); ++m)
        text += (text.empty() ? "{\"" : ",\"") + m->key + "\":" + std::to_string(m->value);
    write_file(w.save_path(), text + "}");
    w.launch();
    for (const SaveMember& m : members) EXPECT_EQ(m.get(w.save()), m.value) << m.key;
    EXPECT_FALSE(std::filesystem::exists(w.save_path() + ".repaired")) << "every value was one to keep";
}

TEST(SaveRecord, ASecondRecordRemovesItselfAndTheKeptOneIsUntouched) {
    GameWorld w;
    Engine& e = w.launch();
    player_savedata* kept = &w.save();
    // The file still says 1000, so a second record that loaded it over the kept one would show in
    // this number.
    kept->giftpoint = 4321;  // not saved
    kept->playerclass = characterclass::wolf;
    e.register_scene(1, "battle", [](Engine& en) {
        // An object created before the scene's own record still finds the kept one.
        struct Reader : Behaviour {
            int seen = -1;
            void awake() override { seen = engine().find<player_savedata>()->giftpoint; }
        };
        en.create("reader").add<Reader>();
        en.create("skill_manager").add<skill_manager>();
        en.create("player_savedata").add<player_savedata>();
    });
    e.load_scene(1);
    e.frame(0.02f);
    EXPECT_EQ(e.find_all<player_savedata>().size(), 1u);
    EXPECT_EQ(e.find<player_savedata>(), kept);
    EXPECT_EQ(kept->giftpoint, 4321);
    // The class is not in the file, so it can come only from the kept object.
    EXPECT_EQ(kept->playerclass, characterclass::wolf);
    EXPECT_EQ(kept->skill_.size(), 2u) << "the arrays of the kept record keep their size";
    EXPECT_EQ(e.log().count("save"), 1) << "only the first launch saved";
}

TEST(SaveRecord, PlayerClassIsNotStoredAcrossLaunches) {
    GameWorld w;
    w.launch();
    w.save().playerclass = characterclass::goblin;
    w.save().giftpoint = 55;
    w.save().Save();
    w.launch();
    EXPECT_EQ(w.save().giftpoint, 55);
    // Soldier is what a new record starts with. giftpoint comes back from the same save, so the
    // file was read and only the class is left out of it.
    EXPECT_EQ(w.save().playerclass, characterclass::soldier);
}

TEST(SaveRecord, PresetWriterFillsTheFirstFourSlotsAndSaves) {
    GameWorld w;
    w.slots = 6;
    w.launch([](Engine& e) {
        auto& f = e.create("functionbattlescene").add<functionbattlescene>();
        // Five ids for six slots: the fifth must not reach slot 4, which is still 5 in the check
        // below.
        f.skillID = {1, 2, 9001, 0, 9001};
        f.point = 77;
        f.language = 2;
        f.knight = 1;
    });
    auto& s = w.save();
    // Slots, skill_[1] and bgm get values the preset does not set, so writing over more than the
    // first four slots or resetting other members would show.
    s.equit_skill = {5, 5, 5, 5, 5, 5};
    s.skill_[1] = 3;
    s.bgm = 6;
    w.engine->find<functionbattlescene>()->saveSetting();
    EXPECT_EQ(s.equit_skill, (std::vector<int>{1, 2, 9001, 0, 5, 5}));
    EXPECT_EQ(s.giftpoint, 77);
    EXPECT_EQ(s.language, 2);
    EXPECT_EQ(s.knight, 1);
    EXPECT_EQ(s.skill_[1], 3);
    EXPECT_EQ(s.bgm, 6);
    // The test calls no Save itself, so finding the preset in the file shows that saveSetting
    // writes it.
    auto file = nlohmann::json::parse(read_file(w.save_path()));
    EXPECT_EQ(file["equit_skill2"], 9001);
    EXPECT_EQ(file["giftpoint"], 77);
}

TEST(SaveFile, AnInterruptedSaveLeavesTheOldFileWhole) {
    GameWorld w;
    w.launch();
    std::string before = read_file(w.save_path());
    auto& disk = dynamic_cast<DiskFileSystem&>(w.engine->files());
    // A save goes to a temporary file that is then renamed over the real one. The switch makes it
    // fail between the two steps, as a crash there would.
    disk.fail_before_rename = true;
    w.save().giftpoint = 999999;
    w.save().Save();
    EXPECT_EQ(read_file(w.save_path()), before);
    bool reported = false;
    // The failure has to be logged as an error that names the save file's path.
    for (auto& e : w.engine->log().entries())
        reported |= e.level == LogLevel::error && e.line.find(w.save_path()) != std::string::npos;
    EXPECT_TRUE(reported);
    disk.fail_before_rename = false;
    w.launch();
    EXPECT_EQ(w.save().giftpoint, 1000) << "the old file loads";
}

TEST(SaveFile, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    // An empty file, a cut-off one, roots that are no object, and numbers JSON does not allow,
    // such as 00 and "0.". In the last text 1e400 is only out of range, but the 01 after it still
    // makes the file damaged.
    for (const char* damaged : {"", "{\"giftpoint\":12", "not json", "[1,2]", "42", "{\"giftpoint\":00}",
                                "{\"giftpoint\":0.}", "{\"giftpoint\":1e400,\"bgm\":01}"}) {
        SCOPED_TRACE(damaged);
        GameWorld w;
        write_file(w.save_path(), damaged);
        // With .damaged already taken, the new file has to go to .damaged.1, and the earlier one
        // keeps its content.
        write_file(w.save_path() + ".damaged", "an earlier keep");
        w.launch();
        EXPECT_EQ(read_file(w.save_path() + ".damaged"), "an earlier keep");
        EXPECT_EQ(read_file(w.save_path() + ".damaged.1"), damaged);
        EXPECT_EQ(w.save().giftpoint, 1000);
        // The record stays the kept instance even though its file could not be used.
        EXPECT_EQ(player_savedata::instance.get(), &w.save());
        EXPECT_NE(read_file(w.save_path()).find("\"giftpoint\":1000"), std::string::npos);
    }
}

}  // namespace

namespace {

TEST(SaveFile, WithoutACatalogueNothingIsWrittenOver) {
    GameWorld w;
    // Without a catalogue the number of skills is unknown, so a save could not carry skill_5 over.
    // That is why Save refuses here and leaves the file as it is.
    w.catalogue = "this is no catalogue";
    const std::string before = R"json({"giftpoint":77,"skill_5":2})json";
    write_file(w.save_path(), before);
    w.launch();
    w.save().giftpoint = 1;
    w.save().Save();
    EXPECT_EQ(read_file(w.save_path()), before) << "the owned skills would be lost";
    int errors = 0;
    for (auto& e : w.engine->log().entries()) errors += e.level == LogLevel::error;
    EXPECT_EQ(errors, 2) << "the catalogue and the refused save";
}

}  // namespace

namespace {

// Only lines at error level count, so the same words logged at another level do not satisfy a
// test.
int error_lines_with(Engine& e, const std::string& part) {
    int n = 0;
    for (auto& entry : e.log().entries())
        n += entry.level == LogLevel::error && entry.line.find(part) != std::string::npos;
    return n;
}

TEST(SaveFile, AFailedWriteSaysWhetherAPreviousFileIsKept) {
    GameWorld w;
    // A directory under the temporary file's name makes every write fail, even for root.
    const std::string blocker = DiskFileSystem::temp_path(w.save_path());
    std::filesystem::create_directory(blocker);
    w.launch();
    EXPECT_FALSE(std::filesystem::exists(w.save_path()));
    EXPECT_EQ(error_lines_with(*w.engine, "there is no save file yet"), 1);
    EXPECT_EQ(error_lines_with(*w.engine, "previous file"), 0) << "there was none";

    std::filesystem::remove(blocker);
    // With the way clear this save puts a file with 1000 in place, the "previous file" of the
    // failure that follows.
    w.save().Save();
    ASSERT_TRUE(std::filesystem::is_regular_file(w.save_path()));
    std::filesystem::create_directory(blocker);
    // This 5 stays in memory: the last check finds 1000 in the file.
    w.save().giftpoint = 5;
    w.save().Save();
    EXPECT_EQ(error_lines_with(*w.engine, "the previous file is kept"), 1);
    EXPECT_NE(read_file(w.save_path()).find("\"giftpoint\":1000"), std::string::npos);
}

TEST(SaveFile, FilesThatAreNoRegularFileOrTooLargeAreKeptAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    };
    // Opening a FIFO that has no writer would block, and /dev/zero has no end, so the loader has
    // to look at the kind of file before it reads.
    const Case cases[] = {
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a valid file over the cap",
         [](const std::string& p) {
             // The JSON is valid and only the padding takes it past kSaveReadCap. Had it been
             // read, giftpoint would be 5 and not the 1000 expected below.
             write_file(p, "{\"giftpoint\":5,\"pad\":\"" + std::string(kSaveReadCap, 'x') + "\"}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        c.plant(w.save_path());
        // symlink_status describes the link itself, where status would follow it to the device.
        // The same type under .damaged means the link was moved and not its target copied.
        auto before = std::filesystem::symlink_status(w.save_path()).type();
        w.launch();
        EXPECT_EQ(std::filesystem::symlink_status(w.save_path() + ".damaged").type(), before)
            << "moved aside whole";
        // The name is free after the move, and the launch puts an ordinary file with first-launch
        // values there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(w.save_path())));
        EXPECT_EQ(w.save().giftpoint, 1000);
        EXPECT_EQ(error_lines_with(*w.engine, "cannot be read"), 1);
    }
}

}  // namespace
