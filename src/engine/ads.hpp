// The advertising SDK as the game sees it: rewarded ads, banners and their events.
//
// Threads: the game calls the SDK from the main thread. An SDK may run any callback or event
// handler on any thread, even before the call that caused it returns. A handler that touches
// the engine or the game must therefore be handed to the main thread: wrap it with
// on_main_thread(engine.main_thread(), handler).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/main_thread.hpp"

namespace dawn {

struct AdError {
    int code = 0;
    std::string message;
    std::string text() const;
};

// Describes the ad that was served.
struct ResponseInfo {
    std::string network;  // who served it
    std::string unit_id;
    std::string response_id;
    std::string text() const;
};

// Log lines quote errors and responses that may be absent: an absent one is an empty text.
template <class T>
std::string text_of(const std::optional<T>& value) {
    return value ? value->text() : std::string();
}

// One per load.
struct AdRequest {
    // The language the served ad should speak, as a language tag ("zh-Hant", "en", "ja");
    // empty: the SDK's own choice.
    std::string language;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { top, bottom };

// One event handler slot. Set from the main thread, run by the SDK from any thread: the slot
// is locked while it is set or copied, never while the handler runs (it may set slots itself).
template <class... A>
class AdHandler {
  public:
    using Function = std::function<void(A...)>;
    AdHandler() = default;
    AdHandler(const AdHandler&) = delete;
    AdHandler& operator=(const AdHandler&) = delete;

    AdHandler& operator=(Function f) {
        std::lock_guard lock(mutex_);
        fn_ = std::move(f);
        return *this;
    }
    void operator()(A... args) const {
        Function f;
        {
            std::lock_guard lock(mutex_);
            f = fn_;
        }
        if (f) f(args...);
    }
    explicit operator bool() const {
        std::lock_guard lock(mutex_);
        return bool(fn_);
    }

  private:
    mutable std::mutex mutex_;
    Function fn_;
};

// What rewarded ads and banners share: the unit, the served response and the common events.
class AdHandle {
  public:
    explicit AdHandle(std::string unit_id) : unit_id_(std::move(unit_id)) {}
    virtual ~AdHandle() = default;
    AdHandle(const AdHandle&) = delete;
    AdHandle& operator=(const AdHandle&) = delete;

    const std::string& unit_id() const { return unit_id_; }
    // Absent until an ad has been served.
    std::optional<ResponseInfo> response_info() const;
    void set_response_info(std::optional<ResponseInfo> info);  // by the SDK
    // Drops every handler, and what they hold, so that no further event reaches the game.
    virtual void clear_handlers();

    AdHandler<std::int64_t, std::string> on_paid;  // value in micros, currency code
    AdHandler<> on_impression_recorded;
    AdHandler<> on_clicked;
    AdHandler<> on_full_screen_opened;
    AdHandler<> on_full_screen_closed;

  private:
    const std::string unit_id_;
    mutable std::mutex mutex_;
    std::optional<ResponseInfo> response_info_;
};

class RewardedAd : public AdHandle {
  public:
    using AdHandle::AdHandle;
    void clear_handlers() override;

    AdHandler<AdError> on_full_screen_failed;
};

class BannerView : public AdHandle {
  public:
    BannerView(std::string unit_id, AdSize size, AdPosition position)
        : AdHandle(std::move(unit_id)), size_(size), position_(position) {}
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    void clear_handlers() override;

    AdHandler<> on_loaded;
    AdHandler<AdError> on_load_failed;

  private:
    const AdSize size_;
    const AdPosition position_;
};

// Either argument may be absent.
using RewardedLoadCallback =
    std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
using RewardCallback = std::function<void(Reward reward)>;

class AdSdk {
  public:
    virtual ~AdSdk() = default;

    // on_ready runs once the SDK is ready.
    virtual void initialise(std::function<void()> on_ready) = 0;

    virtual void load_rewarded(const std::string& unit_id, const AdRequest& request,
                               RewardedLoadCallback on_loaded) = 0;
    // True while the ad can still be shown: loaded, not shown yet, not destroyed.
    virtual bool can_show(const RewardedAd& ad) const = 0;
    // Plays the ad full screen; its events report how that goes.
    virtual void show(const std::shared_ptr<RewardedAd>& ad, RewardCallback on_reward) = 0;
    virtual void destroy(const std::shared_ptr<RewardedAd>& ad) = 0;

    virtual std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) = 0;
    // Fetches an ad and shows it in the banner.
    virtual void load_banner(const std::shared_ptr<BannerView>& banner, const AdRequest& request) = 0;
    // The banner disappears and reports nothing more.
    virtual void destroy_banner(const std::shared_ptr<BannerView>& banner) = 0;
};

// Wraps a handler so that, called on any thread, it runs on the main thread at the start of
// the next frame with copies of its arguments. The queue must outlive every call.
template <class... A>
std::function<void(A...)> on_main_thread(MainThreadQueue& queue, std::function<void(A...)> f) {
    if (!f) return {};
    return [&queue, f = std::move(f)](A... args) {
        queue.post([f, ... held = std::decay_t<A>(args)]() mutable { f(held...); });
    };
}

// The same for a lambda: on_main_thread(queue, [this](AdError e) { ... }).
template <class F>
auto on_main_thread(MainThreadQueue& queue, F f) {
    return on_main_thread(queue, std::function(std::move(f)));
}

}  // namespace dawn
