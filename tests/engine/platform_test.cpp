/*
 * Runs the disk layer against the real file system: atomic writes, capped reads and the directory
 * lock. Each test works in Scratch directories of its own, which go when it ends, so tests leave
 * nothing for each other. Write order is observed through the sync_to_disk hook, which looks at
 * the save at each wait, while the other tests plant awkward things at a path and check what comes
 * back and what is left on disk.
 */
#include "engine/platform.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace dawn {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path dir;
    Scratch() {
        // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable
        // buffer, and the final name is read back from tmpl.
        std::string tmpl = (fs::temp_directory_path() / "dawnrpg-platform-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which from a
        // destructor would end the whole test run.
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

// A file that cannot be opened reads as an empty string, so a missing save looks like an empty one
// here.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DiskFiles, AWriteStaysInItsDirectoryWhateverStandsUnderTheTemporaryName) {
    // The victim lives in a second directory, so a write that followed the planted link would
    // change a file outside the save's own.
    Scratch data, outside;
    const std::string save = data.file("Dawnrpg.json");
    const std::string victim = outside.file("victim");
    std::ofstream(victim) << "outside";
    DiskFileSystem disk;
    for (bool link : {true, false}) {  // a planted link, then a stale file of an earlier process
        SCOPED_TRACE(link ? "link" : "stale file");
        if (link)
            fs::create_symlink(victim, DiskFileSystem::temp_path(save));
        else
            std::ofstream(DiskFileSystem::temp_path(save)) << "stale";
        std::string error;
        ASSERT_TRUE(disk.write_atomic(save, link ? "{\"a\":1}" : "{\"a\":2}", error)) << error;
        EXPECT_EQ(contents(victim), "outside");
        // symlink_status looks at the path itself. A plain status would follow a link renamed into
        // place and report the regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        EXPECT_EQ(contents(save), link ? "{\"a\":1}" : "{\"a\":2}");
        // The temporary name must be free again: a link left over would send the next round's
        // "stale" into the victim. Asking through symlink_status would also show a dangling link.
        EXPECT_FALSE(fs::exists(fs::symlink_status(DiskFileSystem::temp_path(save))));
    }
}

// A save outlives a power cut only when the new file reaches the disk before the rename and the
// rename itself after it: both waits are counted, in order, on the file and on its directory.
TEST(DiskFiles, AWriteWaitsForTheDiskBeforeTheRenameAndForTheRenameAfterIt) {
    Scratch d;
    const std::string save = d.file("Dawnrpg.json");
    std::ofstream(save) << "old";
    struct Sync {
        bool directory;
        ino_t inode;
        std::string save_then;  // what the save held at the wait
    };
    std::vector<Sync> syncs;
    int fail_with = 0;
    DiskFileSystem disk;
    // The hook gets just a descriptor, so fstat tells a file from a directory and gives the inode.
    // Reading the save at that moment shows whether the rename has happened yet.
    disk.sync_to_disk = [&](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        syncs.push_back({S_ISDIR(st.st_mode), st.st_ino, contents(save)});
        if (fail_with == 0) return ::fsync(fd);
        // Fails the way fsync does, with -1 and the reason in errno, so the writer takes its
        // ordinary error path.
        errno = fail_with;
        return -1;
    };
    std::string error;
    ASSERT_TRUE(disk.write_atomic(save, "new", error)) << error;
    ASSERT_EQ(syncs.size(), 2u);
    struct stat saved {
    }, folder{};
    ASSERT_EQ(::stat(save.c_str(), &saved), 0);
    ASSERT_EQ(::stat(d.dir.c_str(), &folder), 0);
    EXPECT_FALSE(syncs[0].directory);
    // A rename keeps the inode, so the file synced under its temporary name can be recognised as
    // the present save.
    EXPECT_EQ(syncs[0].inode, saved.st_ino) << "the temporary file that became the save";
    EXPECT_EQ(syncs[0].save_then, "old") << "before the rename";
    EXPECT_TRUE(syncs[1].directory);
    EXPECT_EQ(syncs[1].inode, folder.st_ino) << "the save's own directory";
    EXPECT_EQ(syncs[1].save_then, "new") << "after the rename";

    // A wait the disk fails fails the write, and the old file stays.
    syncs.clear();
    fail_with = EIO;
    // The first wait, on the temporary file, already fails, so the rename must not be reached: the
    // save keeps "new" and the temporary file is removed.
    EXPECT_FALSE(disk.write_atomic(save, "newer", error));
    EXPECT_EQ(disk.last_error, EIO);
    EXPECT_EQ(contents(save), "new");
    EXPECT_FALSE(fs::exists(DiskFileSystem::temp_path(save)));

    // Headless runs do not wait at all.
    syncs.clear();
    fail_with = 0;
    disk.durable = false;
    ASSERT_TRUE(disk.write_atomic(save, "quick", error)) << error;
    EXPECT_TRUE(syncs.empty());
}

TEST(DiskFiles, ReadsOnlyRegularFilesWithinTheCap) {
    Scratch d;
    std::ofstream(d.file("ok")) << "12345";
    fs::create_directory(d.file("dir"));
    ASSERT_EQ(mkfifo(d.file("fifo").c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::size_t cap;
        const char* error;  // empty: reads "12345"
    };
    // The cap is inclusive: five bytes pass a cap of 5 and fail a cap of 4. Opening a FIFO for
    // reading normally blocks until a writer comes, and /dev/zero has no end, so a reader that did
    // not check the file type could hang or read up to the cap.
    for (const Case& c :
         {Case{d.file("ok"), 5, ""}, Case{d.file("ok"), 4, "larger than 4 bytes"},
          Case{d.file("dir"), 100, "is a directory"}, Case{d.file("fifo"), 100, "not a regular file"},
          Case{"/dev/zero", 100, "not a regular file"}, Case{d.file("none"), 100, "No such file"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        auto text = read_regular_file(c.path, c.cap, error);
        if (*c.error == 0) {
            ASSERT_TRUE(text) << error;
            EXPECT_EQ(*text, "12345");
        } else {
            EXPECT_FALSE(text);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(DirectoryLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    Scratch d;
    // Starts as true so that the check below proves acquire clears it on success.
    bool busy = true;
    std::string error;
    auto first = DirectoryLock::acquire(d.dir.string(), "test.lock", busy, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::exists(d.dir / "test.lock")) << "the file the caller named";
    EXPECT_FALSE(busy);
    // The second try comes from the same process, which gives it no claim to the lock the first
    // holder has.
    EXPECT_FALSE(DirectoryLock::acquire(d.dir.string(), "test.lock", busy, error));
    EXPECT_TRUE(busy);
    first.reset();
    EXPECT_TRUE(DirectoryLock::acquire(d.dir.string(), "test.lock", busy, error)) << error;
    // A directory that cannot hold the lock file is an error, not a busy lock.
    EXPECT_FALSE(DirectoryLock::acquire(d.file("missing"), "test.lock", busy, error));
    EXPECT_FALSE(busy);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// What stands at the lock's path and is no plain file is named, with what to do about it.
TEST(DirectoryLock, ALockPathThatIsNoPlainFileIsNamedWithWhatToDo) {
    struct Case {
        const char* kind;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // path as an argument.
        void (*plant)(const std::string& path);
    };
    // One link leads to an existing directory and the other to nothing; both must be reported as
    // links, which needs a look at the path without following it.
    for (const Case& c :
         {Case{"a symbolic link", [](const std::string& p) { fs::create_symlink("/tmp", p); }},
          Case{"a symbolic link", [](const std::string& p) { fs::create_symlink("missing", p); }},
          Case{"a directory", [](const std::string& p) { fs::create_directory(p); }},
          Case{"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }}}) {
        SCOPED_TRACE(c.kind);
        Scratch d;
        const std::string path = d.file("test.lock");
        c.plant(path);
        bool busy = true;
        std::string error;
        EXPECT_FALSE(DirectoryLock::acquire(d.dir.string(), "test.lock", busy, error));
        // The caller must be able to tell this from a lock held by another holder, where waiting
        // would help.
        EXPECT_FALSE(busy);
        EXPECT_EQ(error,
                  path + " is " + c.kind +
                      ", where the lock file must be a plain file: move it away or remove it, and start "
                      "again");
    }
}

}  // namespace
}  // namespace dawn
