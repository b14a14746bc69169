// Platform services behind small interfaces, so tests can replace them.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dawn {

// Size caps of the files the game reads: anything larger is refused like a damaged file.
inline constexpr std::size_t kAssetReadCap = 16u << 20;  // the catalogue and the text assets
inline constexpr std::size_t kSaveReadCap = 4u << 20;    // the save file (a few kilobytes in play)

// Reads a whole regular file of at most `max_bytes`. A directory, FIFO, device or socket is
// refused without blocking, as is a larger file; on failure returns nullopt and sets `error`
// to the reason ("not a regular file", "larger than ...", the system's message).
// `error_number`, when given, gets the system's error number of the failure (EACCES, ...), 0
// for a refusal of the file's kind or size.
std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes,
                                             std::string& error, int* error_number = nullptr);

// Whole-file access.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool exists(const std::string& path) const = 0;
    // Reads a regular file within the cap (see read_regular_file).
    virtual std::optional<std::string> read(const std::string& path, std::size_t max_bytes,
                                            std::string& error) const = 0;
    std::optional<std::string> read(const std::string& path) const {
        std::string error;
        return read(path, kAssetReadCap, error);
    }
    // Replaces the file so that it holds either the old content or the new, never a torn
    // mix: writes a temporary file beside it, flushes it to disk and renames it over the old.
    // On failure returns false and sets `error` (and `last_error`); the old file is left as it was.
    virtual bool write_atomic(const std::string& path, const std::string& content, std::string& error) = 0;
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;

    // The system's error number of the last failed write_atomic (ENOSPC, EROFS, ...); 0 when
    // the failure had none.
    int last_error = 0;
    // The system's error number of the last failed read (EACCES for a file the process may not
    // read, ...); 0 when the failure had none. Readers that know no such numbers leave it 0.
    mutable int last_read_error = 0;
};

// The real disk.
class DiskFileSystem : public FileSystem {
  public:
    bool exists(const std::string& path) const override;
    using FileSystem::read;
    std::optional<std::string> read(const std::string& path, std::size_t max_bytes,
                                    std::string& error) const override;
    bool write_atomic(const std::string& path, const std::string& content, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;

    // The temporary file beside `path` that write_atomic writes first: its name carries the
    // process id, so two processes never share one.
    static std::string temp_path(const std::string& path);

    // Test hook: stop after the temporary file is written and before the rename, as a crash
    // there would.
    bool fail_before_rename = false;
    // Whether each write waits for the disk (fsync) before its rename, and for the rename
    // after it, so a power cut leaves the old file or the new one whole. Headless runs turn it off: a
    // scripted or simulated play's saves need not outlive the machine, and waiting on the disk at every save
    // would set their pace instead of the CPU.
    bool durable = true;
    // The call that waits for the disk, on the temporary file before the rename and on the
    // directory after it (test hook: a test counts and orders them).
    std::function<int(int fd)> sync_to_disk = ::fsync;
};

// Opens a web address in the system browser; never through a shell.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

// Records what it was asked to open (headless runs and tests).
class RecordingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Removes the temporary files that write_atomic of another process left in `dir` for files
// whose names begin with `stem` ("STEM....tmp.PID", a process killed during a save). Call it
// while holding the directory's lock: then no other process is writing there. Returns the
// names removed.
std::vector<std::string> remove_stale_temp_files(const std::string& dir, const std::string& stem);

// Creates the directory and its parents; false when it cannot.
bool make_directories(const std::string& path, std::string& error);

// An advisory lock on a file in a directory, held while the object lives; the system drops
// it when the process ends, however it ends. A second holder, in this process or another, is
// refused.
class DirectoryLock {
  public:
    // Locks the file `name` (a plain file name, which the caller chooses) in `dir`. None when
    // the lock is held elsewhere (`busy` set) or cannot be taken (`error` set). In a directory
    // where nothing can be written the lock holds nothing (no save can be torn).
    static std::unique_ptr<DirectoryLock> acquire(const std::string& dir, const std::string& name, bool& busy,
                                                  std::string& error);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

  private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace dawn
