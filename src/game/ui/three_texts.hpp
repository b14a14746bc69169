// A text in the three languages, as the scene's text table holds it, and the language the
// save record shows.
#pragma once

#include <string>

#include "game/common/language.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

class TextTable;

struct ThreeTexts {
    std::string TC, EN, JP;
    // A language outside 0 to 2 shows English.
    const std::string& in(int language) const {
        return pick_language(language, TC, EN, JP, Language::english);
    }
};

// KEY_TC, KEY_EN and KEY_JP of the table.
ThreeTexts three_texts(const TextTable& table, const std::string& key);
// The save record's language, 0 without a record.
int shown_language(Engine& engine);

}  // namespace dawn::game
