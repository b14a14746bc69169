#include "game/settings/settings.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

namespace dawn::game {

namespace fs = std::filesystem;

std::optional<Settings> Settings::read(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = "settings " + path + ": " + what;
        return std::nullopt;
    };
    std::error_code ec;
    // Checked before opening: opening a pipe or a device could block or never end.
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return fail("missing");
    if (!fs::is_regular_file(status)) return fail("not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    // Read at most one byte past the bound, whatever the file's size says by now.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) return fail("cannot be read");
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxBytes)
        return fail("larger than " + std::to_string(kMaxBytes) + " bytes");

    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return fail("not a JSON object");
    Settings settings;
    settings.source_ = path;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it->is_string()) return fail("\"" + it.key() + "\" is not a text");
        settings.values_.emplace(it.key(), it->get<std::string>());
    }
    return settings;
}

Settings Settings::load(Engine& engine) {
    std::string path = engine.services().assets_dir + "/" + kFileName;
    std::string error;
    if (auto settings = read(path, error)) return std::move(*settings);
    engine.log().log_error(error);
    Settings empty;
    empty.source_ = path;
    return empty;
}

std::optional<std::string> Settings::text(std::string_view key, std::string& error) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    error = "settings " + source_ + " have no \"" + std::string(key) + "\"";
    return std::nullopt;
}

}  // namespace dawn::game
