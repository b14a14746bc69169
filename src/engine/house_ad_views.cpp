/*
 * Builds what a house ad shows, a full-screen overlay or a banner strip, as a tree of engine
 * objects under a canvas of its own. Both builders pick their wording through copy_for, place
 * children relative to their parent, and return the root for the caller to track and destroy. The
 * overlay's countdown rewrites its label from the clock it is handed, but closing the ad when time
 * is up is left to the caller.
 */
#include "engine/house_ad_views.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/house_ads.hpp"
#include "engine/widgets.hpp"

namespace dawn {

namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr int kOverlayOrder = 1000;  // above every canvas of the game

// "#RRGGBB", for a colour tag in a label's text.
std::string hex(Color c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    // Alpha is left out. Each byte gives its high four bits, then its low four: 224 is 14 * 16 +
    // 0, so "E0".
    for (unsigned char v : {c.r, c.g, c.b}) {
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

// The countdown line: whole seconds left until the ad closes itself.
class HouseAdCountdown : public Behaviour {
  public:
    std::shared_ptr<const HouseAdClock> clock;
    // A time on `clock`, so it must be computed from that same clock, which may be a manual one.
    HouseAdClock::Clock::time_point deadline;
    std::string pattern;

    void update() override { refresh(); }
    void refresh() {
        auto left = std::chrono::duration<double>(deadline - clock->now()).count();
        // Rounding up keeps 1 on screen until the deadline itself: 4.2 s left reads 5, 0.3 s reads
        // 1, and a time past the deadline is held at 0.
        int seconds = std::max(0, int(std::ceil(left)));
        if (seconds == shown_) return;
        shown_ = seconds;
        if (auto* label = object().get<Label>()) label->set_text(fill_args(pattern, int_text(seconds)));
    }

  private:
    // No clamped count equals -1, so the first refresh always writes the text.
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

// Looks up the part before the first hyphen in lower case, so "zh-Hant" and "ZH" both find "zh";
// the keys of `copies` must therefore be lower case. A tag without a hyphen is used whole.
const HouseAdCopy& HouseAdCreative::copy_for(const std::string& language) const {
    std::string lead = language.substr(0, language.find('-'));
    std::transform(lead.begin(), lead.end(), lead.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto it = copies.find(lead);
    if (it == copies.end()) it = copies.find(fallback);
    // Static because a reference is returned: the default words must outlive the call when neither
    // the language nor the fallback is listed.
    static const HouseAdCopy kPlain;
    return it == copies.end() ? kPlain : it->second;
}

GameObject& build_house_overlay(Engine& e, const HouseAdCreative& creative, const std::string& language,
                                std::shared_ptr<const HouseAdClock> clock,
                                HouseAdClock::Clock::time_point deadline, std::function<void()> on_close,
                                std::function<void()> on_click) {
    const HouseAdCopy& copy = creative.copy_for(language);
    GameObject& root = e.create(HouseAdSdk::kOverlayName);
    root.add<Canvas>().order = kOverlayOrder;

    Image& shade = add_image(e, root, "house_ad_background", {960, 540}, kScreen, {6, 8, 14, 238});
    // A tap anywhere on the ad is a click on it, and never reaches the game below.
    Button& body = shade.object().add<Button>();
    body.size = kScreen;
    body.color = colors::clear;
    body.listeners.push_back(std::move(on_click));

    // Frames are a gold plate under the panel, so the rounded corners stay round.
    Image& frame = add_image(e, root, "house_ad_frame", {960, 580}, {1286, 726}, creative.accent, 31);
    // The card is 6 smaller than the frame each way, leaving a rim 3 wide; its corner radius 28 is
    // the frame's 31 less that rim, so the rim keeps its width round the corners.
    GameObject& c =
        add_image(e, frame.object(), "house_ad_card", {}, {1280, 720}, creative.panel, 28).object();
    Image& badge = add_image(e, c, "house_ad_badge", {-560, -316}, {120, 52}, creative.accent, 12);
    add_label(e, badge.object(), "house_ad_badge_label", {}, {120, 52}, 30, copy.badge, creative.ink);
    // The name stands on the horizon: its descenders end above the line.
    add_label(e, c, "house_ad_title", {0, -190}, {1200, 170}, 140, creative.title, creative.accent);
    add_image(e, c, "house_ad_horizon", {0, -62}, {880, 4}, creative.accent);
    add_label(e, c, "house_ad_tagline", {0, 5}, {1200, 80}, 56, copy.tagline);
    add_label(e, c, "house_ad_features", {0, 100}, {1200, 60}, 38, copy.features, creative.soft);
    Image& call = add_image(e, c, "house_ad_call", {0, 230}, {820, 104}, creative.button, 20);
    add_label(e, call.object(), "house_ad_call_label", {}, {800, 104}, 44, copy.call);

    Label& message = add_label(e, root, "house_ad_countdown", {1400, 80}, {480, 70}, 36, "", creative.soft);
    auto& countdown = message.object().add<HouseAdCountdown>();
    countdown.clock = std::move(clock);
    countdown.deadline = deadline;
    countdown.pattern = copy.countdown;
    // The label was created empty; this fills it before the first update.
    countdown.refresh();

    GameObject& close = e.create(HouseAdSdk::kCloseName, &root);
    close.set_local_position({1780, 80});
    Button& button = close.add<Button>();
    button.size = {220, 84};
    button.color = creative.button;
    button.listeners.push_back(std::move(on_close));
    add_label(e, close, "house_ad_close_label", {}, {220, 84}, 40, "× " + copy.close);

    e.keep_across_loads(root);  // it plays to its end over a scene switch, as a real ad does
    return root;
}

GameObject& build_house_banner(Engine& e, const HouseAdCreative& creative, const BannerView& view,
                               const std::string& language, int order) {
    const HouseAdCopy& copy = creative.copy_for(language);
    Vec2 size = Vec2{float(view.size().width), float(view.size().height)} * kHouseBannerScale;
    // Positions are centres: a strip 125 high sits at y 62.5 or 1017.5, flush with the screen's
    // edge.
    float y = view.position() == AdPosition::top ? size.y / 2 : kScreen.y - size.y / 2;
    GameObject& root = e.create(HouseAdSdk::kBannerName);
    root.add<Canvas>().order = order;

    Image& strip = add_image(e, root, "house_banner_strip", {kScreen.x / 2, y}, size, creative.accent, 14);
    GameObject& s =
        add_image(e, strip.object(), "house_banner_face", {}, size + Vec2{-6, -6}, creative.panel, 12)
            .object();
    // At 800 x 125 the emblem is 91 across with corner radius 45.5, half its side, which makes the
    // square a disc.
    float h = size.y;
    // The game's emblem on the left: its mark on a disc.
    Image& sun = add_image(e, s, "house_banner_sun", {-size.x / 2 + h / 2 + 6, 0}, {h - 34, h - 34},
                           creative.accent, (h - 34) / 2);
    add_label(e, sun.object(), "house_banner_sun_label", {0, 2}, {h - 34, h - 34}, 44, creative.mark,
              creative.ink);
    // Shifted right to clear the emblem: at 800 x 125 it is 615 wide around x 52.5, so it starts
    // at -255, past the disc's right edge at -286.
    add_label(e, s, "house_banner_label", {h / 2 - 10, 0}, {size.x - h - 60, h - 16}, 32,
              "<color=" + hex(creative.accent) + ">" + creative.title + "</color>\n" + copy.banner);
    Image& badge =
        add_image(e, s, "house_banner_badge", {size.x / 2 - 40, -h / 2 + 20}, {64, 28}, creative.accent, 6);
    add_label(e, badge.object(), "house_banner_badge_label", {}, {64, 28}, 18, copy.badge, creative.ink);
    return root;
}

}  // namespace dawn
