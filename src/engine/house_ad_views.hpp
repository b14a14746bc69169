// What the house ads put on screen: the full-screen rewarded ad with its countdown and close
// control, and the banner strip, from the creative the game gave, in the language the ad's
// request asked for.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ads.hpp"
#include "engine/house_ad_creative.hpp"

namespace dawn {

class Engine;
class GameObject;

// The house ads' time: the real clock, or for headless runs, whose frames outpace real time,
// a clock that moves only when advanced.
class HouseAdClock {
  public:
    using Clock = std::chrono::steady_clock;
    explicit HouseAdClock(bool manual) : manual_(manual), now_(Clock::now()) {}
    bool manual() const { return manual_; }
    Clock::time_point now() const {
        if (!manual_) return Clock::now();
        std::lock_guard lock(mutex_);
        return now_;
    }
    void advance(Clock::duration span) {
        std::lock_guard lock(mutex_);
        now_ += span;
    }

  private:
    const bool manual_;
    mutable std::mutex mutex_;
    Clock::time_point now_;
};

// Logical pixels per banner unit: the 1920 x 1080 screen as a phone of about 400 dpi shows a
// 320 x 50 banner at 800 x 125.
inline constexpr float kHouseBannerScale = 2.5f;

// Main thread only. The overlay is kept across scene loads; `on_close` runs from its close
// control, `on_click` from a tap anywhere else on it.
GameObject& build_house_overlay(Engine& e, const HouseAdCreative& creative, const std::string& language,
                                std::shared_ptr<const HouseAdClock> clock,
                                HouseAdClock::Clock::time_point deadline, std::function<void()> on_close,
                                std::function<void()> on_click);
GameObject& build_house_banner(Engine& e, const HouseAdCreative& creative, const BannerView& view,
                               const std::string& language, int order);

}  // namespace dawn
