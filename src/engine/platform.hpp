// Platform services behind small interfaces, so tests can replace them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dawn {

// Whole-file access.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Replaces the file so that it holds either the old content or the new, never a torn
    // mix: writes a temporary file beside it, flushes it to disk and renames it over the old.
    // On failure returns false and sets `error`; the old file is left as it was.
    virtual bool write_atomic(const std::string& path, const std::string& content, std::string& error) = 0;
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
};

// The real disk.
class DiskFileSystem : public FileSystem {
public:
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool write_atomic(const std::string& path, const std::string& content, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;

    // Test hook: stop after the temporary file is written and before the rename, as a crash
    // there would.
    bool fail_before_rename = false;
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

// Creates the directory and its parents; false when it cannot.
bool make_directories(const std::string& path, std::string& error);

}  // namespace dawn
