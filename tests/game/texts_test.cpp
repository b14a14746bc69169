/*
 * Checks the text files on disk as plain JSON, then the table and captions the game builds from
 * them. The second half covers what a player sees when a file, a key or a language is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.hpp"
#include "game/ui/localized_label.hpp"
#include "game/ui/text_table.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;
using namespace dawn::game;

namespace {

// Every fixed text of every screen exists in all three languages, and names the skill points
// one way.
TEST(TextsAsset, EveryKeyHasAllThreeLanguages) {
    // Counted so that a folder with no files in it cannot pass unnoticed.
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(DAWNRPG_ASSETS_DIR) + "/texts")) {
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        auto root = nlohmann::json::parse(test::read_file(entry.path().string()));
        ASSERT_TRUE(root.is_object());
        std::set<std::string> bases;
        for (auto it = root.begin(); it != root.end(); ++it) {
            const std::string& key = it.key();
            // With fewer than three characters size() - 3 would wrap around and substr would
            // throw. More than three also leaves a base name in front of the suffix: "title_EN"
            // splits into "title" and "_EN".
            ASSERT_GT(key.size(), 3u) << key;
            std::string suffix = key.substr(key.size() - 3);
            ASSERT_TRUE(suffix == "_TC" || suffix == "_EN" || suffix == "_JP") << key;
            const std::string text = it->get<std::string>();
            EXPECT_FALSE(text.empty()) << key;
            // The points have one English name in our texts, as the balance calls them.
            if (suffix == "_EN") {
                for (const char* other : {"S Point", "SPoint", "S point"}) {
                    EXPECT_EQ(text.find(other), std::string::npos) << key << ": " << text;
                }
            }
            bases.insert(key.substr(0, key.size() - 3));
        }
        // Needs the complete set of bases, hence a second pass: a "title" seen only as title_EN is
        // reported here for both _TC and _JP.
        for (const std::string& base : bases)
            for (const char* s : {"_TC", "_EN", "_JP"}) EXPECT_TRUE(root.contains(base + s)) << base + s;
    }
    EXPECT_GE(files, 2);
}

TEST(TextTable, MissingTextsShowTheirKeyWithOneErrorLine) {
    test::GameWorld w;
    Engine& e = w.launch();
    // Drops what the launch logged, as the errors are counted below.
    e.log().clear_entries();
    TextTable missing = TextTable::load(e, "no_such_screen");
    EXPECT_EQ(missing.get("title_EN"), "title_EN");
    // Asked again on purpose: the key comes back as before, but without another error line.
    EXPECT_EQ(missing.get("title_EN"), "title_EN");
    int errors = 0;
    for (auto& entry : e.log().entries()) errors += entry.level == LogLevel::error;
    EXPECT_EQ(errors, 2) << "the unreadable file once, the missing key once";

    TextTable start = TextTable::load(e, "start");
    GameObject& caption = e.create("caption");
    caption.add<Label>();
    localized_label& l = start.localize(caption, "start_button");
    // The same label object serves both languages; it is refresh() that has to take up the number
    // now in the save.
    w.save().language = 2;
    l.refresh();
    EXPECT_EQ(caption.get<Label>()->text(), "冒険を始める");
    w.save().language = 9;
    l.refresh();
    EXPECT_EQ(caption.get<Label>()->text(), start.get("start_button_EN"))
        << "any other language shows English, as every fixed caption does, never nothing";
}

}  // namespace
