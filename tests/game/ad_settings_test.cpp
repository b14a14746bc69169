/*
 * Checks that the JSON settings reader and the ad manager turn bad input into errors that can be
 * read. The shipped asset file must hold its three texts, while each faulty file written to a
 * temporary directory must yield no settings and an error with its path and fault. The last test
 * goes one step further and passes malformed ids through a whole engine, where they must end in
 * the log and not in the ad manager.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_operations.hpp"
#include "game/settings/settings.hpp"
#include "support/run_binary.hpp"

namespace dawn::test {
namespace {

using game::Settings;

TEST(Settings, TheShippedFileHoldsBothAdUnitsAndTheFeedbackAddress) {
    std::string error;
    auto settings = Settings::read(std::string(DAWNRPG_ASSETS_DIR) + "/settings.json", error);
    ASSERT_TRUE(settings) << error;
    for (const char* key : {"banner_ad_unit_id", "rewarded_ad_unit_id", "feedback_url"})
        EXPECT_TRUE(settings->text(key, error)) << error;
    // The failed lookup must write its own message into the shared error string, since the next
    // check searches there for the quoted key.
    EXPECT_FALSE(settings->text("no_such_key", error));
    EXPECT_NE(error.find("\"no_such_key\""), std::string::npos) << error;
}

TEST(Settings, BadFilesGiveAnErrorNamingTheFileAndTheFault) {
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* fault;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "No such file"},
        {"a directory", [](const std::string& p) { ::mkdir(p.c_str(), 0700); }, "is a directory"},
        // Opening a pipe for reading would wait for a writer for ever.
        {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
        {"too large",
         [](const std::string& p) {
             // The text alone is kMaxBytes long, so the key and quotes around it push the file
             // over the limit. It is still well-formed JSON, which leaves size as the one fault.
             write_file(p, "{\"feedback_url\": \"" + std::string(Settings::kMaxBytes, 'x') + "\"}");
         },
         "larger than"},
        {"not JSON", [](const std::string& p) { write_file(p, "{\"feedback_url\": "); }, "not a JSON object"},
        {"an array", [](const std::string& p) { write_file(p, "[\"a\"]"); }, "not a JSON object"},
        {"a number member",
         [](const std::string& p) { write_file(p, R"({"feedback_url": "x", "banner_ad_unit_id": 12})"); },
         "\"banner_ad_unit_id\" is not a text"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh name per case keeps a directory or pipe made by one case out of the way of the
        // next.
        std::string path = dir.file("settings" + std::to_string(n++) + ".json");
        c.make(path);
        std::string error;
        EXPECT_FALSE(Settings::read(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(Settings, MalformedAdUnitIdsAreReportedAndNotUsed) {
    TempDir dir;
    write_file(dir.file("settings.json"),
               R"({"banner_ad_unit_id": "ca-house/123456789", "rewarded_ad_unit_id": "/1234567890"})");
    Services s;
    s.assets_dir = dir.path;
    s.data_dir = dir.path;
    Engine engine(std::move(s));
    engine.log().set_stderr(false);
    game::ad_manager& ads = game::build_ad_manager(engine);
    EXPECT_EQ(ads._adUnitId, "");
    EXPECT_EQ(ads._adUnitId_rewarded, "");
    const auto& entries = engine.log().entries();
    // One entry per bad id, banner first. The assertion ends the test before a shorter log is
    // indexed.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::error);
    EXPECT_NE(entries[0].line.find("\"banner_ad_unit_id\" is \"ca-house/123456789\""), std::string::npos)
        << entries[0].line;
    EXPECT_NE(entries[1].line.find("\"rewarded_ad_unit_id\""), std::string::npos) << entries[1].line;
}

}  // namespace
}  // namespace dawn::test
