// The save record's language index picks the member of a text's three languages. What a value
// outside 0 to 2 shows differs from text to text, so each caller names it.
#pragma once

namespace dawn::game {

enum class Language : int { traditional_chinese = 0, english = 1, japanese = 2 };

// Whether the index names one of the three languages.
constexpr bool known_language(int language) { return language >= 0 && language <= 2; }

// The column 0 (Traditional Chinese), 1 (English) or 2 (Japanese) the index shows; the
// column of `otherwise` for any other value.
constexpr int language_column(int language, Language otherwise) {
    return known_language(language) ? language : static_cast<int>(otherwise);
}

// The member of a text triple the index shows.
template <class T>
constexpr const T& pick_language(int language, const T& tc, const T& en, const T& jp, Language otherwise) {
    switch (language_column(language, otherwise)) {
        case 0: return tc;
        case 1: return en;
        default: return jp;
    }
}

}  // namespace dawn::game
