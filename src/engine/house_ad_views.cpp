#include "engine/house_ad_views.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/house_ads.hpp"
#include "engine/widgets.hpp"

namespace dawn {

namespace {

// The house creative in one language.
struct HouseCopy {
    const char* badge;
    const char* tagline;
    const char* features;
    const char* call;
    const char* countdown;  // {0}: whole seconds left
    const char* close;
    const char* banner;
};

constexpr HouseCopy kChinese{"廣告",
                             "破曉時分的口袋冒險",
                             "六種職業・技能轉蛋・自動進行的戰鬥",
                             "喜歡嗎？推薦給朋友吧！",
                             "{0} 秒後關閉",
                             "關閉",
                             "破曉時分的口袋冒險，免費遊玩！"};
constexpr HouseCopy kEnglish{"AD",
                             "A pocket RPG of dawn and daring",
                             "Six classes · Skill gacha · Battles that fight themselves",
                             "Enjoying the dawn? Tell a friend!",
                             "Closes in {0} s",
                             "Close",
                             "A pocket RPG of dawn. Play free!"};
constexpr HouseCopy kJapanese{"広告",
                              "夜明けのポケットRPG",
                              "6つのクラス・スキルガチャ・自動で進むバトル",
                              "楽しんでる？友だちに教えよう！",
                              "あと {0} 秒で閉じます",
                              "閉じる",
                              "夜明けのポケットRPG、無料でプレイ！"};

// By the language tag's first part; English for any other.
const HouseCopy& copy_for(const std::string& language) {
    std::string lead = language.substr(0, language.find('-'));
    std::transform(lead.begin(), lead.end(), lead.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lead == "zh") return kChinese;
    if (lead == "ja") return kJapanese;
    return kEnglish;
}

constexpr Vec2 kScreen{1920, 1080};
constexpr int kOverlayOrder = 1000;  // above every canvas of the game
constexpr int kBannerOrder = 900;
constexpr Color kGold{255, 200, 87, 255};
constexpr Color kInk{18, 22, 42, 255};      // dark text on gold
constexpr Color kPanel{19, 27, 38, 255};    // the game's panels
constexpr Color kButton{70, 90, 140, 255};  // the game's buttons
constexpr Color kSoft{196, 208, 226, 255};  // secondary text

// The countdown line: whole seconds left until the ad closes itself.
class HouseAdCountdown : public Behaviour {
  public:
    std::shared_ptr<const HouseAdClock> clock;
    HouseAdClock::Clock::time_point deadline;
    std::string pattern;

    void update() override { refresh(); }
    void refresh() {
        auto left = std::chrono::duration<double>(deadline - clock->now()).count();
        int seconds = std::max(0, int(std::ceil(left)));
        if (seconds == shown_) return;
        shown_ = seconds;
        if (auto* label = object().get<Label>()) label->set_text(fill_args(pattern, int_text(seconds)));
    }

  private:
    int shown_ = -1;
};

Label& add_label(Engine& e, GameObject& parent, const char* name, Vec2 at, Vec2 size, int font_size,
                 std::string text, Color color = colors::white) {
    GameObject& o = e.create(name, &parent);
    o.set_local_position(at);
    Label& l = o.add<Label>();
    l.size = size;
    l.font_size = font_size;
    l.color = color;
    l.set_text(std::move(text));
    return l;
}

Image& add_image(Engine& e, GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color,
                 float corner = 0) {
    GameObject& o = e.create(name, &parent);
    o.set_local_position(at);
    Image& image = o.add<Image>();
    image.size = size;
    image.color = color;
    image.corner = corner;
    return image;
}

}  // namespace

GameObject& build_house_overlay(Engine& e, const std::string& language,
                                std::shared_ptr<const HouseAdClock> clock,
                                HouseAdClock::Clock::time_point deadline, std::function<void()> on_close,
                                std::function<void()> on_click) {
    const HouseCopy& copy = copy_for(language);
    GameObject& root = e.create(HouseAdSdk::kOverlayName);
    root.add<Canvas>().order = kOverlayOrder;

    Image& shade = add_image(e, root, "house_ad_background", {960, 540}, kScreen, {6, 8, 14, 238});
    // A tap anywhere on the ad is a click on it, and never reaches the game below.
    Button& body = shade.object().add<Button>();
    body.size = kScreen;
    body.color = colors::clear;
    body.listeners.push_back(std::move(on_click));

    // Frames are a gold plate under the panel, so the rounded corners stay round.
    Image& frame = add_image(e, root, "house_ad_frame", {960, 580}, {1286, 726}, kGold, 31);
    GameObject& c = add_image(e, frame.object(), "house_ad_card", {}, {1280, 720}, kPanel, 28).object();
    Image& badge = add_image(e, c, "house_ad_badge", {-560, -316}, {120, 52}, kGold, 12);
    add_label(e, badge.object(), "house_ad_badge_label", {}, {120, 52}, 30, copy.badge, kInk);
    // The name stands on the horizon: its descenders end above the line.
    add_label(e, c, "house_ad_title", {0, -190}, {1200, 170}, 140, "dawnrpg", kGold);
    add_image(e, c, "house_ad_horizon", {0, -62}, {880, 4}, kGold);
    add_label(e, c, "house_ad_tagline", {0, 5}, {1200, 80}, 56, copy.tagline);
    add_label(e, c, "house_ad_features", {0, 100}, {1200, 60}, 38, copy.features, kSoft);
    Image& call = add_image(e, c, "house_ad_call", {0, 230}, {820, 104}, kButton, 20);
    add_label(e, call.object(), "house_ad_call_label", {}, {800, 104}, 44, copy.call);

    Label& message = add_label(e, root, "house_ad_countdown", {1400, 80}, {480, 70}, 36, "", kSoft);
    auto& countdown = message.object().add<HouseAdCountdown>();
    countdown.clock = std::move(clock);
    countdown.deadline = deadline;
    countdown.pattern = copy.countdown;
    countdown.refresh();

    GameObject& close = e.create(HouseAdSdk::kCloseName, &root);
    close.set_local_position({1780, 80});
    Button& button = close.add<Button>();
    button.size = {220, 84};
    button.color = kButton;
    button.listeners.push_back(std::move(on_close));
    add_label(e, close, "house_ad_close_label", {}, {220, 84}, 40, std::string("× ") + copy.close);

    e.keep_across_loads(root);  // it plays to its end over a scene switch, as a real ad does
    return root;
}

GameObject& build_house_banner(Engine& e, const BannerView& view, const std::string& language) {
    const HouseCopy& copy = copy_for(language);
    Vec2 size = Vec2{float(view.size().width), float(view.size().height)} * kHouseBannerScale;
    float y = view.position() == AdPosition::top ? size.y / 2 : kScreen.y - size.y / 2;
    GameObject& root = e.create(HouseAdSdk::kBannerName);
    root.add<Canvas>().order = kBannerOrder;

    Image& strip = add_image(e, root, "house_banner_strip", {kScreen.x / 2, y}, size, kGold, 14);
    GameObject& s =
        add_image(e, strip.object(), "house_banner_face", {}, size + Vec2{-6, -6}, kPanel, 12).object();
    float h = size.y;
    // The game's mark: a rising sun on the left.
    Image& sun = add_image(e, s, "house_banner_sun", {-size.x / 2 + h / 2 + 6, 0}, {h - 34, h - 34}, kGold,
                           (h - 34) / 2);
    add_label(e, sun.object(), "house_banner_sun_label", {0, 2}, {h - 34, h - 34}, 44, "D", kInk);
    add_label(e, s, "house_banner_label", {h / 2 - 10, 0}, {size.x - h - 60, h - 16}, 32,
              "<color=#FFC857>dawnrpg</color>\n" + std::string(copy.banner));
    Image& badge = add_image(e, s, "house_banner_badge", {size.x / 2 - 40, -h / 2 + 20}, {64, 28}, kGold, 6);
    add_label(e, badge.object(), "house_banner_badge_label", {}, {64, 28}, 18, copy.badge, kInk);
    return root;
}

}  // namespace dawn
