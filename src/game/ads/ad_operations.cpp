/*
 * Registers ad_manager's show, load, create, destroy and listen methods as operations under their
 * own names. RegisterEventHandlers, which takes an ad as its argument, is not among them.
 */
#include "game/ads/ad_operations.hpp"

#include "engine/registry.hpp"
#include "game/ads/ad_manager.hpp"

namespace dawn::game {

void register_ad_operations(Registry& r) {
    r.registrar<ad_manager>("ad_manager")
        .add("ShowRewardedAd", &ad_manager::ShowRewardedAd)
        .add("LoadRewardedAd", &ad_manager::LoadRewardedAd)
        .add("LoadAd", &ad_manager::LoadAd)
        .add("CreateBannerView", &ad_manager::CreateBannerView)
        .add("DestroyBannerView", &ad_manager::DestroyBannerView)
        .add("ListenToAdEvents", &ad_manager::ListenToAdEvents);
}

}  // namespace dawn::game
