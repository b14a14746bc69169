#include "game/ads/ad_operations.hpp"

#include "engine/registry.hpp"
#include "game/ads/ad_manager.hpp"

namespace dawn::game {

void register_ad_operations(Registry& r) {
    r.add("ad_manager", "ShowRewardedAd", &ad_manager::ShowRewardedAd);
    r.add("ad_manager", "LoadRewardedAd", &ad_manager::LoadRewardedAd);
    r.add("ad_manager", "LoadAd", &ad_manager::LoadAd);
    r.add("ad_manager", "CreateBannerView", &ad_manager::CreateBannerView);
    r.add("ad_manager", "DestroyBannerView", &ad_manager::DestroyBannerView);
    r.add("ad_manager", "ListenToAdEvents", &ad_manager::ListenToAdEvents);
}

}  // namespace dawn::game
