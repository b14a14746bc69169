/*
 * Plays the part of an ad network with locally drawn ads: loads, shows and banners run through
 * timed jobs that report the events a caller expects. Jobs wait on the worker until the shared
 * clock reaches their time, and ad events are reported from there. Whatever touches engine objects
 * is sent to the main thread by post_main, so a show or a banner load passes from the caller to
 * the main thread and back to the worker. The settings decide the delays and the forced failures.
 */
#include "engine/house_ads.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/engine.hpp"
#include "engine/house_ad_views.hpp"
#include "engine/widgets.hpp"

namespace dawn {

namespace {

// A rewarded ad moves only forward through these. The caller first receives it once it is loaded,
// and nothing leads back from shown or destroyed, so an ad plays at most once.
enum class AdState { loading, loaded, shown, destroyed };

class HouseRewardedAd : public RewardedAd {
  public:
    HouseRewardedAd(std::string unit_id, std::string request_language)
        : RewardedAd(std::move(unit_id)), language(std::move(request_language)) {}
    std::atomic<AdState> state{AdState::loading};
    const std::string language;  // of its request
};

}  // namespace

// One showing of an ad, shared by the timed jobs and the overlay's close control, so that
// whichever ends it first is seen by the other.
struct HouseAdSdk::Show {
    std::shared_ptr<HouseRewardedAd> ad;
    RewardCallback on_reward;
    ObjRef<GameObject> overlay;  // main thread
    bool finished = false;       // main thread
};

class HouseAdSdk::Banner : public BannerView {
  public:
    using BannerView::BannerView;
    // Atomic because worker jobs read it while the banner may be destroyed from another thread.
    std::atomic<bool> destroyed{false};
    ObjRef<GameObject> strip;  // main thread
    std::string language;      // of the latest request; main thread
};

// The clock reads settings_ and the worker copies clock_, so the members must be declared in that
// order. The runner holds its own share of the clock.
HouseAdSdk::HouseAdSdk(HouseAdSettings settings)
    : settings_(std::move(settings)),
      clock_(std::make_shared<HouseAdClock>(settings_.manual_clock)),
      worker_(settings_.worker_thread
                  ? make_task_runner([clock = clock_] { return clock->now(); }, clock_->manual())
                  : make_sliced_runner([clock = clock_] { return clock->now(); })) {}

HouseAdSdk::HouseAdSdk(Engine& engine, HouseAdSettings settings) : HouseAdSdk(std::move(settings)) {
    engine_ = &engine;
}

HouseAdSdk::~HouseAdSdk() {
    // Jobs capture `this` bare, so the worker has to go before the members they use.
    worker_.reset();  // no event is reported after this
    // A live reference means a live object, and so a live engine.
    for (auto& view : views_)
        if (GameObject* o = view.get()) o->engine().destroy(*o);
}

ResponseInfo HouseAdSdk::response_for(const std::string& unit_id) {
    return {"HouseAdSdk house ad", unit_id, "house-" + std::to_string(++responses_)};
}

void HouseAdSdk::post_main(std::function<void()> task) {
    Engine* engine = engine_.load();
    if (!engine) return;
    engine->main_thread().post(guarded(std::move(task)));
}

// Wraps a task so that it does nothing once the SDK is gone. The check is made only as the task
// starts, so the SDK must be destroyed on the thread that runs these tasks, the main one.
std::function<void()> HouseAdSdk::guarded(std::function<void()> task) {
    return [alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
        if (alive.lock()) task();
    };
}

void HouseAdSdk::remember(GameObject& view) {
    // Drops the references to views already destroyed, so the list does not grow with each ad
    // shown.
    std::erase_if(views_, [](const ObjRef<GameObject>& v) { return !v; });
    views_.emplace_back(&view);
}

void HouseAdSdk::initialise(std::function<void()> on_ready) {
    if (!on_ready) return;
    after(settings_.delay, std::move(on_ready));
}

void HouseAdSdk::after(std::chrono::milliseconds delay, std::function<void()> job) {
    // Due times come from the clock the worker reads; under a manual clock a job waits for
    // advance.
    worker_->at(clock_->now() + delay, std::move(job));
}

void HouseAdSdk::advance(std::chrono::nanoseconds span) {
    if (!clock_->manual()) return;
    // The clock moves first, so that the worker settles against the new time.
    clock_->advance(span);
    worker_->settle();
}

void HouseAdSdk::load_rewarded(const std::string& unit_id, const AdRequest& request,
                               RewardedLoadCallback on_loaded) {
    if (!on_loaded) return;  // nobody would ever hold the ad
    auto ad = std::make_shared<HouseRewardedAd>(unit_id, request.language);
    after(settings_.load_delay, [this, ad, on_loaded = std::move(on_loaded)] {
        if (settings_.fail_loads) {
            on_loaded(nullptr, AdError{kLoadFailed, settings_.load_error});
            return;
        }
        if (ad->unit_id().empty()) {
            on_loaded(nullptr, AdError{kNoUnit, kNoUnitError});
            return;
        }
        // The ad is complete and marked loaded before the callback, which may therefore show it at
        // once.
        ad->set_response_info(response_for(ad->unit_id()));
        ad->state = AdState::loaded;
        on_loaded(ad, std::nullopt);
    });
}

bool HouseAdSdk::can_show(const RewardedAd& ad) const {
    auto* house = dynamic_cast<const HouseRewardedAd*>(&ad);
    return house && house->state == AdState::loaded;
}

void HouseAdSdk::show(const std::shared_ptr<RewardedAd>& ad, RewardCallback on_reward) {
    auto house = std::dynamic_pointer_cast<HouseRewardedAd>(ad);
    if (!house) return;
    // Failures are reported later from the worker, not from inside show.
    auto fail = [this, house](const AdError& error) {
        after(settings_.delay, [house, error] { house->on_full_screen_failed(error); });
    };
    AdState expected = AdState::loaded;
    // Compare and swap lets just one of two concurrent calls through. The ad is used up here, so a
    // failure in the branches below leaves it shown and another must be loaded.
    if (!house->state.compare_exchange_strong(expected, AdState::shown)) {
        fail({kNotReady, "The house ad is not ready to be shown."});
    } else if (!engine_.load()) {
        fail({kNotReady, "The house ad has no screen to be shown on."});
    } else if (settings_.fail_shows) {
        fail({kShowFailed, settings_.show_error});
    } else {
        auto s = std::make_shared<Show>(Show{house, std::move(on_reward), {}, false});
        post_main([this, s] { present(s); });
    }
}

void HouseAdSdk::present(const std::shared_ptr<Show>& show) {
    Engine& engine = *engine_.load();
    // Guarded because the overlay's buttons hold these callbacks, and they use `this`.
    auto close = guarded([this, show] { finish(show); });
    auto click = guarded([this, ad = show->ad] { after(settings_.delay, [ad] { ad->on_clicked(); }); });
    GameObject& overlay = build_house_overlay(engine, settings_.creative, show->ad->language, clock_,
                                              clock_->now() + settings_.show_duration, close, click);
    show->overlay.reset(&overlay);
    remember(overlay);

    after(settings_.delay, [this, show] {
        const auto& ad = show->ad;
        ad->on_full_screen_opened();
        ad->on_impression_recorded();
        ad->on_paid(settings_.paid_value, settings_.currency_code);
        if (show->on_reward) show->on_reward(settings_.reward);
    });
    // The same duration on the same clock as the countdown's deadline, so the ad closes as the
    // count reaches 0. The job runs on the worker and must hand the closing to the main thread.
    after(settings_.show_duration, [this, close] { post_main(close); });
}

void HouseAdSdk::finish(const std::shared_ptr<Show>& show) {
    // Both the close control and the timer end here: if a 10 s ad is closed after 4 s, the timer's
    // call at 10 s returns at once.
    if (show->finished) return;
    show->finished = true;
    if (GameObject* o = show->overlay.get()) o->engine().destroy(*o);
    // Scheduled after the opening events, so it is always reported after them.
    after(settings_.delay, [ad = show->ad] { ad->on_full_screen_closed(); });
}

void HouseAdSdk::destroy(const std::shared_ptr<RewardedAd>& ad) {
    if (!ad) return;
    if (auto house = std::dynamic_pointer_cast<HouseRewardedAd>(ad)) house->state = AdState::destroyed;
    ad->clear_handlers();
}

std::shared_ptr<BannerView> HouseAdSdk::create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) {
    return std::make_shared<Banner>(unit_id, size, position);
}

void HouseAdSdk::load_banner(const std::shared_ptr<BannerView>& banner, const AdRequest& request) {
    auto house = std::dynamic_pointer_cast<Banner>(banner);
    if (!house || house->destroyed) return;
    house->language = request.language;
    after(settings_.load_delay, [this, house] {
        // Checked again because the banner may have been destroyed during the load delay;
        // present_banner repeats the check for the wait on the main thread.
        if (house->destroyed) return;
        if (settings_.fail_loads) {
            house->on_load_failed(AdError{kLoadFailed, settings_.load_error});
        } else if (house->unit_id().empty()) {
            house->on_load_failed(AdError{kNoUnit, kNoUnitError});
        } else if (!engine_.load()) {
            house->on_load_failed(AdError{kNotReady, "The house banner has no screen."});
        } else {
            house->set_response_info(response_for(house->unit_id()));
            post_main([this, house] { present_banner(house); });
        }
    });
}

void HouseAdSdk::present_banner(const std::shared_ptr<Banner>& banner) {
    if (banner->destroyed) return;
    // A reload serves a new ad into the strip that is already up.
    if (!banner->strip) {
        // Also reached when an earlier strip is gone, since its reference is then empty.
        GameObject& strip = build_house_banner(*engine_.load(), settings_.creative, *banner, banner->language,
                                               settings_.banner_order);
        banner->strip.reset(&strip);
        remember(strip);
    }
    after(settings_.delay, [this, banner] {
        banner->on_loaded();
        banner->on_impression_recorded();
        banner->on_paid(settings_.paid_value, settings_.currency_code);
    });
}

void HouseAdSdk::destroy_banner(const std::shared_ptr<BannerView>& banner) {
    auto house = std::dynamic_pointer_cast<Banner>(banner);
    if (!house) return;
    // Set before the removal is posted: a presentation still queued then builds nothing, and one
    // that already ran has left its strip for the task below.
    house->destroyed = true;
    house->clear_handlers();
    post_main([house] {
        if (GameObject* o = house->strip.get()) o->engine().destroy(*o);
    });
}

}  // namespace dawn
