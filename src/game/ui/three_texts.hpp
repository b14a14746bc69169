// A text in the three languages, as the scene's text table holds it, and the language the
// save record shows.
#pragma once

#include <string>

#include "engine/engine.hpp"

namespace dawn::game {

class TextTable;

struct ThreeTexts {
    std::string TC, EN, JP;
    // 0 Traditional Chinese, 1 English, anything else Japanese (as the battle panels do).
    const std::string& in(int language) const { return language == 0 ? TC : language == 1 ? EN : JP; }
};

// KEY_TC, KEY_EN and KEY_JP of the table.
ThreeTexts three_texts(const TextTable& table, const std::string& key);
// The save record's language, 0 without a record.
int shown_language(Engine& engine);

}  // namespace dawn::game
