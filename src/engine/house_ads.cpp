#include "engine/house_ads.hpp"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn {

using Clock = std::chrono::steady_clock;

// Runs jobs at their due time on one thread, in due order (FIFO among equals), as a real
// SDK's own thread would. Jobs still waiting when it stops are dropped.
class HouseAdSdk::Worker {
public:
    Worker() : thread_([this] { run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void after(std::chrono::milliseconds delay, std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.emplace(Clock::now() + delay, std::move(job));
        }
        wake_.notify_all();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (jobs_.empty()) {
                wake_.wait(lock);
                continue;
            }
            auto first = jobs_.begin();
            if (first->first > Clock::now()) {
                wake_.wait_until(lock, first->first);
                continue;
            }
            std::function<void()> job = std::move(first->second);
            jobs_.erase(first);
            lock.unlock();
            job();
            job = nullptr;  // what it holds goes outside the lock too
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest exists
};

namespace {

enum class AdState { loading, loaded, shown, destroyed };

class HouseRewardedAd : public RewardedAd {
public:
    using RewardedAd::RewardedAd;
    std::atomic<AdState> state{AdState::loading};
};

constexpr Vec2 kScreen{1920, 1080};
constexpr int kOverlayOrder = 1000;  // above every canvas of the game
constexpr int kBannerOrder = 900;

// The message line of the overlay, with the seconds left until the ad closes itself.
class HouseAdCountdown : public Behaviour {
public:
    Clock::time_point deadline;
    std::string message;

    void update() override { refresh(); }
    void refresh() {
        auto left = std::chrono::duration<double>(deadline - Clock::now()).count();
        int seconds = std::max(0, int(std::ceil(left)));
        if (seconds == shown_) return;
        shown_ = seconds;
        if (auto* label = object().get<Label>())
            label->set_text(message + "\nCloses in " + std::to_string(seconds) + " s");
    }

private:
    int shown_ = -1;
};

GameObject& add_label(Engine& e, GameObject& parent, const char* name, Vec2 at, Vec2 size,
                      int font_size, std::string text) {
    GameObject& o = e.create(name, &parent);
    o.set_local_position(at);
    Label& l = o.add<Label>();
    l.size = size;
    l.font_size = font_size;
    l.set_text(std::move(text));
    return o;
}

GameObject& build_overlay(Engine& e, Clock::time_point deadline, std::function<void()> on_close,
                          std::function<void()> on_click) {
    GameObject& root = e.create(HouseAdSdk::kOverlayName);
    root.add<Canvas>().order = kOverlayOrder;

    GameObject& back = e.create("house_ad_background", &root);
    back.set_local_position({kScreen.x / 2, kScreen.y / 2});
    Image& shade = back.add<Image>();
    shade.size = kScreen;
    shade.color = {8, 10, 18, 240};
    // A tap anywhere on the ad is a click on it, and never reaches the game below.
    Button& body = back.add<Button>();
    body.size = kScreen;
    body.color = colors::clear;
    body.listeners.push_back(std::move(on_click));

    add_label(e, root, "house_ad_title", {960, 400}, {1600, 160}, 96,
              "<color=#FFC857>dawnrpg</color> — house ad");
    GameObject& message = add_label(e, root, "house_ad_message", {960, 600}, {1400, 200}, 44, "");
    auto& countdown = message.add<HouseAdCountdown>();
    countdown.deadline = deadline;
    countdown.message = "Enjoying the dawn? Tell a friend about dawnrpg!";
    countdown.refresh();

    GameObject& close = e.create(HouseAdSdk::kCloseName, &root);
    close.set_local_position({1800, 80});
    Button& button = close.add<Button>();
    button.size = {180, 80};
    button.listeners.push_back(std::move(on_close));
    add_label(e, close, "house_ad_close_label", {}, {180, 80}, 36, "Close");

    e.keep_across_loads(root);  // it plays to its end over a scene switch, as a real ad does
    return root;
}

GameObject& build_banner(Engine& e, const BannerView& view) {
    Vec2 size{float(view.size().width), float(view.size().height)};
    float y = view.position() == AdPosition::top ? size.y / 2 : kScreen.y - size.y / 2;
    GameObject& root = e.create(HouseAdSdk::kBannerName);
    root.add<Canvas>().order = kBannerOrder;
    GameObject& strip = e.create("house_banner_strip", &root);
    strip.set_local_position({kScreen.x / 2, y});
    Image& image = strip.add<Image>();
    image.size = size;
    image.color = {255, 200, 87, 255};
    add_label(e, strip, "house_banner_label", {}, size, 28, "<color=#12162A>house banner</color>");
    return root;
}

}  // namespace

struct HouseAdSdk::Show {
    std::shared_ptr<HouseRewardedAd> ad;
    RewardCallback on_reward;
    ObjRef<GameObject> overlay;  // main thread
    bool finished = false;       // main thread
};

class HouseAdSdk::Banner : public BannerView {
public:
    using BannerView::BannerView;
    std::atomic<bool> destroyed{false};
    ObjRef<GameObject> strip;  // main thread
};

HouseAdSdk::HouseAdSdk(HouseAdSettings settings)
    : settings_(std::move(settings)), worker_(std::make_unique<Worker>()) {}

HouseAdSdk::HouseAdSdk(Engine& engine, HouseAdSettings settings) : HouseAdSdk(std::move(settings)) {
    engine_ = &engine;
}

HouseAdSdk::~HouseAdSdk() {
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

std::function<void()> HouseAdSdk::guarded(std::function<void()> task) {
    return [alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
        if (alive.lock()) task();
    };
}

void HouseAdSdk::remember(GameObject& view) {
    std::erase_if(views_, [](const ObjRef<GameObject>& v) { return !v; });
    views_.emplace_back(&view);
}

void HouseAdSdk::initialise(std::function<void()> on_ready) {
    if (!on_ready) return;
    worker_->after(settings_.delay, std::move(on_ready));
}

void HouseAdSdk::load_rewarded(const std::string& unit_id, const AdRequest&,
                               RewardedLoadCallback on_loaded) {
    if (!on_loaded) return;  // nobody would ever hold the ad
    auto ad = std::make_shared<HouseRewardedAd>(unit_id);
    worker_->after(settings_.load_delay, [this, ad, on_loaded = std::move(on_loaded)] {
        if (settings_.fail_loads) {
            on_loaded(nullptr, AdError{kLoadFailed, settings_.load_error});
            return;
        }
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
    auto fail = [this, house](AdError error) {
        worker_->after(settings_.delay, [house, error] { house->on_full_screen_failed(error); });
    };
    AdState expected = AdState::loaded;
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
    auto close = guarded([this, show] { finish(show); });
    auto click = guarded(
        [this, ad = show->ad] { worker_->after(settings_.delay, [ad] { ad->on_clicked(); }); });
    GameObject& overlay =
        build_overlay(engine, Clock::now() + settings_.show_duration, close, click);
    show->overlay.reset(&overlay);
    remember(overlay);

    worker_->after(settings_.delay, [this, show] {
        const auto& ad = show->ad;
        ad->on_full_screen_opened();
        ad->on_impression_recorded();
        ad->on_paid(settings_.paid_value, settings_.currency_code);
        if (show->on_reward) show->on_reward(settings_.reward);
    });
    worker_->after(settings_.show_duration, [this, close] { post_main(close); });
}

void HouseAdSdk::finish(const std::shared_ptr<Show>& show) {
    if (show->finished) return;
    show->finished = true;
    if (GameObject* o = show->overlay.get()) o->engine().destroy(*o);
    // Scheduled after the opening events, so it is always reported after them.
    worker_->after(settings_.delay, [ad = show->ad] { ad->on_full_screen_closed(); });
}

void HouseAdSdk::destroy(const std::shared_ptr<RewardedAd>& ad) {
    if (!ad) return;
    if (auto house = std::dynamic_pointer_cast<HouseRewardedAd>(ad))
        house->state = AdState::destroyed;
    ad->clear_handlers();
}

std::shared_ptr<BannerView> HouseAdSdk::create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) {
    return std::make_shared<Banner>(unit_id, size, position);
}

void HouseAdSdk::load_banner(const std::shared_ptr<BannerView>& banner, const AdRequest&) {
    auto house = std::dynamic_pointer_cast<Banner>(banner);
    if (!house || house->destroyed) return;
    worker_->after(settings_.load_delay, [this, house] {
        if (house->destroyed) return;
        if (settings_.fail_loads) {
            house->on_load_failed(AdError{kLoadFailed, settings_.load_error});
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
        GameObject& strip = build_banner(*engine_.load(), *banner);
        banner->strip.reset(&strip);
        remember(strip);
    }
    worker_->after(settings_.delay, [this, banner] {
        banner->on_loaded();
        banner->on_impression_recorded();
        banner->on_paid(settings_.paid_value, settings_.currency_code);
    });
}

void HouseAdSdk::destroy_banner(const std::shared_ptr<BannerView>& banner) {
    auto house = std::dynamic_pointer_cast<Banner>(banner);
    if (!house) return;
    house->destroyed = true;
    house->clear_handlers();
    post_main([house] {
        if (GameObject* o = house->strip.get()) o->engine().destroy(*o);
    });
}

}  // namespace dawn
