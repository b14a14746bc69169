#include "game/ads/own_house_ad.hpp"

#include <utility>

#include "game/ads/ad_manager.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

HouseAdCreative own_house_ad(Engine& engine) {
    // Made whole, not assigned member by member: GCC 12 misreads a literal assigned to a
    // string member here as an overlapping copy.
    HouseAdCreative creative{.title = "dawnrpg",
                             .mark = "D",  // on a gold disc: a rising sun
                             .copies = {},
                             .fallback = "en",
                             .accent = {255, 200, 87, 255},
                             .ink = {18, 22, 42, 255},
                             .panel = {19, 27, 38, 255},
                             .button = {70, 90, 140, 255},
                             .soft = {196, 208, 226, 255}};

    // Each line of the copy and its text's key, house_ad_KEY_TC / _EN / _JP.
    static constexpr std::pair<const char*, std::string HouseAdCopy::*> kLines[] = {
        {"badge", &HouseAdCopy::badge},         {"tagline", &HouseAdCopy::tagline},
        {"features", &HouseAdCopy::features},   {"call", &HouseAdCopy::call},
        {"countdown", &HouseAdCopy::countdown}, {"close", &HouseAdCopy::close},
        {"banner", &HouseAdCopy::banner}};
    static constexpr const char* kSuffixes[] = {"_TC", "_EN", "_JP"};  // by the save's language
    TextTable texts = TextTable::load(engine, "house_ad");
    for (int language = 0; language < 3; ++language) {
        std::string tag = ad_language_tag(language);
        HouseAdCopy& copy = creative.copies[tag.substr(0, tag.find('-'))];
        for (auto [key, line] : kLines)
            copy.*line = texts.get(std::string("house_ad_") + key + kSuffixes[language]);
    }
    return creative;
}

}  // namespace dawn::game
