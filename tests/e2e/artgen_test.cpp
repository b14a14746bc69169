// The committed sprites are what the generator draws from its sources: a change to the art's
// source that was not regenerated (or a hand edit of a generated file) fails here.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/pictures.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

namespace fs = std::filesystem;

TEST(Artgen, CommittedSpritesAndIconsMatchTheGenerator) {
    TempDir out;
    auto r = run_command({DAWNRPG_ARTGEN, out.file("sprites"), out.file("icons")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const fs::path source = fs::path(DAWNRPG_ASSETS_DIR).parent_path();
    const std::pair<fs::path, fs::path> trees[] = {{out.file("sprites"), source / "assets" / "sprites"},
                                                   {out.file("icons"), source / "packaging" / "icons"}};
    for (const auto& [drawn, committed] : trees) {
        size_t files = 0;
        for (const auto& e : fs::recursive_directory_iterator(drawn)) {
            if (!e.is_regular_file()) continue;
            ++files;
            fs::path mine = committed / fs::relative(e.path(), drawn);
            ASSERT_TRUE(fs::exists(mine)) << mine << " is drawn but not committed";
            if (e.path().extension() == ".png")
                EXPECT_TRUE(same_pixels(e.path(), mine)) << mine << " differs from what artgen draws";
            else
                EXPECT_EQ(read_file(e.path()), read_file(mine)) << mine;
        }
        EXPECT_GE(files, 4u);
        if (drawn.filename() != "icons") continue;  // other tools may add sprites beside ours
        size_t kept = 0;
        for (const auto& e : fs::recursive_directory_iterator(committed)) kept += e.is_regular_file();
        EXPECT_EQ(kept, files) << committed << " holds files artgen no longer draws";
    }
}

}  // namespace
