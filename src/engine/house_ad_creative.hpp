// What a house ad shows: the game it speaks for names it, words it in each of its languages
// and colours it. The stand-in SDK draws any creative it is handed; its own words (the badge,
// the countdown, the close control) read in English until the game gives its own.
#pragma once

#include <map>
#include <string>

#include "engine/math.hpp"

namespace dawn {

// The words of a house ad in one language.
struct HouseAdCopy {
    std::string badge = "AD";
    std::string tagline;
    std::string features;
    std::string call;                           // the call to action on the overlay's card
    std::string countdown = "Closes in {0} s";  // {0}: whole seconds left
    std::string close = "Close";
    std::string banner;  // the banner's line under the title
};

struct HouseAdCreative {
    std::string title;  // the name on the overlay's card and the banner
    std::string mark;   // the few letters in the banner's emblem
    // By a language tag's first part ("zh", "en", "ja"), any case; `fallback`'s copy for a
    // language not listed.
    std::map<std::string, HouseAdCopy> copies;
    std::string fallback = "en";
    // Plain greys until the game gives its own.
    Color accent{224, 224, 224, 255};  // frames, badge, title
    Color ink{24, 24, 24, 255};        // text on the accent
    Color panel{40, 40, 40, 255};      // the card and the banner's face
    Color button{88, 88, 88, 255};     // the call and the close control
    Color soft{200, 200, 200, 255};    // secondary text

    // The copy for a language tag.
    const HouseAdCopy& copy_for(const std::string& language) const;
};

}  // namespace dawn
