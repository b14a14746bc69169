// Files for a fuzz run: chosen paths answer from memory, everything else from the disk, and
// every write stays in memory, so a run never touches the player's data or the assets.
#pragma once

#include <map>
#include <string>

#include "engine/platform.hpp"

namespace dawn::fuzz {

class MemoryFiles : public FileSystem {
  public:
    std::map<std::string, std::string> files;  // path -> content, in front of the disk

    bool exists(const std::string& path) const override {
        return files.count(path) != 0 || disk_.exists(path);
    }
    using FileSystem::read;
    std::optional<std::string> read(const std::string& path, std::size_t max_bytes,
                                    std::string& error) const override {
        auto it = files.find(path);
        if (it == files.end()) return disk_.read(path, max_bytes, error);
        if (it->second.size() > max_bytes) {
            error = "too large";
            return std::nullopt;
        }
        return it->second;
    }
    bool write_atomic(const std::string& path, const std::string& content, std::string&) override {
        files[path] = content;
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        auto it = files.find(from);
        if (it == files.end()) {
            error = "no such file";
            return false;
        }
        files[to] = std::move(it->second);
        files.erase(it);
        return true;
    }

  private:
    DiskFileSystem disk_;
};

}  // namespace dawn::fuzz
