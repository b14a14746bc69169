#include "game/ui/text_table.hpp"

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
    auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine.log().log_error("texts " + table.source_ +
                               (text ? " are not a JSON object" : " cannot be read"));
        return table;
    }
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it->is_string()) table.texts_[it.key()] = it->get<std::string>();
    return table;
}

const std::string& TextTable::get(const std::string& key) const {
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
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
