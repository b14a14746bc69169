// Our own stand-in for an advertising SDK: it serves "house ads" for the game itself, in the
// creative the game hands over in its settings.
//
// Like a real SDK it reports every callback and event from a worker thread of its own (where the
// build has threads), after a delay, so the game has to hand them to the main thread. A shown rewarded ad is
// a full-screen overlay in the engine (kept across scene loads until it closes); a loaded banner is a strip
// in the current scene. Its objects are created and removed on the main thread only, through
// the engine's main-thread queue.
//
// Destroy it on the main thread, and before the engine's main-thread queue goes: the worker is
// joined and pending events are dropped, and its objects are removed.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/ads.hpp"
#include "engine/house_ad_creative.hpp"
#include "engine/objref.hpp"
#include "engine/task_runner.hpp"

namespace dawn {

class Engine;
class GameObject;
class HouseAdClock;

struct HouseAdSettings {
    std::chrono::milliseconds delay{100};           // before each event is reported
    std::chrono::milliseconds load_delay{500};      // a load takes this long
    std::chrono::milliseconds show_duration{5000};  // a shown ad closes itself after this
    bool fail_loads = false;
    bool fail_shows = false;
    std::string load_error = "No house ad to serve.";
    std::string show_error = "The house ad could not be shown.";
    std::int64_t paid_value = 0;  // house ads earn nothing
    std::string currency_code = "USD";
    Reward reward{"house reward", 1};
    HouseAdCreative creative;  // what its ads show
    // The canvas order the banner is drawn at: over the app's screen and under its dialogs,
    // which the app knows. The full-screen ad always stands over everything.
    int banner_order = 900;
    // The delays count time given by advance() instead of real time: headless runs, whose
    // frames outpace real time, advance it by each frame's time.
    bool manual_clock = false;
    // The events come from a thread of the SDK's own where the build has threads, as a real
    // SDK's do; false, or a build without threads: from the frames' slices on the main thread.
    bool worker_thread = true;
};

class HouseAdSdk : public AdSdk {
  public:
    // Error codes of its AdErrors.
    static constexpr int kLoadFailed = 1;
    static constexpr int kShowFailed = 2;
    static constexpr int kNotReady = 3;  // shown twice, destroyed, or no engine to show in
    static constexpr int kNoUnit = 4;    // loaded for an empty ad unit id
    static constexpr const char* kNoUnitError = "No ad unit id to serve.";
    // Names of the objects it creates.
    static constexpr const char* kOverlayName = "house_ad";
    static constexpr const char* kCloseName = "house_ad_close";
    static constexpr const char* kBannerName = "house_banner";

    explicit HouseAdSdk(HouseAdSettings settings = {});
    explicit HouseAdSdk(Engine& engine, HouseAdSettings settings = {});
    ~HouseAdSdk() override;
    HouseAdSdk(const HouseAdSdk&) = delete;
    HouseAdSdk& operator=(const HouseAdSdk&) = delete;

    const HouseAdSettings& settings() const { return settings_; }
    // With a manual clock: lets `span` pass and returns once every event due by then has been
    // reported, so each reaches the main thread's next frame (main thread). Does nothing on
    // the real clock.
    void advance(std::chrono::nanoseconds span);

    void initialise(std::function<void()> on_ready) override;
    void load_rewarded(const std::string& unit_id, const AdRequest& request,
                       RewardedLoadCallback on_loaded) override;
    bool can_show(const RewardedAd& ad) const override;
    void show(const std::shared_ptr<RewardedAd>& ad, RewardCallback on_reward) override;
    void destroy(const std::shared_ptr<RewardedAd>& ad) override;
    std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    void load_banner(const std::shared_ptr<BannerView>& banner, const AdRequest& request) override;
    void destroy_banner(const std::shared_ptr<BannerView>& banner) override;

  private:
    struct Show;
    class Banner;

    // Runs job on the worker after delay of this SDK's clock.
    void after(std::chrono::milliseconds delay, std::function<void()> job);
    ResponseInfo response_for(const std::string& unit_id);
    // Runs a task on the main thread unless this SDK is gone by then.
    void post_main(std::function<void()> task);
    // Wraps a task for an object's reaction (a button tap): it does nothing once we are gone.
    std::function<void()> guarded(std::function<void()> task);
    // Main thread only.
    void present(const std::shared_ptr<Show>& show);
    void finish(const std::shared_ptr<Show>& show);
    void present_banner(const std::shared_ptr<Banner>& banner);
    void remember(GameObject& view);

    const HouseAdSettings settings_;
    const std::shared_ptr<HouseAdClock> clock_;
    std::atomic<Engine*> engine_{nullptr};
    std::atomic<int> responses_{0};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // tasks left behind test it
    std::vector<ObjRef<GameObject>> views_;                  // what is on screen; main thread
    std::unique_ptr<TaskRunner> worker_;                     // last: stops first
};

}  // namespace dawn
