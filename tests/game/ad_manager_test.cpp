/*
 * Drives the advertising front through start-up, loading, showing, rewards and closing, against an
 * SDK that answers when the test says so. ScriptedSdk stores the callbacks it is given; a test
 * runs one and then a frame, because the front hands SDK events to the main thread, which takes
 * them up in its next frame. AdManagerTest uses a small scene with the save record and the front,
 * while AdRewardTest plays the real battle scene and follows the reward into the save file. The
 * scripted SDK must be in the engine's services before the first frame, when the front starts.
 * Many checks compare whole log lines, so their wording and order are part of the contract.
 */
#include "game/ads/ad_manager.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/ads.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "game/ads/ad_operations.hpp"
#include "game/battle/game_manager.hpp"
#include "game/game.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"

namespace dawn::test {
namespace {

using game::ad_manager;

// An SDK whose every answer the test gives by hand: it keeps the callbacks it was handed and
// the test runs them, on its own thread or on another.
class ScriptedSdk : public AdSdk {
  public:
    // A load that has been asked for and not yet answered: the test ends it by calling done, with
    // an ad, an error, both or neither.
    struct Load {
        std::string unit;
        AdRequest request;
        RewardedLoadCallback done;
    };
    // Empty until the front calls initialise, so testing it also tells whether the front has
    // started.
    std::function<void()> ready;
    std::vector<Load> loads;
    // Kept in call order. The shared pointers also keep the ads alive after the front has let go
    // of them, so tests can still look at their handlers.
    std::vector<std::shared_ptr<RewardedAd>> shown, destroyed;
    // Belongs to the latest show; a further show replaces it.
    RewardCallback reward;
    std::vector<std::shared_ptr<BannerView>> banners, destroyed_banners;
    std::vector<AdRequest> banner_loads;

    void initialise(std::function<void()> on_ready) override { ready = std::move(on_ready); }
    void load_rewarded(const std::string& unit, const AdRequest& request,
                       RewardedLoadCallback on_loaded) override {
        loads.push_back({unit, request, std::move(on_loaded)});
    }
    // An ad can be shown until it has been shown or destroyed once, after which it stays spent.
    bool can_show(const RewardedAd& ad) const override { return !spent_.count(&ad); }
    void show(const std::shared_ptr<RewardedAd>& ad, RewardCallback on_reward) override {
        shown.push_back(ad);
        spent_.insert(ad.get());
        reward = std::move(on_reward);
    }
    void destroy(const std::shared_ptr<RewardedAd>& ad) override {
        destroyed.push_back(ad);
        spent_.insert(ad.get());
    }
    std::shared_ptr<BannerView> create_banner(const std::string& unit, AdSize size,
                                              AdPosition position) override {
        banners.push_back(std::make_shared<BannerView>(unit, size, position));
        return banners.back();
    }
    // Only the request is recorded. A banner's events happen when a test calls the banner's
    // handlers itself.
    void load_banner(const std::shared_ptr<BannerView>&, const AdRequest& request) override {
        banner_loads.push_back(request);
    }
    void destroy_banner(const std::shared_ptr<BannerView>& banner) override {
        destroyed_banners.push_back(banner);
    }

  private:
    // Compared by address. shown and destroyed hold each ad entered here, so its address cannot be
    // taken by a later ad that would then look spent.
    std::set<const RewardedAd*> spent_;
};

// A rewarded ad as an SDK serves it.
std::shared_ptr<RewardedAd> served(const std::string& id) {
    auto ad = std::make_shared<RewardedAd>("ca-house-dawnrpg/1000000002");
    ad->set_response_info(ResponseInfo{"Scripted", "ca-house-dawnrpg/1000000002", id});
    return ad;
}

const std::string kLoading = "Loading the rewarded ad.";
// Ends where the error text follows; with no error to report, this is the whole line.
const std::string kLoadFailed = "Rewarded ad failed to load an ad with error : ";

class AdManagerTest : public ::testing::Test {
  protected:
    // The scene holds the save record and the advertising front; `extra` adds to it.
    void launch(std::function<void(Engine&)> extra = {}) {
        // extra is captured by value, so the builder does not depend on launch's own argument.
        world.launch([extra](Engine& e) {
            game::build_ad_manager(e);
            if (extra) extra(e);
        });
        // A scene without the front, for tests that need to leave the first one.
        e().register_scene(1, "elsewhere", [](Engine& en) { en.create("elsewhere"); });
        auto owned = std::make_unique<ScriptedSdk>();
        // Taken before the move. The engine owns the SDK, so this pointer is good for as long as
        // that engine lives; another launch sets it anew.
        sdk = owned.get();
        e().services().ads = std::move(owned);  // before the first frame, when the front starts
    }
    // Launches, runs the start-up and lets the SDK report ready: the banner and the rewarded ad
    // are loading.
    void ready(std::function<void(Engine&)> extra = {}) {
        launch(std::move(extra));
        // The first frame starts the front, which calls initialise. Calling sdk->ready() then
        // merely queues the work, and the second frame carries it out. A failed ASSERT leaves this
        // helper, not the test that called it.
        frame();
        ASSERT_TRUE(sdk->ready);
        sdk->ready();
        frame();
        ASSERT_EQ(sdk->loads.size(), 1u);
    }
    // The latest load completes with an ad, and the ad is the front's.
    std::shared_ptr<RewardedAd> loaded(const std::string& id = "r1") {
        auto ad = served(id);
        // Answers the newest load, so one must be waiting. The front takes the ad in the frame
        // that follows, not in the callback.
        sdk->loads.back().done(ad, std::nullopt);
        frame();
        EXPECT_EQ(ads()._rewardedAd, ad);
        return ad;
    }

    Engine& e() { return *world.engine; }
    ad_manager& ads() { return *e().find<ad_manager>(); }
    void frame() { e().frame(1.f / 60); }
    // The log's lines from entry `from` on, error lines marked.
    std::vector<std::string> lines(size_t from = 0) const {
        std::vector<std::string> out;
        const auto& entries = world.engine->log().entries();
        for (size_t i = from; i < entries.size(); ++i)
            out.push_back((entries[i].level == LogLevel::error ? "ERROR " : "") + entries[i].line);
        return out;
    }
    size_t log_size() const { return world.engine->log().entries().size(); }

    GameWorld world;
    ScriptedSdk* sdk = nullptr;
};

TEST_F(AdManagerTest, StartUpLoadsTheTopBannerThenTheRewardedAdWithTheSettingsUnits) {
    launch();
    // Set before the first frame and so before any request is made, which lets the requests below
    // carry "en".
    world.save().language = 1;
    frame();
    size_t from = log_size();
    ASSERT_TRUE(sdk->ready);
    EXPECT_TRUE(sdk->loads.empty()) << "nothing loads before the SDK is ready";
    sdk->ready();
    frame();

    EXPECT_EQ(lines(from),
              (std::vector<std::string>{"Creating banner view", "Loading banner ad.", kLoading}));
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(sdk->banners.size(), 1u);
    const BannerView& banner = *sdk->banners[0];
    EXPECT_EQ(banner.unit_id(), "ca-house-dawnrpg/1000000001");
    EXPECT_EQ(banner.size().width, 320);
    EXPECT_EQ(banner.size().height, 50);
    EXPECT_EQ(banner.position(), AdPosition::top);
    ASSERT_EQ(sdk->banner_loads.size(), 1u);
    ASSERT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(sdk->loads[0].unit, "ca-house-dawnrpg/1000000002");
    // The house ads speak the player's language.
    EXPECT_EQ(sdk->loads[0].request.language, "en");
    EXPECT_EQ(sdk->banner_loads[0].language, "en");
}

TEST_F(AdManagerTest, PressingBeforeTheFirstLoadDoesNothingAndLogsNothing) {
    // Leaves one load unanswered, so the front has no ad to show.
    ready();
    size_t from = log_size();
    ads().ShowRewardedAd();
    frame();
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_EQ(lines(from), std::vector<std::string>{});
}

TEST_F(AdManagerTest, ALoadErrorIsLoggedAndTheControlStaysWithoutEffect) {
    struct Case {
        const char* name;
        bool ad;
        bool error;
        std::string line;
    };
    const AdError error{7, "no fill"};
    // An error counts as a failure even when an ad comes with it, and a missing ad counts as one
    // even without an error.
    for (const Case& c : {Case{"error, no ad", false, true, kLoadFailed + error.text()},
                          Case{"an ad and an error", true, true, kLoadFailed + error.text()},
                          Case{"neither", false, false, kLoadFailed}}) {
        SCOPED_TRACE(c.name);
        // Launches again for each case, so the load count starts over and no ad or log line
        // carries across.
        ready();
        size_t from = log_size();
        sdk->loads.back().done(c.ad ? served("r1") : nullptr,
                               c.error ? std::optional<AdError>(error) : std::nullopt);
        frame();
        EXPECT_EQ(lines(from), std::vector<std::string>{"ERROR " + c.line});
        EXPECT_FALSE(ads()._rewardedAd);

        // Half a second of frames gives a retry or a late line the chance to appear.
        for (int i = 0; i < 30; ++i) frame();
        ads().ShowRewardedAd();
        frame();
        EXPECT_TRUE(sdk->shown.empty());
        EXPECT_EQ(sdk->loads.size(), 1u) << "no retry";
        EXPECT_EQ(lines(from).size(), 1u);
    }
}

TEST_F(AdManagerTest, ALoadedAdShowsOnceAndItsEventsAreLogged) {
    ready();
    size_t from = log_size();
    auto ad = loaded();
    EXPECT_EQ(lines(from),
              std::vector<std::string>{"Rewarded ad loaded with response : " + text_of(ad->response_info())});

    ads().ShowRewardedAd();
    ASSERT_EQ(sdk->shown.size(), 1u);
    EXPECT_EQ(sdk->shown[0], ad);
    // ScriptedSdk marked the ad as spent on the first show, so can_show now refuses it and no
    // second show is recorded.
    ads().ShowRewardedAd();  // the held ad can no longer be shown
    EXPECT_EQ(sdk->shown.size(), 1u);

    // Moved past the load line, so the comparison below covers the four events alone.
    from = log_size();
    sdk->reward(Reward{"coins", 2.5});
    ad->on_paid(1250, "EUR");
    ad->on_clicked();
    ad->on_full_screen_opened();
    EXPECT_EQ(log_size(), from) << "handed to the main thread: nothing before the next frame";
    frame();
    EXPECT_EQ(lines(from),
              (std::vector<std::string>{"Rewarded ad rewarded the user. Type: coins, amount: 2.5.",
                                        "Rewarded ad paid 1250 EUR.", "Rewarded ad was clicked.",
                                        "Rewarded ad full screen content opened."}));
}

TEST_F(AdManagerTest, TheCloseStartsTheNextLoad) {
    ready();
    auto first = loaded("r1");
    ads().ShowRewardedAd();
    size_t from = log_size();
    // One close does three things in the next frame: it logs, releases the shown ad and asks for
    // another.
    first->on_full_screen_closed();
    frame();

    EXPECT_EQ(lines(from), (std::vector<std::string>{"Rewarded ad full screen content closed.", kLoading}));
    EXPECT_EQ(sdk->destroyed, std::vector<std::shared_ptr<RewardedAd>>{first});
    EXPECT_FALSE(first->on_full_screen_closed) << "the released ad keeps no handler";
    ASSERT_EQ(sdk->loads.size(), 2u);
    auto second = loaded("r2");
    ads().ShowRewardedAd();
    EXPECT_EQ(sdk->shown.back(), second);
}

TEST_F(AdManagerTest, AFailedShowLoadsTheNextAdBeforeItsErrorLine) {
    ready();
    auto ad = loaded();
    ads().ShowRewardedAd();
    size_t from = log_size();
    ad->on_full_screen_failed(AdError{3, "cannot open"});
    frame();
    // The order matters here: the next load is already under way when the error line is written.
    EXPECT_EQ(lines(from), (std::vector<std::string>{kLoading,
                                                     "ERROR Rewarded ad failed to open full screen content "
                                                     "with error : cannot open (code 3)"}));
    EXPECT_EQ(sdk->loads.size(), 2u);
}

TEST_F(AdManagerTest, AnImpressionWithoutABattleControllerIsLoggedAndIgnored) {
    ready();
    auto ad = loaded();
    ads().ShowRewardedAd();
    size_t from = log_size();
    // This scene has no battle to pay a reward for. The event is still logged, but nothing is
    // granted and the scene stays, unlike in the battle scene, where an impression leads to the
    // start scene.
    ad->on_impression_recorded();
    frame();
    EXPECT_EQ(lines(from), (std::vector<std::string>{
                               "Rewarded ad recorded an impression.",
                               "Rewarded ad impression ignored: no battle controller in this scene."}));
    EXPECT_FALSE(ads().reward_granted());
    EXPECT_EQ(e().scene_index(), 0);
}

TEST_F(AdManagerTest, WhenTheSceneEndsNoCallbackReachesTheGoneFront) {
    ready();
    auto ad = loaded();
    auto banner = sdk->banners.at(0);
    // Attaches the banner's handlers. Calling an empty std::function throws, so this must come
    // before the on_clicked below.
    ads().ListenToAdEvents();
    ads().ShowRewardedAd();
    ads().LoadRewardedAd();  // a second load still on its way
    // Events already handed over but not yet run when the scene goes.
    ad->on_impression_recorded();
    banner->on_clicked();

    // The change takes effect in the frame that follows, with both events still waiting.
    e().load_scene(1);
    frame();
    ASSERT_FALSE(e().find<ad_manager>());
    EXPECT_EQ(sdk->destroyed.back(), ad);
    EXPECT_EQ(sdk->destroyed_banners, std::vector<std::shared_ptr<BannerView>>{banner});
    // A std::function tests false when empty: the front has taken its handlers back, so the ad and
    // the banner, which outlive it here, hold no way to reach it.
    EXPECT_FALSE(ad->on_impression_recorded);
    EXPECT_FALSE(banner->on_clicked);

    size_t from = log_size();
    // The load's answer arrives after its front is gone. Two frames leave time for queued work to
    // run, and still nothing may be logged.
    sdk->loads.back().done(served("late"), std::nullopt);
    frame();
    frame();
    EXPECT_EQ(lines(from), std::vector<std::string>{});
}

TEST_F(AdManagerTest, BannerOperationsLogEachStep) {
    ready();
    size_t from = log_size();
    auto banner = sdk->banners.at(0);
    ads().ListenToAdEvents();
    banner->on_loaded();
    banner->on_load_failed(AdError{1, "no banner"});
    banner->on_paid(3, "JPY");
    banner->on_impression_recorded();
    banner->on_clicked();
    banner->on_full_screen_opened();
    banner->on_full_screen_closed();
    // Seven events are waiting by now, and one frame handles them in the order they were raised.
    frame();
    // Called on the main thread, so its line appears at once, without a frame.
    ads().DestroyBannerView();
    ads().DestroyBannerView();  // nothing left to destroy: no line
    // The first line stops after the colon because the scripted banner was given no response info.
    EXPECT_EQ(lines(from), (std::vector<std::string>{
                               "Banner view loaded an ad with response : ",
                               "ERROR Banner view failed to load an ad with error : no banner (code 1)",
                               "Banner view paid 3 JPY.", "Banner view recorded an impression.",
                               "Banner view was clicked.", "Banner view full screen content opened.",
                               "Banner view full screen content closed.", "Destroying banner view."}));
    EXPECT_EQ(sdk->destroyed_banners, std::vector<std::shared_ptr<BannerView>>{banner});
    EXPECT_FALSE(ads()._bannerView);

    // Loading again makes a new banner first.
    from = log_size();
    ads().LoadAd();
    EXPECT_EQ(lines(from), (std::vector<std::string>{"Creating banner view", "Loading banner ad."}));
    EXPECT_EQ(sdk->banners.size(), 2u);
}

// Each callback is run by a thread of the SDK's own. Handed over, it reaches the game only when
// the main thread runs its next frame; run where it arrives, it would have written the log at
// once, and under ThreadSanitizer it races the main thread's frames.
TEST_F(AdManagerTest, CallbacksFromAnotherThreadReachTheGameOnTheMainThreadOnly) {
    launch();
    frame();
    // Runs the job on a new thread and waits for it to end. The join also orders the memory
    // accesses, so the test may read the log straight afterwards without a race.
    auto on_sdk_thread = [](std::function<void()> job) { std::thread(std::move(job)).join(); };

    size_t from = log_size();
    on_sdk_thread(sdk->ready);
    // The callback has returned, yet nothing has changed: it has queued its work and no more.
    EXPECT_EQ(log_size(), from);
    EXPECT_TRUE(sdk->banners.empty());
    frame();
    ASSERT_EQ(sdk->loads.size(), 1u);

    auto ad = served("r1");
    from = log_size();
    on_sdk_thread([&] { sdk->loads[0].done(ad, std::nullopt); });
    EXPECT_EQ(log_size(), from);
    EXPECT_FALSE(ads()._rewardedAd);
    frame();
    ASSERT_EQ(ads()._rewardedAd, ad);

    // Now while the main thread keeps running frames: the SDK's thread starts calling once the
    // frames have begun, so the two overlap however the threads are scheduled.
    ads().ShowRewardedAd();
    from = log_size();
    // Atomic because both threads use them. framing holds the SDK's thread back until one frame
    // has run, and done keeps the main thread framing until the last callback has returned.
    std::atomic<bool> framing = false, done = false;
    std::thread sdk_thread([&] {
        while (!framing) std::this_thread::yield();
        ad->on_full_screen_opened();
        ad->on_impression_recorded();
        ad->on_paid(0, "USD");
        sdk->reward(Reward{"house reward", 1});
        ad->on_full_screen_closed();
        done = true;
    });
    // The main thread reads what the handlers write, as the game does every frame.
    size_t seen = 0;
    // done cannot be set before framing is, and framing is set at the end of the body, so the loop
    // runs at least once and neither thread waits forever.
    while (!done) {
        frame();
        seen += log_size() + (ads()._rewardedAd ? 1 : 0);
        framing = true;
    }
    // Joined before the results are compared, so the other thread no longer touches the shared
    // state.
    sdk_thread.join();
    EXPECT_GT(seen, 0u);
    // The last callbacks may have been queued after the loop's final frame; this one picks them
    // up.
    frame();
    // The events come from a single thread, so they keep their order even though they may be
    // spread over several frames.
    EXPECT_EQ(lines(from),
              (std::vector<std::string>{
                  "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                  "Rewarded ad impression ignored: no battle controller in this scene.",
                  "Rewarded ad paid 0 USD.", "Rewarded ad rewarded the user. Type: house reward, amount: 1.",
                  "Rewarded ad full screen content closed.", kLoading}));
}

// The real battle scene: the result panel's double-reward control, the battle controller and
// the save file.
class AdRewardTest : public ::testing::Test {
  protected:
    // Must equal the giftpoint in the save text that SetUp writes.
    static constexpr int kGiftBefore = 100;

    void SetUp() override {
        // Written before the game is set up on this folder, so the game finds an existing save
        // with a known balance.
        write_file(dir.file("Dawnrpg.json"), "{\"giftpoint\":100,\"language\":1,\"languagechosen\":1}");
        engine = test::installed_game(dir);
        auto owned = std::make_unique<ScriptedSdk>();
        sdk = owned.get();
        // Put in place before the battle scene loads, so the front in that scene starts with the
        // scripted SDK.
        engine->services().ads = std::move(owned);
        engine->load_scene_now(game::kBattleScene);
        frame();
        ASSERT_TRUE(sdk->ready);
        sdk->ready();
        frame();
        ASSERT_EQ(sdk->loads.size(), 1u);
    }
    void frame() { engine->frame(1.f / 30); }
    game::game_manager& gm() { return *engine->find<game::game_manager>(); }
    // The run ends at the exit: the result counts up until its controls show.
    void finish_run() {
        gm().EndGameResult();
        // At 30 frames a second, 600 frames are 20 seconds of play. The limit turns a result panel
        // that does not finish into a failed assertion instead of an endless loop.
        for (int i = 0; i < 600 && !gm().End_ok_button->active_self(); ++i) frame();
        ASSERT_TRUE(gm().End_ok_button->active_self());
        // With a total of 0, the doubled reward would equal the single one and the later checks
        // would prove nothing.
        ASSERT_GT(gm().totalgold, 0);
        // By now the run has been paid once; what the ad adds comes on top of this.
        ASSERT_EQ(engine->find<game::player_savedata>()->giftpoint, kGiftBefore + gm().totalgold);
    }
    int saved_giftpoint() const {
        // Reads the file itself and not the record in memory, so it tells whether the save really
        // happened.
        std::string text = read_file(dir.file("Dawnrpg.json"));
        size_t at = text.find("\"giftpoint\":");
        // 12 is the length of the searched key with its quotes and colon, so the number starts
        // right there, and stoi stops at the first character that is not a digit. A missing key
        // gives -1, which no expected balance equals.
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 12));
    }
    std::vector<std::string> lines_from(size_t from) const {
        std::vector<std::string> out;
        const auto& entries = engine->log().entries();
        for (size_t i = from; i < entries.size(); ++i) out.push_back(entries[i].line);
        return out;
    }

    TempDir dir;
    std::unique_ptr<Engine> engine;
    ScriptedSdk* sdk = nullptr;
};

TEST_F(AdRewardTest, TheDoubleRewardControlBeforeTheFirstLoadDoesNothingAndLogsNothing) {
    finish_run();
    size_t from = engine->log().entries().size();
    // The click itself succeeds, as the control is visible and enabled; with the load still
    // unanswered there is simply no ad to show.
    ASSERT_TRUE(engine->ui().click("doublereward_button"));
    frame();
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_EQ(lines_from(from), std::vector<std::string>{});
    EXPECT_EQ(engine->scene_index(), game::kBattleScene);
}

TEST_F(AdRewardTest, TheImpressionGrantsTheRunsRewardAgainOnceSavesAndLoadsTheStartScene) {
    auto ad = served("r1");
    // The ad is delivered before the run ends, so it is already held when the control appears.
    sdk->loads.back().done(ad, std::nullopt);
    frame();
    finish_run();
    const int total = gm().totalgold;
    ASSERT_TRUE(engine->ui().click("doublereward_button"));
    // Checked without a frame in between: the click shows the ad directly.
    ASSERT_EQ(sdk->shown, std::vector<std::shared_ptr<RewardedAd>>{ad});

    size_t from = engine->log().entries().size();
    ad->on_full_screen_opened();
    ad->on_impression_recorded();
    ad->on_impression_recorded();  // a second impression of the same run pays nothing
    // Both impressions wait for this one frame. The first pays, saves and asks for the start
    // scene; the second still finds the battle's front and is turned away because the reward was
    // granted.
    frame();
    // If the run earned 40, the balance went from 100 to 140 when it ended and must now be 180. A
    // second payment would make it 220. Record and file are compared separately, since either
    // could be wrong alone.
    EXPECT_EQ(engine->find<game::player_savedata>()->giftpoint, kGiftBefore + 2 * total);
    EXPECT_EQ(saved_giftpoint(), kGiftBefore + 2 * total);
    // The "save" line stands before the second impression, so the grant was already stored when
    // that one was handled.
    EXPECT_EQ(lines_from(from),
              (std::vector<std::string>{"Rewarded ad full screen content opened.",
                                        "Rewarded ad recorded an impression.", "save",
                                        "Rewarded ad recorded an impression.",
                                        "Rewarded ad impression ignored: this run's reward was "
                                        "already granted."}));
    EXPECT_EQ(engine->scene_index(), game::kStartScene);
    EXPECT_EQ(engine->time_scale(), 1.f);
    // The battle scene is gone and with it the front: the ad's close reaches nobody.
    EXPECT_EQ(sdk->destroyed.back(), ad);
    EXPECT_FALSE(ad->on_full_screen_closed);
}

}  // namespace
}  // namespace dawn::test
