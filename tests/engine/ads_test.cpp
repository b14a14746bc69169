/*
 * Steps an engine frame by frame to check how the house ad SDK loads, shows, fails, places banners
 * and goes away. The fixture builds an engine with two scenes, and a test installs the SDK in the
 * engine's services before it asks for anything. Callbacks are wrapped to run on the main thread,
 * where they append texts to a shared event list. The tests step frames until that list or the
 * scene shows what they wait for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.hpp"
#include "engine/house_ads.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn {
namespace {

using namespace std::chrono_literals;

const std::string kUnit = "ca-house-0000000000/1234567890";

// Every case runs twice: events from the SDK's own thread, and from the frames' slices on the
// main thread (the build without threads).
HouseAdSettings settings_for(bool worker_thread) {
    HouseAdSettings s;
    s.worker_thread = worker_thread;
    s.delay = 1ms;
    s.load_delay = 5ms;
    s.show_duration = 30ms;
    return s;
}

// The parameter chooses where the SDK's events come from: true for its own thread, false for
// slices of the frames. The destructor's body runs before the members go, so the SDK is dropped
// while the engine, events and main_id still exist.
class AdsTest : public ::testing::TestWithParam<bool> {
  protected:
    AdsTest() {
        engine.register_scene(0, "first", [](Engine& e) { e.create("first_scene_thing"); });
        engine.register_scene(1, "second", [](Engine& e) { e.create("second_scene_thing"); });
        engine.load_scene_now(0);
    }
    // The engine takes its main-thread queue down before its services: the SDK goes first.
    ~AdsTest() override { engine.services().ads.reset(); }

    HouseAdSettings quick() const { return settings_for(GetParam()); }
    HouseAdSdk& make_sdk() { return make_sdk(quick()); }
    // The reference is taken before the pointer is moved: ownership passes to the services, but
    // the object stays where it is. It is valid until ads is reset or replaced, so a test that
    // wants a second SDK resets the first and calls this again.
    HouseAdSdk& make_sdk(HouseAdSettings settings) {
        auto sdk = std::make_unique<HouseAdSdk>(engine, std::move(settings));
        HouseAdSdk& ref = *sdk;
        engine.services().ads = std::move(sdk);
        return ref;
    }
    AdSdk& sdk() { return *engine.ads(); }

    // Frames until done() holds, for at most about two seconds of real time.
    bool run_until(const std::function<bool()>& done) {
        // done() is asked before each frame, so a condition that already holds runs no frame, and
        // once more for the result; it must bear repeated calls. Engine time runs ahead of real
        // time here: 2000 frames are some 33 seconds to the engine.
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine.frame(1.f / 60);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // Uses run_until with a deadline as its condition. Each pass sleeps at least 1 ms, so spans up
    // to two seconds are waited out in full.
    void run_for(std::chrono::milliseconds span) {
        auto end = std::chrono::steady_clock::now() + span;
        run_until([&] { return std::chrono::steady_clock::now() >= end; });
    }

    // Records an event, and whether it arrived on the main thread.
    std::function<void()> note(std::string event) {
        return on_main_thread(engine.main_thread(), [this, event] {
            events.push_back(event);
            // The comparison adds 0 or 1, so off_main stays 0 as long as each call counted here
            // came in on the main thread.
            off_main += std::this_thread::get_id() != main_id;
        });
    }
    bool saw(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    struct Loaded {
        std::shared_ptr<RewardedAd> ad;
        std::optional<AdError> error;
        bool on_main = false;
    };
    // Turns the callback of a load into a plain return value. The callback writes into this
    // function's locals, which is why frames are stepped here until it has run. No frame runs
    // between the request and the first check, so a callback made from inside load_rewarded would
    // be caught.
    Loaded load_result() {
        Loaded out;
        bool done = false;
        auto callback = [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            out = {std::move(ad), std::move(error), std::this_thread::get_id() == main_id};
            done = true;
        };
        sdk().load_rewarded(kUnit, AdRequest{}, on_main_thread(engine.main_thread(), callback));
        EXPECT_FALSE(done) << "a load reports later, from the SDK's thread";
        EXPECT_TRUE(run_until([&] { return done; }));
        return out;
    }
    std::shared_ptr<RewardedAd> load() { return load_result().ad; }
    // Called before show(), so that no event is missed. The texts are what the tests compare with:
    // 1500 in EUR becomes "paid 1500 EUR".
    void attach_all(RewardedAd& ad) {
        ad.on_full_screen_opened = note("opened");
        ad.on_impression_recorded = note("impression");
        ad.on_clicked = note("clicked");
        ad.on_full_screen_closed = note("closed");
        ad.on_paid = on_main_thread(engine.main_thread(), [this](std::int64_t v, std::string c) {
            events.push_back("paid " + std::to_string(v) + " " + c);
        });
        ad.on_full_screen_failed = on_main_thread(
            engine.main_thread(), [this](AdError e) { events.push_back("failed: " + e.text()); });
    }
    // Records the reward's type and leaves out its amount: {"skill points", 2} becomes "reward
    // skill points".
    RewardCallback reward_note() {
        return on_main_thread(engine.main_thread(), [this](Reward r) {
            events.push_back("reward " + r.type);
            off_main += std::this_thread::get_id() != main_id;
        });
    }
    bool overlay_up() const { return engine.find_object(HouseAdSdk::kOverlayName) != nullptr; }

    Engine engine;
    std::thread::id main_id = std::this_thread::get_id();
    std::vector<std::string> events;
    int off_main = 0;
};

TEST_P(AdsTest, InitialiseThenLoadGivesAnAdWithResponseInfo) {
    make_sdk();
    sdk().initialise(note("ready"));
    ASSERT_TRUE(run_until([&] { return saw("ready"); }));

    auto [ad, error, on_main] = load_result();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);
    EXPECT_TRUE(on_main);
    EXPECT_TRUE(sdk().can_show(*ad));
    std::string info = text_of(ad->response_info());
    EXPECT_NE(info.find("HouseAdSdk"), std::string::npos) << info;
    EXPECT_NE(info.find(kUnit), std::string::npos) << info;
}

TEST_P(AdsTest, FailedLoadsReportTheConfiguredError) {
    HouseAdSettings s = quick();
    s.fail_loads = true;
    s.load_error = "nothing to serve today";
    make_sdk(s);

    auto [ad, error, on_main] = load_result();
    EXPECT_FALSE(ad);
    EXPECT_TRUE(on_main);
    ASSERT_TRUE(error);
    EXPECT_NE(text_of(error).find("nothing to serve today"), std::string::npos);
    EXPECT_EQ(text_of(std::optional<AdError>()), "");

    // fail_loads covers banners as well. Here the bare message is recorded and must equal
    // load_error exactly, while text_of(error) above only has to contain it.
    auto banner = sdk().create_banner(kUnit, AdSize::banner(), AdPosition::top);
    banner->on_loaded = note("banner loaded");
    banner->on_load_failed =
        on_main_thread(engine.main_thread(), [this](AdError e) { events.push_back(e.message); });
    sdk().load_banner(banner, AdRequest{});
    ASSERT_TRUE(run_until([&] { return saw("nothing to serve today"); }));
    EXPECT_FALSE(saw("banner loaded"));
    EXPECT_FALSE(engine.find_object(HouseAdSdk::kBannerName));
}

// A unit id the game could not read from its settings serves nothing, as a real network does.
TEST_P(AdsTest, LoadsForAnEmptyUnitIdFail) {
    make_sdk();
    std::optional<AdError> error;
    bool done = false;
    sdk().load_rewarded(
        "", AdRequest{},
        on_main_thread(engine.main_thread(), [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
            EXPECT_FALSE(ad);
            error = e;
            done = true;
        }));
    auto banner = sdk().create_banner("", AdSize::banner(), AdPosition::top);
    banner->on_load_failed =
        on_main_thread(engine.main_thread(), [this](AdError e) { events.push_back(e.message); });
    sdk().load_banner(banner, AdRequest{});
    // Waits for both answers, the rewarded one through done and the banner's through events,
    // without assuming which comes first.
    ASSERT_TRUE(run_until([&] { return done && !events.empty(); }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, HouseAdSdk::kNoUnit);
    EXPECT_EQ(events, std::vector<std::string>{HouseAdSdk::kNoUnitError});
    EXPECT_FALSE(engine.find_object(HouseAdSdk::kBannerName));
}

TEST_P(AdsTest, ShowReportsItsEventsInOrderOnTheMainThreadAndClosesByItself) {
    HouseAdSettings s = quick();
    s.paid_value = 1500;
    s.currency_code = "EUR";
    s.reward = {"skill points", 2};
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);

    sdk().show(ad, reward_note());
    EXPECT_FALSE(sdk().can_show(*ad)) << "a shown ad cannot be shown again";
    ASSERT_TRUE(run_until([&] { return saw("opened"); }));
    EXPECT_TRUE(overlay_up());
    ASSERT_TRUE(run_until([&] { return saw("closed"); }));

    std::vector<std::string> expected{"opened", "impression", "paid 1500 EUR", "reward skill points",
                                      "closed"};
    // Comparing the whole list checks the order and also that no event came twice.
    EXPECT_EQ(events, expected);
    EXPECT_EQ(off_main, 0);
    EXPECT_FALSE(overlay_up());
    EXPECT_FALSE(sdk().can_show(*ad));

    // Showing it again fails instead of playing.
    events.clear();
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return !events.empty(); }));
    // rfind with start 0 can match only at the very beginning, so this is a prefix test: 0 on a
    // match, npos otherwise.
    EXPECT_EQ(events[0].rfind("failed: ", 0), 0u) << events[0];
    EXPECT_FALSE(overlay_up());
}

TEST_P(AdsTest, CloseButtonEndsTheShowAndTapsOnTheAdAreClicks) {
    HouseAdSettings s = quick();
    s.show_duration = 60s;  // only the button can close it within the wait
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);
    sdk().show(ad, reward_note());
    // The settings name no reward here, so the default type "house reward" follows the "reward "
    // prefix. The reward is the last event before the close, so whatever comes later is due to the
    // taps.
    ASSERT_TRUE(run_until([&] { return saw("reward house reward"); }));

    // The shade over the game takes the tap, not the game's buttons below.
    Button* under = engine.ui().button_at({200, 900});
    ASSERT_TRUE(under);
    EXPECT_EQ(under->object().name(), "house_ad_background");
    EXPECT_TRUE(under->tap());
    ASSERT_TRUE(run_until([&] { return saw("clicked"); }));
    EXPECT_TRUE(overlay_up());

    ASSERT_TRUE(engine.ui().click(HouseAdSdk::kCloseName));
    ASSERT_TRUE(run_until([&] { return saw("closed"); }));
    EXPECT_FALSE(overlay_up());
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
}

TEST_P(AdsTest, ClosingByHandBeforeTheTimeRunsOutClosesOnce) {
    HouseAdSettings s = quick();
    s.show_duration = 40ms;
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return saw("opened"); }));
    engine.ui().click(HouseAdSdk::kCloseName);  // on a slow machine the time may win: still once
    // 60 ms is past the 40 ms show time, so if the timer closed the ad a second time, another
    // "closed" would be in the list by now.
    run_for(60ms);
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
}

TEST_P(AdsTest, FailedShowsReportTheErrorAndShowNothing) {
    HouseAdSettings s = quick();
    s.fail_shows = true;
    s.show_error = "the projector broke";
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return !events.empty(); }));
    run_for(10ms);  // nothing else follows

    // The single entry rules out a reward, a paid value or a close beside the error, and it makes
    // events[0] valid to read.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("the projector broke"), std::string::npos) << events[0];
    EXPECT_FALSE(overlay_up());
    EXPECT_FALSE(sdk().can_show(*ad));
}

TEST_P(AdsTest, AShowOutlastsASceneSwitchAndStillCloses) {
    HouseAdSettings s = quick();
    s.show_duration = 80ms;
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return saw("impression"); }));

    // The switch is complete after the one frame that follows. The overlay was put up during scene
    // 0 and must still be found in scene 1.
    engine.load_scene(1);  // what the game does on the impression
    engine.frame(1.f / 60);
    EXPECT_TRUE(engine.find_object("second_scene_thing"));
    EXPECT_TRUE(overlay_up());
    ASSERT_TRUE(run_until([&] { return saw("closed"); }));
    EXPECT_FALSE(overlay_up());
}

TEST_P(AdsTest, BannerShowsAStripAtTheTopUntilDestroyed) {
    make_sdk();
    auto banner = sdk().create_banner(kUnit, AdSize::banner(), AdPosition::top);
    banner->on_loaded = note("loaded");
    banner->on_impression_recorded = note("impression");
    sdk().load_banner(banner, AdRequest{});
    ASSERT_TRUE(run_until([&] { return saw("impression"); }));
    EXPECT_EQ(events[0], "loaded");
    EXPECT_EQ(off_main, 0);
    EXPECT_NE(text_of(banner->response_info()).find("HouseAdSdk"), std::string::npos);

    GameObject* strip = engine.find_object("house_banner_strip");
    ASSERT_TRUE(strip);
    // x and y are the top left corner: 320 x 2.5 is 800 wide, half of that is 400, and 960 - 400
    // puts the left edge at 560.
    Rect r = strip->get<Image>()->rect();
    // 320 x 50 banner units at 2.5 logical pixels each, centred at the top edge.
    EXPECT_FLOAT_EQ(r.x, 960 - 400);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.w, 800);
    EXPECT_FLOAT_EQ(r.h, 125);

    sdk().destroy_banner(banner);
    ASSERT_TRUE(run_until([&] { return !engine.find_object(HouseAdSdk::kBannerName); }));
}

TEST_P(AdsTest, DestroyingTheSdkDropsPendingLoadsAndRemovesItsOverlay) {
    HouseAdSettings s = quick();
    s.load_delay = 20ms;
    make_sdk(s);
    bool loaded = false;
    sdk().load_rewarded(kUnit, AdRequest{},
                        on_main_thread(engine.main_thread(), [&](std::shared_ptr<RewardedAd>,
                                                                 std::optional<AdError>) { loaded = true; }));
    // Reset before any frame runs and before the 20 ms load delay is over. The 40 ms that follow
    // are long enough for the load to have reported, had it survived.
    engine.services().ads.reset();
    run_for(40ms);
    EXPECT_FALSE(loaded);

    // Gone mid-show: the overlay goes with it and its close button is never left behind.
    s.show_duration = 60s;
    make_sdk(s);
    auto ad = load();
    ASSERT_TRUE(ad);
    attach_all(*ad);
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return overlay_up(); }));
    engine.services().ads.reset();
    run_for(10ms);
    EXPECT_FALSE(overlay_up());
    // Destroying the SDK is not reported as a close: the closed handler stays silent.
    EXPECT_FALSE(saw("closed"));

    // Gone between the show and the frame that would put it up.
    make_sdk(s);
    ad = load();
    ASSERT_TRUE(ad);
    sdk().show(ad, reward_note());
    engine.services().ads.reset();
    run_for(10ms);
    EXPECT_FALSE(overlay_up());
}

// Headless runs outpace real time: on the manual clock only advance() lets the delays pass,
// and the countdown counts the same time.
TEST_P(AdsTest, OnTheManualClockOnlyAdvancedTimeCounts) {
    HouseAdSettings s = quick();
    s.manual_clock = true;
    s.load_delay = 500ms;
    s.show_duration = 5s;
    HouseAdSdk& house = make_sdk(s);
    std::shared_ptr<RewardedAd> ad;
    sdk().load_rewarded(kUnit, AdRequest{},
                        on_main_thread(engine.main_thread(), [&](std::shared_ptr<RewardedAd> a,
                                                                 std::optional<AdError>) { ad = a; }));
    run_for(600ms);
    EXPECT_FALSE(ad) << "real time does not move the manual clock";
    // Probes the boundary: 499 ms is one short of the delay, and the further 1 ms makes it exactly
    // 500, which is enough.
    house.advance(499ms);
    run_for(50ms);
    EXPECT_FALSE(ad);
    house.advance(1ms);
    ASSERT_TRUE(run_until([&] { return bool(ad); }));

    attach_all(*ad);
    sdk().show(ad, reward_note());
    ASSERT_TRUE(run_until([&] { return overlay_up(); }));
    // Looks the label up anew each time and dereferences it at once, so it may be called only
    // while the overlay is up.
    auto countdown = [&] { return engine.find_object("house_ad_countdown")->get<Label>()->text(); };
    EXPECT_EQ(countdown(), "Closes in 5 s");
    // 5 s less 3.5 s leaves 1.5 s, which the label shows as 2 rather than cutting it down to 1.
    house.advance(3500ms);
    ASSERT_TRUE(run_until([&] { return saw("impression"); }));
    EXPECT_EQ(countdown(), "Closes in 2 s");
    EXPECT_FALSE(saw("closed"));
    house.advance(1500ms);
    // As the headless driver does: each frame lets its time pass.
    ASSERT_TRUE(run_until([&] {
        // This condition has a side effect: each time run_until asks, another 16 ms pass, so the
        // clock keeps moving until the close is reported.
        house.advance(16ms);
        return saw("closed");
    })) << ::testing::PrintToString(events);
    EXPECT_FALSE(overlay_up());
}

// The house ad shows the creative it was handed, in the request's language by the tag's first
// part, and the fallback's words for a language it has none for.
TEST_P(AdsTest, HouseAdsShowTheirCreativeInTheLanguageOfTheirRequest) {
    HouseAdCreative creative;
    creative.title = "Probe Quest";
    creative.mark = "P";
    creative.accent = {16, 32, 48, 255};
    creative.copies["zh"].close = "關";
    creative.copies["zh"].banner = "中文橫幅";
    creative.copies["ja"].close = "閉";
    creative.copies["ja"].banner = "日本語の帯";
    // The en copy sets only its banner text, so the "Close" expected below is the word used when
    // the test gives none.
    creative.copies["en"].banner = "English strip";
    struct Case {
        std::string language, close, banner;
    };
    // zh-Hant is cut at the hyphen to zh, ZH matches despite its capitals, and fr and the empty
    // language have no copy and so get the English words.
    for (const Case& c : {Case{"zh-Hant", "× 關", "中文橫幅"}, Case{"ZH", "× 關", "中文橫幅"},
                          Case{"en", "× Close", "English strip"}, Case{"ja", "× 閉", "日本語の帯"},
                          Case{"fr", "× Close", "English strip"}, Case{"", "× Close", "English strip"}}) {
        SCOPED_TRACE(c.language);
        HouseAdSettings settings = quick();
        settings.creative = creative;
        make_sdk(settings);
        AdRequest request{c.language};
        auto banner = sdk().create_banner(kUnit, AdSize::banner(), AdPosition::top);
        sdk().load_banner(banner, request);
        std::shared_ptr<RewardedAd> ad;
        sdk().load_rewarded(kUnit, request,
                            on_main_thread(engine.main_thread(), [&](std::shared_ptr<RewardedAd> a,
                                                                     std::optional<AdError>) { ad = a; }));
        ASSERT_TRUE(run_until([&] { return ad && engine.find_object(HouseAdSdk::kBannerName); }));
        sdk().show(ad, nullptr);
        ASSERT_TRUE(run_until([&] { return overlay_up(); }));
        auto text = [&](const char* name) { return engine.find_object(name)->get<Label>()->text(); };
        EXPECT_EQ(text("house_ad_close_label"), c.close);
        EXPECT_EQ(text("house_ad_title"), "Probe Quest");
        EXPECT_EQ(text("house_banner_sun_label"), "P");
        // The accent 16, 32, 48 is written in hex as 10, 20, 30, and the alpha of 255 is left out.
        EXPECT_EQ(text("house_banner_label"), "<color=#102030>Probe Quest</color>\n" + c.banner);
        EXPECT_EQ(engine.find_object("house_ad_frame")->get<Image>()->color, creative.accent);
        // Takes down the overlay and the strip before the next language. A strip left standing
        // would satisfy the wait above at once, and its old text would be checked.
        engine.services().ads.reset();
        engine.frame(1.f / 60);
    }
}

// Bool() yields false and true; the lambda turns them into the name endings slices and thread,
// which have to differ from each other.
INSTANTIATE_TEST_SUITE_P(ThreadOrSlices, AdsTest, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "thread" : "slices"; });

}  // namespace
}  // namespace dawn
