/*
 * Loads, shows and releases the scene's banner and rewarded ad through the engine's advertising
 * SDK, which is looked up afresh when needed because there may be none. Initialising the SDK leads
 * to both loads. A rewarded ad that arrives is stored and given its handlers; closing it, or
 * failing to open it, releases it and requests the next one. Banner handlers are attached
 * separately by ListenToAdEvents, which needs an existing banner. Releasing keeps one order: clear
 * the handlers, destroy the ad through the SDK, drop the pointer.
 */
#include "game/ads/ad_manager.hpp"

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "game/common/language.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

// The tags must stay in the column order of language_column. The house ad code cuts a tag at its
// first hyphen, so "zh-Hant" becomes the key "zh" there, while "en" and "ja" stay whole.
const char* ad_language_tag(int language) {
    static const char* const tags[3] = {"zh-Hant", "en", "ja"};
    return tags[language_column(language, Language::english)];
}

template <class... A, class F>
std::function<void(A...)> ad_manager::on_main(F f) {
    // Held weakly, so a waiting handler does not keep alive_ from expiring when on_destroy resets
    // it.
    std::weak_ptr<int> alive = alive_;
    std::function<void(A...)> guarded = [alive, f = std::move(f)](A... args) {
        // Tested when the handler runs, not when the SDK reports, so an object destroyed in
        // between is never touched.
        if (alive.lock()) f(args...);
    };
    return on_main_thread(engine().main_thread(), std::move(guarded));
}

void ad_manager::log(const std::string& line) { engine().log().log(line); }
void ad_manager::log_error(const std::string& line) { engine().log().log_error(line); }

AdRequest ad_manager::new_request() const {
    AdRequest request;
    // Read for each request, so a changed language counts from the next load. Without a save
    // record the request keeps its default language.
    if (auto* save = engine().find<player_savedata>()) request.language = ad_language_tag(save->language);
    return request;
}

void ad_manager::start() {
    AdSdk* sdk = engine().ads();
    if (!sdk) {
        log("No advertising SDK: this scene shows no ads.");
        return;
    }
    sdk->initialise(on_main([this] {
        LoadAd();
        LoadRewardedAd();
    }));
}

void ad_manager::on_destroy() {
    alive_.reset();               // callbacks already on their way find nobody
    AdSdk* sdk = engine().ads();  // none when the engine itself is going
    // With a null SDK the handlers are still cleared and the pointer dropped; only the SDK's
    // destroy call is left out.
    release_rewarded(sdk);
    if (_bannerView) {
        _bannerView->clear_handlers();
        if (sdk) sdk->destroy_banner(_bannerView);
        _bannerView.reset();
    }
}

void ad_manager::release_rewarded(AdSdk* sdk) {
    if (!_rewardedAd) return;
    _rewardedAd->clear_handlers();
    if (sdk) sdk->destroy(_rewardedAd);
    _rewardedAd.reset();
}

// ---------------------------------------------------------------- the rewarded ad

void ad_manager::LoadRewardedAd() {
    AdSdk* sdk = engine().ads();
    // Released before the request, so _rewardedAd stays empty until the load reports back, and
    // ShowRewardedAd does nothing meanwhile.
    release_rewarded(sdk);
    log("Loading the rewarded ad.");
    if (!sdk) return;
    sdk->load_rewarded(_adUnitId_rewarded, new_request(),
                       on_main<std::shared_ptr<RewardedAd>, std::optional<AdError>>(
                           [this](const std::shared_ptr<RewardedAd>& ad,
                                  const std::optional<AdError>& error) { rewarded_loaded(ad, error); }));
}

void ad_manager::rewarded_loaded(const std::shared_ptr<RewardedAd>& ad, const std::optional<AdError>& error) {
    // An ad that comes with an error also counts as failed and is not stored.
    if (!ad || error) {
        // No retry: the double-reward control stays without effect for the rest of the stay.
        log_error("Rewarded ad failed to load an ad with error : " + text_of(error));
        return;
    }
    log("Rewarded ad loaded with response : " + text_of(ad->response_info()));
    // Two loads in flight (the operation called twice): the later ad replaces the earlier.
    if (_rewardedAd != ad) release_rewarded(engine().ads());
    // The same ad reported twice is not released above; it stays held and its handlers are set
    // anew.
    _rewardedAd = ad;
    RegisterEventHandlers(ad);
}

void ad_manager::RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    if (!ad) return;
    ad->on_paid = on_main<std::int64_t, std::string>([this](std::int64_t value, const std::string& currency) {
        log(fill_args("Rewarded ad paid {0} {1}.", int_text(value), currency));
    });
    // This handler leads to the reward; the others log or load the next ad.
    ad->on_impression_recorded = on_main([this] { rewarded_impression(); });
    ad->on_clicked = on_main([this] { log("Rewarded ad was clicked."); });
    ad->on_full_screen_opened = on_main([this] { log("Rewarded ad full screen content opened."); });
    ad->on_full_screen_closed = on_main([this] {
        log("Rewarded ad full screen content closed.");
        // Releases the ad that was just closed, then requests its successor.
        LoadRewardedAd();
    });
    ad->on_full_screen_failed = on_main<AdError>([this](const AdError& error) {
        LoadRewardedAd();
        log_error("Rewarded ad failed to open full screen content with error : " + error.text());
    });
}

void ad_manager::ShowRewardedAd() {
    AdSdk* sdk = engine().ads();
    if (!sdk || !_rewardedAd || !sdk->can_show(*_rewardedAd)) return;
    // The SDK's reward is only logged: its type and amount do not affect the run, since the grant
    // comes from the recorded impression.
    sdk->show(_rewardedAd, on_main<Reward>([this](const Reward& reward) {
                  log(fill_args("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type,
                                float_text(float(reward.amount))));
              }));
}

// ---------------------------------------------------------------- the banner

void ad_manager::CreateBannerView() {
    log("Creating banner view");
    AdSdk* sdk = engine().ads();
    if (_bannerView) {  // a second call replaces the banner; the first must not stay up
        _bannerView->clear_handlers();
        if (sdk) sdk->destroy_banner(_bannerView);
        _bannerView.reset();
    }
    // Without an SDK _bannerView stays empty, which LoadAd checks again after calling this.
    if (sdk) _bannerView = sdk->create_banner(_adUnitId, AdSize::banner(), AdPosition::top);
}

void ad_manager::LoadAd() {
    if (!_bannerView) CreateBannerView();
    AdRequest request = new_request();
    log("Loading banner ad.");
    AdSdk* sdk = engine().ads();
    if (sdk && _bannerView) sdk->load_banner(_bannerView, request);
}

void ad_manager::DestroyBannerView() {
    if (!_bannerView) return;
    log("Destroying banner view.");
    _bannerView->clear_handlers();
    if (AdSdk* sdk = engine().ads()) sdk->destroy_banner(_bannerView);
    _bannerView.reset();
}

void ad_manager::ListenToAdEvents() {
    // Handlers belong to the current view, so a banner created later needs this call again.
    if (!_bannerView) return;
    BannerView& banner = *_bannerView;
    // A shared pointer captured in the banner's own handler would make the banner keep itself
    // alive.
    std::weak_ptr<BannerView> view = _bannerView;
    banner.on_loaded = on_main([this, view] {
        // The banner may be gone by the time this runs; the line is then logged with an empty
        // response.
        auto b = view.lock();
        log("Banner view loaded an ad with response : " + (b ? text_of(b->response_info()) : ""));
    });
    banner.on_load_failed = on_main<AdError>([this](const AdError& error) {
        log_error("Banner view failed to load an ad with error : " + error.text());
    });
    banner.on_paid =
        on_main<std::int64_t, std::string>([this](std::int64_t value, const std::string& currency) {
            log(fill_args("Banner view paid {0} {1}.", int_text(value), currency));
        });
    banner.on_impression_recorded = on_main([this] { log("Banner view recorded an impression."); });
    banner.on_clicked = on_main([this] { log("Banner view was clicked."); });
    banner.on_full_screen_opened = on_main([this] { log("Banner view full screen content opened."); });
    banner.on_full_screen_closed = on_main([this] { log("Banner view full screen content closed."); });
}

}  // namespace dawn::game
