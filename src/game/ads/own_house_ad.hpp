// The game's own house ad: its name, its colours and its pitch in the three languages, from
// assets/texts/house_ad.json, for the stand-in advertising SDK's settings.
#pragma once

#include "engine/house_ad_creative.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

// Where the banner stands among the battle scene's canvases: over the map's and the battle's
// screens and their moments (orders below it), under every dialog (10 and up), whose shade
// dims it as it dims the screen.
inline constexpr int kBannerCanvasOrder = 8;

// Reads the texts through the engine's files; a missing text shows its key, with an error line.
HouseAdCreative own_house_ad(Engine& engine);

}  // namespace dawn::game
