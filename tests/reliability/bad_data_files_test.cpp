// Damaged data files beside the binary: each gives the behaviour the rules define for it, or
// an error that names the file and the field, and the game still plays a tour of every screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "reliability/save_checks.hpp"
#include "reliability/tour_script.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Rewrites the whole file from the parsed document, so its spacing is not kept, only its content.
// If the change throws, the file stays as it was.
void edit(const std::string& path, const std::function<void(json&)>& change) {
    json j = json::parse(read_file(path));
    change(j);
    write_file(path, j.dump());
}

// Returns a reference into the document, so what a caller changes there is what edit() writes
// back. Only the first object layer is used.
json& map_objects(json& map) {
    for (json& layer : map["layers"])
        if (layer["type"] == "objectgroup") return layer["objects"];
    throw std::runtime_error("the map has no object layer");
}

// Also a reference, to the whole entry with its name and value; callers assign to its "value". A
// missing property throws, so a case cannot run on undamaged data by mistake.
json& property(json& object, const std::string& name) {
    for (json& p : object["properties"])
        if (p["name"] == name) return p;
    throw std::runtime_error("no property " + name);
}

struct BadData {
    const char* name;
    std::function<void(const std::string& assets)> damage;
    const char* log_has;  // the error line's words naming file and field; empty: no error is due
};

// Each entry breaks one thing in a copy of the assets. An empty last field means the game has a
// rule for the fault and must not log it as a map or catalogue error.
const BadData kBadData[] = {
    {"catalogue_without_its_active_list",
     [](const std::string& a) { edit(a + "/skills.json", [](json& j) { j.erase("activeskill"); }); },
     "skills.json has no \"activeskill\" list"},
    {"active_name_without_a_tier_mark",
     [](const std::string& a) {
         // Changes the second active skill only; the rest of the catalogue stays intact.
         edit(a + "/skills.json", [](json& j) { j["activeskill"][1]["Name_TC"] = "溢出之血"; });
     },
     ""},
    {"passive_lv1_not_a_number",
     [](const std::string& a) {
         edit(a + "/skills.json", [](json& j) { j["passiveskill"][1]["Lv1"] = "abc"; });
     },
     ""},
    {"map_object_with_an_unknown_property",
     [](const std::string& a) {
         // Adds to the first object, the one the expected message names as object 1.
         edit(a + "/maps/world.tmj", [](json& j) {
             map_objects(j)[0]["properties"].push_back(
                 {{"name", "colour"}, {"type", "string"}, {"value", "red"}});
         });
     },
     "world.tmj: object 1 \"zone_lv1_A\" (meetEmemyZone): unknown property \"colour\""},
    {"map_portal_that_names_no_point",
     [](const std::string& a) {
         edit(a + "/maps/world.tmj", [](json& j) {
             // value() gives "" for an object without the member, and rfind at position 0 is a
             // test for the prefix "boss". Only the first such portal is broken. If none were
             // found, the expected error would be absent and the case would fail.
             for (json& o : map_objects(j))
                 if (o.value("type", "") == "enemy_onmap" && o.value("name", "").rfind("boss", 0) == 0) {
                     property(o, "portal")["value"] = 99999;
                     return;
                 }
         });
     },
     "property \"portal\" refers to object 99999"},
    {"map_zone_of_a_level_no_table_lists",
     [](const std::string& a) {
         edit(a + "/maps/world.tmj", [](json& j) { property(map_objects(j)[0], "enemyLevel")["value"] = 7; });
     },
     ""},
    {"settings_without_ad_ids", [](const std::string& a) { write_file(a + "/settings.json", "{}"); },
     "settings.json have no \"banner_ad_unit_id\""},
    {"sheet_with_frames_outside_its_image",
     [](const std::string& a) {
         // Fifty full rows of frames: a sheet of 4 columns would claim 200, whatever its image
         // holds.
         edit(a + "/sprites/class_soldier_map.json",
              [](json& j) { j["frames"] = j["columns"].get<int>() * 50; });
     },
     "class_soldier_map.json: \"frames\""},
};

class BadDataFiles : public ::testing::TestWithParam<BadData> {};

// Runs the real binary on a damaged copy of the assets, with a good save, so that whatever goes
// wrong comes from the one fault.
TEST_P(BadDataFiles, GiveTheirRuleOrAnErrorNamingFileAndFieldAndTheGamePlaysOn) {
    TempDir assets, data, scratch;
    fs::copy(DAWNRPG_ASSETS_SOURCE, assets.path,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Follows the copy, so the source assets are never touched and every case starts from whole
    // files.
    GetParam().damage(assets.path);
    write_file(data.file("Dawnrpg.json"), R"({"giftpoint":50000,"language":1,"languagechosen":1})");
    // The tour script dumps the start scene's texts here; finding the balance among them proves
    // that the tour got back.
    const std::string home = scratch.file("home.txt");
    // A frame drawn on the map, so every sheet of the hero and the world is read.
    write_file(scratch.file("tour.txt"),
               tour_script(home) + "11.9 screenshot " + scratch.file("map.png") + "\n");
    ::setenv("DAWNRPG_ASSETS", assets.path.c_str(), 1);
    // The binary finds the damaged copy through the environment variable set above, which is
    // removed after the run so that later tests in this process do not inherit it.
    RunResult r = run_dawnrpg({"--headless", "--seed", "1", "--data-dir", data.path, "--script",
                               scratch.file("tour.txt"), "--log", scratch.file("log.txt")},
                              60);
    ::unsetenv("DAWNRPG_ASSETS");
    const std::string log = read_file(scratch.file("log.txt"));
    EXPECT_EQ(r.exit_code, 0) << r.output.substr(0, 2000);
    EXPECT_TRUE(read_dump(home).count("skillpointUGUI")) << "the tour did not come home";
    const std::string expected = GetParam().log_has;
    // Only map and skill catalogue errors are ruled out here; other log lines do not matter to
    // these cases.
    if (expected.empty()) {
        EXPECT_EQ(log.find("ERROR map"), std::string::npos) << log;
        EXPECT_EQ(log.find("ERROR skill catalogue"), std::string::npos) << log;
    } else {
        EXPECT_NE(log.find("ERROR"), std::string::npos);
        EXPECT_NE(log.find(expected), std::string::npos) << "wanted: " << expected << "\nlog:\n"
                                                         << log.substr(0, 3000);
    }
}

// Found by GoogleTest through the type's namespace, so it has to stay beside BadData; failures
// then print the name, not raw bytes.
void PrintTo(const BadData& b, std::ostream* os) { *os << b.name; }

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachFault, BadDataFiles, ::testing::ValuesIn(kBadData),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
