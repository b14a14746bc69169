#include "game/ui/text_table.hpp"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/ui/localized_label.hpp"

namespace dawn::game {

TextTable TextTable::load(Engine& engine, const std::string& name) {
    TextTable table;
    table.engine_ = &engine;
    table.source_ = engine.services().assets_dir + "/texts/" + name + ".json";
    auto text = engine.files().read(table.source_);
    // A scene's build reads the same tables again and again (each goal line, each page):
    // tables parsed from the very same text are handed out again instead of parsed again
    // (they were a sixth of a headless playthrough), under a lock for the simulator's threads.
    struct Kept {
        std::string text;
        std::shared_ptr<const Texts> texts;
    };
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;  // by file
    if (text) {
        std::lock_guard lock(mutex);
        if (auto it = kept.find(table.source_); it != kept.end() && it->second.text == *text) {
            table.texts_ = it->second.texts;
            return table;
        }
    }
    auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine.log().log_error("texts " + table.source_ +
                               (text ? " are not a JSON object" : " cannot be read"));
        return table;
    }
    auto texts = std::make_shared<Texts>();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it->is_string()) (*texts)[it.key()] = it->get<std::string>();
    table.texts_ = texts;
    std::lock_guard lock(mutex);
    kept[table.source_] = {std::move(*text), std::move(texts)};
    return table;
}

const std::string& TextTable::get(const std::string& key) const {
    auto it = texts_->find(key);
    if (it != texts_->end()) return it->second;
    auto [m, inserted] = missing_.emplace(key, key);
    if (inserted && engine_) engine_->log().log_error("texts " + source_ + " have no \"" + key + "\"");
    return m->second;
}

localized_label& TextTable::localize(GameObject& object, const std::string& key) const {
    localized_label& label = object.add<localized_label>();
    label.text_TC = get(key + "_TC");
    label.text_EN = get(key + "_EN");
    label.text_JP = get(key + "_JP");
    return label;
}

}  // namespace dawn::game
