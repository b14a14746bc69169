// The game's settings: assets/settings.json, one JSON object whose members are texts (the ad
// unit ids, the feedback address).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dawn {
class Engine;
}

namespace dawn::game {

class Settings {
  public:
    static constexpr std::size_t kMaxBytes = 16 * 1024;  // far above what the file holds
    static constexpr const char* kFileName = "settings.json";

    // Reads the file. None, with `error` naming the file and the fault, when it is missing,
    // not a regular file, larger than kMaxBytes, not a JSON object, or has a member that is
    // not a text.
    static std::optional<Settings> read(const std::string& path, std::string& error);
    // The settings file among the engine's assets; on a fault the error is logged and the
    // settings are empty.
    static Settings load(Engine& engine);

    // The text of `key`; none, with `error` naming the key and the file, when it is absent.
    std::optional<std::string> text(std::string_view key, std::string& error) const;
    const std::string& source() const { return source_; }

  private:
    std::string source_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace dawn::game
