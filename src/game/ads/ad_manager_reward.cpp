// The rewarded ad's recorded impression: the run's reward is granted again, once.
#include "game/ads/ad_manager.hpp"
#include "game/battle/game_manager.hpp"

namespace dawn::game {

void ad_manager::rewarded_impression() {
    log("Rewarded ad recorded an impression.");
    if (reward_granted_) {
        log("Rewarded ad impression ignored: this run's reward was already granted.");
        return;
    }
    // Found at the moment: the scene may have changed since the ad was shown.
    game_manager* battle = engine().find<game_manager>();
    if (!battle) {
        log("Rewarded ad impression ignored: no battle controller in this scene.");
        return;
    }
    reward_granted_ = true;
    battle->AfterWatch_AD_getReward();
}

}  // namespace dawn::game
