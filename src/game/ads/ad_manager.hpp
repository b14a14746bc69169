// The advertising front of the battle scene: starts the SDK, puts a standard banner at the top
// of the screen and keeps one rewarded ad loaded. The rewarded ad's recorded impression grants
// the run's reward a second time through the battle controller.
//
// Threads: the SDK may report on any thread. Every callback and handler given to it is handed
// to the main thread and runs only while this object exists; when the object goes (the scene
// ends) it detaches its handlers and releases its ads.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ads.hpp"
#include "engine/object.hpp"

namespace dawn::game {

class ad_manager : public Behaviour {
  public:
    std::string _adUnitId;                    // ad unit id of the banner (setting)
    std::string _adUnitId_rewarded;           // ad unit id of the rewarded ad (setting)
    std::shared_ptr<BannerView> _bannerView;  // the banner made by CreateBannerView, or none
    std::shared_ptr<RewardedAd> _rewardedAd;  // the loaded rewarded ad, or none

    // Starts the SDK; once it is ready, the banner and then the rewarded ad load.
    void start() override;
    // Detaches every handler and releases both ads: nothing reaches this object once it is gone.
    void on_destroy() override;

    // Shows the loaded rewarded ad if it can still be shown; otherwise does nothing.
    void ShowRewardedAd();
    // Releases the held rewarded ad and loads the next one.
    void LoadRewardedAd();
    void RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad);
    // Loads an ad into the banner, creating the banner first when there is none.
    void LoadAd();
    void CreateBannerView();
    void DestroyBannerView();
    void ListenToAdEvents();

    // True once this stay's reward was granted: later impressions grant nothing.
    bool reward_granted() const { return reward_granted_; }

  private:
    // Wraps a handler so that it runs on the main thread, and only while this object lives.
    template <class... A, class F>
    std::function<void(A...)> on_main(F f);
    AdRequest new_request() const;
    void rewarded_loaded(const std::shared_ptr<RewardedAd>& ad, const std::optional<AdError>& error);
    void rewarded_impression();
    void release_rewarded(AdSdk* sdk);
    void log(const std::string& line);
    void log_error(const std::string& line);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // handlers hold it weakly
    bool reward_granted_ = false;
};

// A language tag for the save record's language index (0 Traditional Chinese, 2 Japanese, any
// other English, as our captions show).
const char* ad_language_tag(int language);

}  // namespace dawn::game
