// The save file on hostile disks, through the real binary: a save that fails is shown to the
// player and leaves the old file whole; a file that had to be repaired is kept beside as it was;
// temporary files of killed processes go when the directory lock is taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;

namespace {

// A small tmpfs mounted on DIR/data for the test's life (root only: the test skips otherwise).
struct SmallDisk {
    std::string path;
    bool mounted = false;
    explicit SmallDisk(const TempDir& dir, const std::string& options = "size=64k") : path(dir.file("data")) {
        fs::create_directories(path);
        if (::geteuid() != 0) return;
        mounted = run_command({"mount", "-t", "tmpfs", "-o", options, "tmpfs", path}).exit_code == 0;
    }
    ~SmallDisk() {
        if (mounted) run_command({"umount", "-l", path});
    }
    // Writes until the disk refuses another block.
    void fill() const {
        int fd = ::open((path + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    // Creates empty files until the disk has no free file entry left.
    void use_every_inode() const {
        for (int n = 0;; ++n) {
            int fd = ::open((path + "/f" + std::to_string(n)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) {
                ASSERT_EQ(errno, ENOSPC);
                return;
            }
            ::close(fd);
        }
    }
    void make_read_only() const { ASSERT_EQ(run_command({"mount", "-o", "remount,ro", path}).exit_code, 0); }
};

std::string notice(int language, const std::string& reason) {
    auto texts = nlohmann::json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/texts/save.json"));
    const char* suffix = language == 0 ? "_TC" : language == 2 ? "_JP" : "_EN";
    std::string line = texts[std::string("savefail") + suffix];
    line.replace(line.find("{0}"), 3, texts[reason + suffix].get<std::string>());
    return line;
}

TEST(SaveFailure, TheNoticeShowsInThePlayersLanguageAndTheOldFileStaysWhole) {
    struct Case {
        const char* disk;
        int language;
        const char* reason;
    };
    const Case cases[] = {{"full", 1, "savefail_full"},
                          {"full", 2, "savefail_full"},
                          {"read-only", 0, "savefail_readonly"},
                          {"full", 7, "savefail_full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.disk) + ", language " + std::to_string(c.language));
        TempDir dir;
        SmallDisk disk(dir);
        if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
        const std::string old =
            "{\"giftpoint\":4321,\"bgm\":2,\"sfx\":2,\"language\":" + std::to_string(c.language) +
            ",\"languagechosen\":1}";
        write_file(disk.path + "/Dawnrpg.json", old);
        if (std::string(c.disk) == "full")
            disk.fill();
        else
            disk.make_read_only();
        auto r =
            play_script(dir, "",
                        {"3.0 texts " + dir.file("before.txt"), "3.1 click menu_options", "3.2 click bgm_up",
                         "3.3 texts " + dir.file("after.txt"), "3.4 click bgm_up", "3.5 click options_return",
                         "3.6 click menu_gacha", "3.7 texts " + dir.file("gacha.txt"), "3.8 quit"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(read_dump(dir.file("before.txt")).count("save_notice"), 0u) << "nothing failed yet";
        const std::string expected = notice(c.language, c.reason);
        EXPECT_EQ(read_dump(dir.file("after.txt"))["save_notice"], expected);
        EXPECT_EQ(read_dump(dir.file("gacha.txt"))["save_notice"], expected) << "it stays on every screen";
        if (c.language == 1) {
            EXPECT_EQ(expected,
                      "Could not save: the disk is full. Progress since the last save will be lost when "
                      "you quit.");
        }
        EXPECT_EQ(read_file(disk.path + "/Dawnrpg.json"), old);
        const std::string log = read_file(dir.file("log.txt"));
        int failed = 0;
        for (size_t at = 0; (at = log.find("ERROR save failed", at)) != std::string::npos; ++at) ++failed;
        EXPECT_EQ(failed, 2) << "each change tries to save again\n" << log;
        EXPECT_NE(r.output.find("dawnrpg: save failed"), std::string::npos)
            << "the error line reaches stderr";
    }
}

TEST(RepairedSave, TheFileAsItWasIsKeptBesideBeforeTheFirstSave) {
    TempDir dir;
    const std::string original =
        R"({"giftpoint":"9,000","akuma":true,"skill_3":[3],"knight":{"a":1},"skill_1":-2,"languagechosen":1})";
    auto r = play_script(dir, original, {"3.0 click menu_options", "3.1 click bgm_up", "3.2 quit"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(read_file(dir.file("data/Dawnrpg.json.repaired")), original);
    auto saved = nlohmann::json::parse(read_file(dir.file("data/Dawnrpg.json")));
    EXPECT_EQ(saved["akuma"], 0);
    EXPECT_EQ(saved["skill_1"], 0);
    const std::string log = read_file(dir.file("log.txt"));
    EXPECT_NE(log.find("read as 0 or repaired: giftpoint, skill_3, akuma, knight, skill_1;"),
              std::string::npos)
        << log;

    // One copy, replaced by the next repair; a file that needs none leaves it alone.
    const std::string second = R"({"giftpoint":5,"wolf":"many"})";
    write_file(dir.file("data/Dawnrpg.json"), second);
    ASSERT_EQ(play_script(dir, "", {"3.0 quit"}).exit_code, 0);
    EXPECT_EQ(read_file(dir.file("data/Dawnrpg.json.repaired")), second);
    write_file(dir.file("data/Dawnrpg.json"), R"({"giftpoint":5,"skill_1":2.9})");
    ASSERT_EQ(play_script(dir, "", {"3.0 quit"}).exit_code, 0);
    EXPECT_EQ(read_file(dir.file("data/Dawnrpg.json.repaired")), second) << "2.9 reads as 2 by the rules";
}

TEST(StaleTempFiles, AreRemovedWhenTheLockIsTaken) {
    TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directories(data + "/Dawnrpg.json.tmp.77");  // a directory is no file of ours
    const char* stale[] = {"Dawnrpg.json.tmp.999999", "Dawnrpg.json.tmp.1", "Dawnrpg.json.repaired.tmp.4242"};
    const char* kept[] = {"notes.tmp.5", "Dawnrpg.json.tmp.x1", "Dawnrpg.json.damaged"};
    for (const char* n : stale) write_file(data + "/" + n, "{\"giftpoint\":1");
    for (const char* n : kept) write_file(data + "/" + n, "keep");
    auto r = play_script(dir, R"({"giftpoint":5})", {"1.0 quit"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    for (const char* n : stale) EXPECT_FALSE(fs::exists(data + "/" + n)) << n;
    for (const char* n : kept) EXPECT_EQ(read_file(data + "/" + n), "keep") << n;
    EXPECT_TRUE(fs::is_directory(data + "/Dawnrpg.json.tmp.77"));
    EXPECT_EQ(r.output, "") << "a quiet terminal";
}

// A save the player may not read (another owner's, or one locked to mode 000) is theirs to
// fix: it stays where it is, play goes on without saving over it, and the notice says why in
// each language. Root reads every file, so as root the game runs as nobody (through setpriv)
// on a root-owned save of mode 600; anyone else locks their own save to 000.
TEST(UnreadableSave, IsLeftWhereItIsAndPlayGoesOnWithoutSaving) {
    std::vector<std::string> prefix;
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() == 0) {
        if (!nobody || run_command({"setpriv", "--version"}).exit_code != 0)
            GTEST_SKIP() << "as root, needs setpriv and the user nobody to meet a file it may not read";
        prefix = {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                  "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
    }
    TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directories(data);
    // The folder is the player's to write in: only the file itself is refused.
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                  fs::perms::group_read | fs::perms::others_read);
    fs::permissions(data, fs::perms::all);
    const std::string save = data + "/Dawnrpg.json";
    const std::string original = R"({"giftpoint":4321,"language":1,"languagechosen":1})";
    write_file(save, original);
    fs::permissions(save,
                    ::geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    auto dump = [&](const char* name) { return data + "/" + name + ".txt"; };
    write_file(dir.file("script.txt"), "2.9 texts " + dump("first") +
                                           "\n3.0 click languagepanel_1\n3.1 texts " + dump("en") +
                                           "\n3.2 click menu_options\n3.3 click language_2\n3.4 texts " +
                                           dump("jp") + "\n3.5 quit\n");
    std::vector<std::string> command = prefix;
    for (const std::string& a : dawnrpg_command({"--headless", "--data-dir", data, "--script",
                                                 dir.file("script.txt"), "--log", data + "/log.txt"}))
        command.push_back(a);
    auto r = run_command(command);
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(read_file(save), original) << "the file is byte for byte as it was";
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "Dawnrpg.json" || name == "dawnrpg.lock" || name.ends_with(".txt"))
            << name << " appeared beside the save";
    }
    struct Case {
        const char* dump;
        const char* line;
    };
    for (const Case& c :
         {Case{"first", "無法讀取存檔：權限不足。遊戲會繼續進行但不會存檔，存檔檔案不會被更動。"},
          Case{"en",
               "Cannot read the save: permission denied. Play goes on without saving; the file is left as it "
               "is."},
          Case{"jp",
               "セーブを読み込めません：権限がありません。セーブしないで続けます。ファイルはそのまま残ります"
               "。"}})
        EXPECT_EQ(read_dump(dump(c.dump))["save_notice"], c.line) << c.dump;
    const std::string log = read_file(data + "/log.txt");
    EXPECT_NE(log.find("cannot be read (Permission denied); it is left untouched"), std::string::npos) << log;
    EXPECT_NE(r.output.find("save skipped"), std::string::npos) << "each change tries and is refused\n"
                                                                << r.output;
}

// A disk with no free file entry cannot take the lock file: the message names it and says what
// to do, instead of the bare "No space left on device".
TEST(LockFile, ADiskWithNoFreeInodeIsNamedWithWhatToDo) {
    TempDir dir;
    SmallDisk disk(dir, "size=64k,nr_inodes=16");
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    disk.use_every_inode();
    auto r = run_dawnrpg({"--headless", "--data-dir", disk.path, "--run-for", "1"});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(
        r.output.find("dawnrpg: cannot create the lock file " + disk.path +
                      "/dawnrpg.lock: the disk is full (no free space or no free file entries); free some "
                      "space on it and start again"),
        std::string::npos)
        << r.output;
}

}  // namespace
