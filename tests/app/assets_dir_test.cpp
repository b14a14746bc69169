// Where the binary finds its assets: beside it, in the installed layout, or the build's source.
#include "app/assets_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

namespace fs = std::filesystem;

TEST(AssetsDir, InstalledLayoutBesideTheBinaryAndTheSourceFallback) {
    test::TempDir root;
    // Makes a folder under the temporary root, with a skills.json in it when catalogue is true; in
    // these cases that file is what marks a folder as holding assets.
    auto make = [&](const std::string& dir, bool catalogue) {
        fs::create_directories(root.file(dir));
        if (catalogue) test::write_file(root.file(dir + "/skills.json"), "{}");
    };
    make("installed/bin", false);
    make("installed/share/dawnrpg/assets", true);
    // Two catalogues lie under portable; its case expects the one in assets, directly beside the
    // binary.
    make("portable/assets", true);
    make("portable/share/dawnrpg/assets", true);
    make("empty/bin", false);
    make("empty/share/dawnrpg/assets", false);  // no catalogue: not an assets folder
    const std::string source = "/src/assets";
    // A null env stands for an unset variable, and an empty one is expected to act the same. The
    // folder /chosen is not created here, so a set variable must be taken as it stands. The
    // trailing slash in the second case must not change which folder counts as the parent.
    struct Case {
        std::string binary_dir;
        const char* env;
        std::string expected;
    } cases[] = {
        {root.file("installed/bin"), nullptr,
         fs::weakly_canonical(root.file("installed/share/dawnrpg/assets")).string()},
        {root.file("installed/bin/"), nullptr,
         fs::weakly_canonical(root.file("installed/share/dawnrpg/assets")).string()},
        {root.file("portable"), nullptr, fs::weakly_canonical(root.file("portable/assets")).string()},
        {root.file("empty/bin"), nullptr, source},
        {"", nullptr, source},
        {root.file("installed/bin"), "/chosen", "/chosen"},
        {root.file("installed/bin"), "",
         fs::weakly_canonical(root.file("installed/share/dawnrpg/assets")).string()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choose_assets_dir(c.binary_dir, c.env, source), c.expected)
            << c.binary_dir << " env " << (c.env ? c.env : "-");
}

}  // namespace
}  // namespace dawn::app
