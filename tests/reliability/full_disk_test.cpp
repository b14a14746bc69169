// Saves that cannot be written: the data directory on a full disk, and on a read-only one.
// Each kind of save (a run's result, a draw, a purchase, a language change) fails, the
// previous file stays whole, and the game plays on, its notice clear of every page's title.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "reliability/save_checks.hpp"
#include "support/pictures.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// A small tmpfs over a fresh directory, unmounted at the end; `mounted` false where the system
// refuses (not root).
struct SmallDisk {
    TempDir dir;
    bool mounted = false;
    std::string why;
    explicit SmallDisk(const char* size) {
        const std::string options = std::string("size=") + size;
        mounted = ::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted) why = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted) ::umount2(dir.path.c_str(), MNT_DETACH);
    }
    bool read_only() {
        return ::mount("tmpfs", dir.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills what is left of the disk.
    void fill() {
        FILE* f = std::fopen((dir.path + "/filler").c_str(), "wb");
        if (!f) return;
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        std::fclose(f);
    }
};

const char* kPlayed = R"({"giftpoint":50000,"skill_1":2,"language":1,"bgm":2,"sfx":2,"languagechosen":1})";

// Every kind of save a player makes, by the controls: a language, a draw, a class, a run's result.
std::string every_save_script(const std::string& dumps) {
    return "3.0 click menu_options\n3.3 click language_2\n3.6 texts " + dumps +
           "/options.txt\n3.7 key Escape\n" + "4.0 click menu_gacha\n4.3 click onegatcha_button\n5.8 texts " +
           dumps + "/gacha.txt\n6.0 key Escape\n" +
           "6.3 click menu_classes\n6.6 click class_next\n6.9 click buybutton\n7.0 click unlock_yes\n7.2 "
           "texts " +
           dumps +
           "/classes.txt\n7.4 click startbutton\n10.0 click 提早結算button\n10.6 click endgame_settle\n"
           "20 texts " +
           dumps + "/result.txt\n20.1 quit\n";
}

int save_failures(const std::string& log) {
    int n = 0;
    for (size_t at = log.find("save failed"); at != std::string::npos; at = log.find("save failed", at + 1))
        ++n;
    return n;
}

struct Case {
    const char* name;
    bool read_only;  // else the disk is full
};

class UnwritableSaves : public ::testing::TestWithParam<Case> {};

TEST_P(UnwritableSaves, EveryKindFailsTheOldFileStaysWholeAndPlayGoesOn) {
    SmallDisk disk("256k");
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.why << "); run as root";
    write_file(disk.dir.file("Dawnrpg.json"), kPlayed);
    if (GetParam().read_only) {
        ASSERT_TRUE(disk.read_only());
    } else {
        disk.fill();
    }
    TempDir scratch;
    write_file(scratch.file("s.txt"), every_save_script(scratch.path));
    RunResult r = run_dawnrpg({"--headless", "--seed", "1", "--data-dir", disk.dir.path, "--script",
                               scratch.file("s.txt"), "--log", scratch.file("log.txt")},
                              60);
    EXPECT_EQ(r.exit_code, 0) << r.output.substr(0, 2000);
    EXPECT_EQ(read_file(disk.dir.file("Dawnrpg.json")), kPlayed) << "the previous file is whole";
    EXPECT_GE(save_failures(read_file(scratch.file("log.txt"))), 4) << read_file(scratch.file("log.txt"));
    // The game played on: the run's result was reached. Each screen after a failed save
    // carries the notice.
    for (const char* dump : {"options.txt", "gacha.txt", "classes.txt", "result.txt"})
        EXPECT_TRUE(read_dump(scratch.file(dump)).count("save_notice")) << dump << " shows no notice";
    EXPECT_TRUE(read_dump(scratch.file("result.txt")).count("End_SkillPoint"));
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableSaves,
                         ::testing::Values(Case{"full", false}, Case{"read_only", true}),
                         [](const auto& c) { return std::string(c.param.name); });

// The start scene's pages, each shot after the language was set again (a save that fails on
// the read-only disk), with and without the notice.
std::string pages_script(int language, const std::string& shots) {
    const std::string l = std::to_string(language);
    std::string script = "3.0 click menu_options\n3.2 click language_" + l + "\n3.4 click options_return\n";
    double at = 3.6;
    for (const char* page : {"classes", "gacha", "stats", "options"}) {
        const std::string open = std::string("click menu_") + page;
        const std::string t = std::to_string(at);
        script += t + " " + open + "\n" + std::to_string(at + 0.3) + " screenshot " + shots + "/" + page +
                  ".png\n" + std::to_string(at + 0.3) + " texts " + shots + "/" + page + ".txt\n" +
                  std::to_string(at + 0.4) + " key Escape\n";
        at += 0.8;
    }
    return script + std::to_string(at) + " quit\n";
}

TEST(SaveNotice, LeavesEveryPagesTitleInViewInEachLanguage) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE("language " + std::to_string(language));
        SmallDisk disk("256k");
        if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.why << "); run as root";
        const std::string save =
            "{\"giftpoint\":50000,\"languagechosen\":1,\"language\":" + std::to_string(language) + "}";
        write_file(disk.dir.file("Dawnrpg.json"), save);
        ASSERT_TRUE(disk.read_only());
        TempDir writable, failing, plain;
        write_file(writable.file("Dawnrpg.json"), save);
        for (const auto& [data, shots] :
             {std::pair{disk.dir.path, failing.path}, std::pair{writable.path, plain.path}}) {
            write_file(shots + "/s.txt", pages_script(language, shots));
            RunResult r = run_dawnrpg(
                {"--headless", "--seed", "1", "--data-dir", data, "--script", shots + "/s.txt"}, 60);
            ASSERT_EQ(r.exit_code, 0) << r.output.substr(0, 2000);
        }
        for (const char* page : {"classes", "gacha", "stats", "options"}) {
            SCOPED_TRACE(page);
            ASSERT_TRUE(read_dump(failing.file(std::string(page) + ".txt")).count("save_notice"));
            ASSERT_FALSE(read_dump(plain.file(std::string(page) + ".txt")).count("save_notice"));
            // The top of the page, title and balance, is drawn alike with the notice up.
            EXPECT_TRUE(same_pixels_in(failing.file(std::string(page) + ".png"),
                                       plain.file(std::string(page) + ".png"), {0, 0, 1920, 200}));
        }
    }
}

}  // namespace
