#include "game/ads/house_ad_creative.hpp"

#include "game/ads/ad_manager.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

HouseAdCreative house_ad_creative(Engine& engine) {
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

    TextTable texts = TextTable::load(engine, "house_ad");
    static constexpr const char* kSuffixes[] = {"_TC", "_EN", "_JP"};  // by the save's language
    for (int language = 0; language < 3; ++language) {
        auto text = [&](const char* name) {
            return texts.get(std::string("house_ad_") + name + kSuffixes[language]);
        };
        std::string tag = ad_language_tag(language);
        HouseAdCopy& copy = creative.copies[tag.substr(0, tag.find('-'))];
        copy.badge = text("badge");
        copy.tagline = text("tagline");
        copy.features = text("features");
        copy.call = text("call");
        copy.countdown = text("countdown");
        copy.close = text("close");
        copy.banner = text("banner");
    }
    return creative;
}

}  // namespace dawn::game
