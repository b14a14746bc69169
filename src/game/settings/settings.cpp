/*
 * Reads the settings file into a map of texts and looks them up by key. A fault makes read return
 * nothing with a reason, while load logs that reason and carries on with empty settings.
 */
#include "game/settings/settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace dawn::game {

std::optional<Settings> Settings::read(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = "settings " + path + ": " + what;
        return std::nullopt;
    };
    std::string why;
    auto text = read_regular_file(path, kMaxBytes, why);
    if (!text) return fail(why);

    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    // Parsing is told not to throw: malformed JSON yields a discarded value, which is no object,
    // so it ends here just as a valid array does.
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
    // The path is kept so that later lookups, which all fail, still name the file.
    empty.source_ = path;
    return empty;
}

std::optional<std::string> Settings::text(std::string_view key, std::string& error) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    error = "settings " + source_ + " have no \"" + std::string(key) + "\"";
    return std::nullopt;
}

}  // namespace dawn::game
