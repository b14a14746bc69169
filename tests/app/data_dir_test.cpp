// The per-user data directory by the XDG rules: an absolute XDG_DATA_HOME, else HOME, else the
// user database's home; with none of them there is no directory, and the error names HOME.
#include "app/data_dir.hpp"

#include <gtest/gtest.h>

namespace dawn::app {
namespace {

TEST(DataDir, XdgDataHomeThenHomeThenTheUserDatabase) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;
        const char* expected;  // nullptr: no directory
    };
    for (const Case& c : {
             Case{"/x/data", "/home/p", "/home/db", "/x/data/dawnrpg/dawnrpg"},
             Case{"/x/data/", "/home/p", "", "/x/data/dawnrpg/dawnrpg"},
             Case{"/", nullptr, "", "/dawnrpg/dawnrpg"},
             Case{"", "/home/p", "/home/db", "/home/p/.local/share/dawnrpg/dawnrpg"},
             Case{"relative/data", "/home/p", "", "/home/p/.local/share/dawnrpg/dawnrpg"},
             Case{nullptr, "/home/p/", "", "/home/p/.local/share/dawnrpg/dawnrpg"},
             Case{nullptr, nullptr, "/home/db", "/home/db/.local/share/dawnrpg/dawnrpg"},
             Case{"", "", "/home/db", "/home/db/.local/share/dawnrpg/dawnrpg"},
             Case{"relative", nullptr, "/home/db", "/home/db/.local/share/dawnrpg/dawnrpg"},
             Case{"relative", nullptr, "", nullptr},
             Case{nullptr, "", "", nullptr},
         }) {
        std::string error;
        auto dir = xdg_data_dir(c.xdg, c.home, c.account, error);
        const std::string what = std::string("XDG_DATA_HOME ") + (c.xdg ? c.xdg : "unset") + ", HOME " +
                                 (c.home ? c.home : "unset") + ", account " + c.account;
        if (!c.expected) {
            EXPECT_FALSE(dir) << what << ": " << *dir;
            EXPECT_NE(error.find("HOME is not set"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(dir) << what << ": " << error;
        EXPECT_EQ(*dir, c.expected) << what;
    }
}

}  // namespace
}  // namespace dawn::app
