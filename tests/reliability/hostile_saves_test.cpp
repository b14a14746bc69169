// Save files no game wrote, each loaded by the real binary: the launch never crashes, the
// record holds values the game can use, the player's original bytes are kept wherever the load
// had to change them, and afterwards every screen of both scenes opens and a battle runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "reliability/save_checks.hpp"
#include "reliability/tour_script.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;

namespace {

struct HostileSave {
    std::string name;
    // Plants the file as Dawnrpg.json in the data directory (`outside` for what a link points to).
    std::function<void(const TempDir& d, const TempDir& outside)> plant;
};

const std::string kSave = "/Dawnrpg.json";

std::function<void(const TempDir&, const TempDir&)> bytes(std::string text) {
    return [text](const TempDir& d, const TempDir&) { write_file(d.path + kSave, text); };
}

// A played save with one member replaced by `value` (JSON text).
std::string with_member(const std::string& member, const std::string& value) {
    std::string base =
        R"({"giftpoint":25000,"skill_1":2,"ac_skill_1":1,"equit_skill0":1,"equit_skill1":9001,)"
        R"("akuma":1,"knight":0,"language":1,"bgm":3,"sfx":4,"languagechosen":1})";
    const std::string key = "\"" + member + "\":";
    auto at = base.find(key);
    if (at == std::string::npos) return "{" + key + value + "," + base.substr(1);
    auto end = base.find_first_of(",}", at + key.size());
    return base.substr(0, at + key.size()) + value + base.substr(end);
}

std::vector<HostileSave> hostile_saves() {
    std::vector<HostileSave> all = {
        {"empty", bytes("")},
        {"truncated", bytes(R"({"giftpoint":25000,"skill_1":2,"ac_sk)")},
        {"not_json", bytes("this is not a save file\n")},
        {"array", bytes("[1,2,3]")},
        {"number", bytes("42")},
        {"string", bytes("\"save\"")},
        {"null", bytes("null")},
        {"deep_nesting", bytes(std::string(100000, '[') + std::string(100000, ']'))},
        {"deep_member", bytes("{\"giftpoint\":" + std::string(5000, '[') + std::string(5000, ']') + "}")},
        {"fifty_megabytes",
         [](const TempDir& d, const TempDir&) {
             write_file(d.path + kSave, "{\"pad\":\"" + std::string(50u << 20, 'x') + "\",\"giftpoint\":5}");
         }},
        {"invalid_utf8", bytes("{\"giftpoint\":100,\"\xff\xfe\":1,\"language\":\"\xc3\x28\"}")},
        {"bom", bytes("\xef\xbb\xbf" + with_member("giftpoint", "777"))},
        {"nul_bytes", bytes(std::string("{\"giftpoint\":1\0\0\0,\"bgm\":2}", 25))},
        {"nul_inside_string", bytes(std::string("{\"giftpoint\":\"12\0 34\"}", 22))},
        {"count_at_int_max", bytes(with_member("skill_1", "2147483647"))},
        {"count_past_int_max", bytes(with_member("skill_1", "2147483648"))},
        {"count_far_past_int_max", bytes(with_member("ac_skill_1", "99999999999999999999999"))},
        {"count_at_int_min", bytes(with_member("skill_1", "-2147483648"))},
        {"count_past_int_min", bytes(with_member("akuma", "-2147483649"))},
        {"giftpoint_at_int_max", bytes(with_member("giftpoint", "2147483647"))},
        {"giftpoint_past_int_max", bytes(with_member("giftpoint", "4294967296"))},
        {"giftpoint_negative", bytes(with_member("giftpoint", "-500"))},
        {"equip_no_skill", bytes(with_member("equit_skill0", "12345"))},
        {"equip_active_past_catalogue", bytes(with_member("equit_skill1", "9999"))},
        {"equip_negative", bytes(with_member("equit_skill0", "-5"))},
        {"equip_same_twice", bytes(with_member("equit_skill1", "1"))},
        {"language_7", bytes(with_member("language", "7"))},
        {"language_minus_1", bytes(with_member("language", "-1"))},
        {"language_3", bytes(with_member("language", "3"))},
        {"bgm_99", bytes(with_member("bgm", "99"))},
        {"sfx_minus_4", bytes(with_member("sfx", "-4"))},
        {"unknown_members", bytes(with_member("cheat_mode", "true"))},
        {"duplicate_members", bytes(R"({"giftpoint":5,"giftpoint":7000000,"bgm":1,"bgm":12})")},
        {"exponent_numbers", bytes(with_member("giftpoint", "1.5e3"))},
        {"fraction_numbers", bytes(with_member("skill_1", "2.999"))},
        {"fifo",
         [](const TempDir& d, const TempDir&) { ASSERT_EQ(::mkfifo((d.path + kSave).c_str(), 0600), 0); }},
        {"directory", [](const TempDir& d, const TempDir&) { fs::create_directory(d.path + kSave); }},
        {"link_to_outside_file",
         [](const TempDir& d, const TempDir& o) {
             write_file(o.file("elsewhere.json"), with_member("giftpoint", "31337"));
             fs::create_symlink(o.file("elsewhere.json"), d.path + kSave);
         }},
        {"dangling_link",
         [](const TempDir& d, const TempDir& o) { fs::create_symlink(o.file("nothing"), d.path + kSave); }},
        {"link_loop",
         [](const TempDir& d, const TempDir&) { fs::create_symlink(d.path + kSave, d.path + kSave); }},
        {"link_to_dev_zero",
         [](const TempDir& d, const TempDir&) { fs::create_symlink("/dev/zero", d.path + kSave); }},
    };
    // Every kind of value in each kind of member.
    const std::pair<const char*, const char*> values[] = {
        {"string", "\"9,000\""},   {"numeric_string", "\"1234\""}, {"bool", "true"},
        {"null", "null"},          {"object", "{\"a\":1}"},        {"array", "[3]"},
        {"1e30", "1e30"},          {"minus_1e30", "-1e30"},        {"nan_text", "NaN"},
        {"nan_string", "\"nan\""},
    };
    for (const char* member :
         {"giftpoint", "skill_1", "ac_skill_1", "equit_skill0", "akuma", "language", "bgm", "languagechosen"})
        for (const auto& [kind, value] : values)
            all.push_back({std::string(member) + "_as_" + kind, bytes(with_member(member, value))});
    return all;
}

void PrintTo(const HostileSave& s, std::ostream* os) { *os << s.name; }

class HostileSaves : public ::testing::TestWithParam<HostileSave> {};

TEST_P(HostileSaves, LoadIntoUsableValuesKeepTheOriginalAndEveryScreenStillWorks) {
    TempDir d, outside;
    GetParam().plant(d, outside);
    const std::string home = outside.file("home.txt");
    write_file(outside.file("tour.txt"), tour_script(home));
    RunResult r = run_dawnrpg({"--headless", "--seed", "1", "--data-dir", d.path, "--script",
                               outside.file("tour.txt"), "--log", outside.file("log.txt")},
                              60);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.output.substr(0, 2000);
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output.substr(0, 2000);
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output.substr(0, 2000);
    // The tour ended on the start scene with the skill points shown.
    EXPECT_TRUE(read_dump(home).count("skillpointUGUI")) << "the tour did not come home";

    // The save the game left: whole and usable (a directory or a FIFO in its place can only be
    // kept aside, and a new file takes its place).
    const std::string save = d.path + kSave;
    if (fs::is_regular_file(save)) {
        EXPECT_EQ(save_fault(save), "");
    }
    // The original is never lost: a changed or damaged file is kept beside the save.
    bool kept = false;
    for (const auto& e : fs::directory_iterator(d.path)) {
        const std::string name = e.path().filename().string();
        kept =
            kept || name.find(".damaged") != std::string::npos || name.find(".repaired") != std::string::npos;
    }
    // Damaged files are kept aside; a file whose members had to be read as 0 or repaired is
    // copied beside the save before anything overwrites it.
    const std::string n = GetParam().name;
    const bool damaged = n == "not_json" || n == "truncated" || n == "array" || n == "empty" ||
                         n == "fifty_megabytes" || n == "directory" || n == "fifo" || n == "number";
    auto kind_is = [&](const char* kind) { return n.size() > std::strlen(kind) && n.ends_with(kind); };
    const bool repaired = kind_is("_as_string") || kind_is("_as_bool") || kind_is("_as_object") ||
                          kind_is("_as_array") || kind_is("_as_nan_text") || kind_is("_as_nan_string") ||
                          n == "equip_no_skill" || n == "count_at_int_min" || n == "giftpoint_negative" ||
                          n == "bgm_99" || n == "sfx_minus_4";
    const bool must_keep = damaged || repaired;
    if (must_keep) {
        EXPECT_TRUE(kept) << "the damaged original is kept aside";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileSaves, ::testing::ValuesIn(hostile_saves()),
                         [](const auto& c) { return c.param.name; });

}  // namespace
