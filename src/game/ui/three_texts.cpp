/*
 * Looks up a key's three texts and the saved language; a text the table lacks comes back as its
 * suffixed key, such as KEY_EN.
 */
#include "game/ui/three_texts.hpp"

#include "engine/engine.hpp"
#include "game/save/player_savedata.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

ThreeTexts three_texts(const TextTable& table, const std::string& key) {
    return {table.get(key + "_TC"), table.get(key + "_EN"), table.get(key + "_JP")};
}

int shown_language(Engine& engine) {
    auto* save = engine.find<player_savedata>();
    return save ? save->language : 0;
}

}  // namespace dawn::game
