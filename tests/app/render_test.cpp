// Headless frames: the scene is drawn into a 1920 x 1080 surface, saved as PNG and read back.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/font.hpp"
#include "app/frontend.hpp"
#include "app/renderer.hpp"
#include "app/sheet_renderer.hpp"
#include "app/text_renderer.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {
namespace {

namespace fs = std::filesystem;

// unique_ptr calls this only for a non-null pointer, so the empty SurfacePtr of a failed load
// frees nothing.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A saved frame, read back in a known pixel format.
struct Png {
    // Null when the frame could not be read back; at() dereferences it unchecked, so tests assert
    // it first or rely on the load having worked.
    SurfacePtr surface;
    Color at(int x, int y) const {
        // Rows are pitch bytes apart, so the step down is in bytes and the step across in whole
        // 32-bit pixels. That fits only a 4-byte format, which frame() converts to. Neither x nor
        // y is checked against the size.
        auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        Color c;
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

class RenderTest : public testing::Test {
  protected:
    // Builds the fixture in the order its parts need: the scratch directory first, then the front
    // end, then an engine whose assets directory is that scratch directory. Pictures, sheets and
    // maps that a test writes there are what its frames load.
    void SetUp() override {
        // One directory per process: other checkouts may run the same test at the same time.
        dir_ = fs::path(testing::TempDir()) /
               ("dawn_render_" + std::to_string(getpid()) + "_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown leaves its directory behind, and a later process can be
        // given the same id; old files must not pass for this run's.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sprites");
        std::string error;
        frontend_ = Frontend::create({.headless = true}, error);
        ASSERT_TRUE(frontend_) << error;
        Services services;
        services.assets_dir = dir_.string();
        engine_ = std::make_unique<Engine>(std::move(services));
        // Only the printing is turned off: the entries are still kept, and several tests count
        // them to see how often a missing picture was reported.
        engine_->log().set_stderr(false);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call makes a new canvas, even for an order already in use. Tests choose the order to
    // decide which canvas is drawn over which.
    GameObject& canvas(int order = 0) {
        GameObject& o = engine_->create("canvas");
        o.add<Canvas>().order = order;
        return o;
    }
    // The position is relative to the parent and marks the middle of the box: {300, 200} with size
    // {200, 100} covers x 200 to 400 and y 150 to 250. The returned reference lets a test set a
    // sprite, sheet, corner or fill before the first draw.
    Image& image(GameObject& parent, Vec2 at, Vec2 size, Color color) {
        GameObject& o = engine_->create("image", &parent);
        o.set_local_position(at);
        auto& img = o.add<Image>();
        img.size = size;
        img.color = color;
        return img;
    }
    // Draws the engine's present state, saves it and loads the file again, so the pixels checked
    // have been through the PNG as well. It runs no engine frame, so time stands still here. Each
    // call overwrites the same file.
    Png frame() {
        frontend_->render(*engine_);
        std::string path = (dir_ / "frame.png").string(), error;
        EXPECT_TRUE(frontend_->save_png(path, error)) << error;
        SurfacePtr loaded(IMG_Load(path.c_str()));
        EXPECT_TRUE(loaded) << IMG_GetError();
        // ASSERT macros return void and cannot be used in a function that returns a Png, so a
        // failed load is recorded above and an empty Png goes back to the caller.
        if (!loaded) return {};
        return {SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0))};
    }

    fs::path dir_;
    std::unique_ptr<Frontend> frontend_;
    std::unique_ptr<Engine> engine_;
};

// The three channels differ, so a swapped pair would show, and none of this can be mistaken for
// the black seen in scenes without a camera.
constexpr Color kBackground{10, 20, 30, 255};

TEST_F(RenderTest, HeadlessFrameShowsWorldWidgetsAndColouredCjkText) {
    GameObject& cam = engine_->create("camera");
    cam.add<Camera>().background = kBackground;
    GameObject& figure = engine_->create("figure");
    // World units become pixels around the screen's centre: the figure's middle lands at 960 + 2 *
    // 64 = 1088, which is the pixel probed below.
    figure.set_position({2, 0});  // 2 units right of the camera: 128 px at 64 px per unit
    figure.add<SpriteRenderer>().color = {0, 0, 255, 255};

    GameObject& ui = canvas();
    image(ui, {300, 200}, {200, 100}, {0, 200, 0, 255});
    GameObject& text = engine_->create("label", &ui);
    text.set_local_position({960, 800});
    auto& label = text.add<Label>();
    label.size = {900, 140};
    label.font_size = 72;
    label.set_text("<color=#FF0000>紅</color> 日本語 テスト");

    Png png = frame();
    ASSERT_TRUE(png.surface);
    ASSERT_EQ(png.surface->w, 1920);
    ASSERT_EQ(png.surface->h, 1080);
    EXPECT_EQ(png.at(300, 200), (Color{0, 200, 0, 255}));
    EXPECT_EQ(png.at(5, 5), kBackground);
    EXPECT_EQ(png.at(960 + 128, 540), (Color{0, 0, 255, 255}));

    // The tagged character is red, the rest white, and the red comes first.
    Rect r = label.rect();
    // The starting positions are beyond either end, so the first match replaces them. With no
    // match at all, -1 < 1920 would still hold, which is why the two counts are checked as well.
    int red = 0, white = 0, last_red_x = -1, first_white_x = 1920;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            Color c = png.at(x, y);
            // Only nearly full colours count. A glyph's smoothed edge, half white over the
            // background, comes to about (132, 137, 142) and falls in neither group.
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                ++red;
                last_red_x = std::max(last_red_x, x);
            } else if (c.r > 200 && c.g > 200 && c.b > 200) {
                ++white;
                first_white_x = std::min(first_white_x, x);
            }
        }
    EXPECT_GT(red, 300);
    EXPECT_GT(white, 1500);
    EXPECT_LT(last_red_x, first_white_x);
}

TEST_F(RenderTest, OrderVisibilityAndWidgetShapes) {
    GameObject& top = canvas(1);  // created first, drawn last
    image(top, {500, 500}, {200, 200}, {255, 0, 0, 255});
    GameObject& below = canvas(0);
    image(below, {500, 500}, {200, 200}, {0, 255, 0, 255});
    Image& parent = image(below, {1200, 500}, {200, 200}, {0, 0, 255, 255});
    // Local {0, 0} is the parent's middle, so the child covers x 1150 to 1250 of the parent's 1100
    // to 1300. The probe at 1120 therefore sees the parent and the one at 1200 the child.
    image(parent.object(), {0, 0}, {100, 100}, {255, 255, 0, 255});  // child over its parent
    GameObject& hidden = engine_->create("hidden", &below);
    hidden.set_active(false);
    // The image itself stays active; only its parent is switched off, so the probe shows whether
    // that state reaches the children.
    image(hidden, {1500, 300}, {100, 100}, {255, 0, 255, 255});
    engine_->destroy(image(below, {1700, 300}, {100, 100}, {255, 0, 255, 255}).object());
    // The box spans x 200 to 400 and half of it is filled from the left, up to 300: the probe at
    // 250 is in the filled part and the one at 350 in the bare part.
    image(below, {300, 900}, {200, 100}, {255, 255, 255, 255}).fill_amount = 0.5f;
    GameObject& off = engine_->create("off", &below);
    off.set_local_position({1500, 800});
    auto& button = off.add<Button>();
    button.interactable = false;
    GameObject& bar = engine_->create("bar", &below);
    bar.set_local_position({800, 1000});
    auto& slider = bar.add<Slider>();
    // The slider keeps its default size, and the probes at x 650 and 900 depend on it: the first
    // must fall in the filled quarter, the second in the rest of the bar.
    slider.value = 0.25f;

    Png png = frame();
    ASSERT_TRUE(png.surface);
    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    // No camera exists in this scene, so a spot where nothing is drawn reads black.
    const Probe probes[] = {
        {"higher canvas order on top", 500, 500, {255, 0, 0, 255}},
        {"child drawn over parent", 1200, 500, {255, 255, 0, 255}},
        {"parent around the child", 1120, 500, {0, 0, 255, 255}},
        {"inactive parent hides", 1500, 300, colors::black},
        {"removed object not drawn", 1700, 300, colors::black},
        {"filled half", 250, 900, {255, 255, 255, 255}},
        {"unfilled half", 350, 900, colors::black},
        {"disabled button", 1500, 800, button.disabled_color},
        {"slider fill", 650, 1000, slider.fill},
        {"slider back", 900, 1000, slider.back},
    };
    // EXPECT and not ASSERT, so one wrong pixel does not hide the results of the other probes.
    for (const Probe& p : probes) EXPECT_EQ(png.at(p.x, p.y), p.expected) << p.what;
}

TEST_F(RenderTest, SteadyFramesMakeNoNewTextTextures) {
    GameObject& ui = canvas();
    std::vector<Label*> labels;
    // The number in each text makes all six different, so no two labels can share a cached texture
    // and the first render must miss once per label. The odd ones carry two colours and still
    // count as one miss each.
    for (int i = 0; i < 6; ++i) {
        GameObject& o = engine_->create(std::string("l") + std::to_string(i), &ui);
        o.set_local_position({400, 100 + 150.0f * float(i)});
        auto& l = o.add<Label>();
        l.size = {600, 120};
        l.set_text(i % 2 ? "<color=yellow>經驗值</color> +" + std::to_string(i)
                         : "Level " + std::to_string(i));
        labels.push_back(&l);
    }
    frontend_->render(*engine_);
    size_t first = frontend_->text_cache_misses();
    EXPECT_EQ(first, labels.size());
    // The alpha has to be applied when the texture is drawn. Were it part of what the cache looks
    // up, a fading label would make a new texture at each step of its fade.
    labels[0]->color.a = 90;  // a fade changes no texture
    for (int i = 0; i < 3; ++i) frontend_->render(*engine_);
    EXPECT_EQ(frontend_->text_cache_misses(), first);
    labels[1]->set_text("changed");
    frontend_->render(*engine_);
    // Exactly one more: the changed label is made again and the other five are still found.
    EXPECT_EQ(frontend_->text_cache_misses(), first + 1);
}

TEST_F(RenderTest, TextTooLongForItsBoxShrinksAndOnlyPastTheFloorIsClipped) {
    GameObject& ui = canvas();
    struct Case {
        const char* text;
        Vec2 at, box;
        int font_size;
        bool fits;
    };
    // The first text can shrink until it fits its 400 px. The second has about 70 digits for 200
    // px, under 3 px each, so even the smallest size allowed is too wide: fits stays false and the
    // rest must be cut off at the box.
    const Case cases[] = {
        {"A fairly long line of English text", {960, 300}, {400, 60}, 48, true},
        {"0123456789012345678901234567890123456789012345678901234567890123456789",
         {960, 700},
         {200, 40},
         32,
         false},
    };
    std::vector<Label*> labels;
    for (const Case& c : cases) {
        GameObject& o = engine_->create("label", &ui);
        o.set_local_position(c.at);
        Label& l = o.add<Label>();
        l.size = c.box;
        l.font_size = c.font_size;
        // With wrapping on, the text could be broken over several lines, and its width alone would
        // no longer force a smaller size.
        l.wrap = false;
        l.set_text(c.text);
        labels.push_back(&l);
    }
    Png png = frame();
    ASSERT_TRUE(png.surface);
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        // The layout is asked for after the frame was drawn, so the size and fit checked here
        // belong to the same label state as the pixels counted below.
        TextLayout t = frontend_->label_layout(*labels[i]);
        EXPECT_LT(t.font_size, cases[i].font_size);
        EXPECT_EQ(t.fits, cases[i].fits);
        Rect r = labels[i]->rect();
        int inside = 0, outside = 0;
        // Looks across the whole screen width and 20 px above and below the box, so text spilling
        // out on any side is found. The two bands, y 250 to 350 and 660 to 740, do not meet, so
        // neither label's pixels count against the other.
        for (int y = int(r.y) - 20; y < int(r.y + r.h) + 20; ++y)
            for (int x = 0; x < 1920; ++x) {
                Color c = png.at(x, y);
                // The text is light on black, so one channel is enough to tell them apart; faint
                // edge pixels are left out.
                if (c.r < 128) continue;
                // One pixel of slack on each side allows for the box's edges being cut to whole
                // numbers.
                bool in = x >= int(r.x) - 1 && x <= int(r.x + r.w) + 1 && y >= int(r.y) - 1 &&
                          y <= int(r.y + r.h) + 1;
                ++(in ? inside : outside);
            }
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0) << "text drawn outside its box";
    }
    size_t misses = frontend_->text_cache_misses();
    frontend_->render(*engine_);
    EXPECT_EQ(frontend_->text_cache_misses(), misses) << "the fitted size is kept with the text";
}

TEST_F(RenderTest, ARimKeepsTextReadableOverABrightBackgroundAndFadesWithIt) {
    GameObject& ui = canvas();
    image(ui, {960, 540}, {1920, 1080}, colors::white);  // a bright burst behind the numbers
    // The three labels share their text, font size and box, so their pixel counts can be compared
    // directly. At y 200, 500 and 800 the boxes, 140 high, do not overlap, and each count sees one
    // label only.
    auto number = [&](float y, Color rim, Uint8 alpha) -> Label& {
        GameObject& o = engine_->create("number", &ui);
        o.set_local_position({960, y});
        Label& l = o.add<Label>();
        l.size = {600, 140};
        l.font_size = 96;
        l.color = {255, 160, 0, alpha};
        l.rim = rim;
        l.set_text("28876004");
        return l;
    };
    Label& bare = number(200, colors::clear, 255);
    Label& rimmed = number(500, {0, 0, 0, 255}, 255);
    Label& fading = number(800, {0, 0, 0, 255}, 96);
    Png png = frame();
    ASSERT_TRUE(png.surface);
    struct Count {
        int dark = 0, orange = 0;
    };
    // Neither the white behind nor the orange of the glyphs is dark, and their blends keep a full
    // red channel, so dark pixels can come only from a rim. A black rim drawn at alpha 96 over
    // white leaves about 255 - 96 = 159, well above the limit of 70.
    auto count = [&](const Label& l) {
        Count n;
        Rect r = l.rect();
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                Color c = png.at(x, y);
                n.dark += c.r < 70 && c.g < 70 && c.b < 70;
                n.orange += c.r > 240 && c.g > 140 && c.g < 190 && c.b < 40;
            }
        return n;
    };
    Count b = count(bare), r = count(rimmed), f = count(fading);
    EXPECT_EQ(b.dark, 0) << "no rim, none drawn";
    EXPECT_GT(r.dark, 1000) << "a dark rim around the glyphs";
    // A rim drawn after the glyphs would cover them. Half the bare label's count is asked for and
    // not all of it, because edge pixels blend with the dark rim instead of the white.
    EXPECT_GT(r.orange, b.orange / 2) << "the glyphs are drawn over their rim";
    EXPECT_LT(f.dark, r.dark / 4) << "a fading text's rim fades with it";
}

TEST_F(RenderTest, SpritesLoadFromAssetsAndMissingOnesFallBackOnce) {
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    // A colour unlike the white given to the image below: magenta on screen can only have come
    // from the file, while a fallback rectangle would be white.
    SDL_FillRect(dot.get(), nullptr, SDL_MapRGBA(dot->format, 255, 0, 255, 255));
    // IMG_SavePNG returns 0 on success. The file has to exist before the first render, which is
    // when the sprite is looked for.
    ASSERT_EQ(IMG_SavePNG(dot.get(), (dir_ / "sprites" / "dot.png").c_str()), 0);

    GameObject& ui = canvas();
    image(ui, {200, 200}, {100, 100}, colors::white).sprite = "dot";
    image(ui, {600, 200}, {100, 100}, {0, 255, 255, 255}).sprite = "no_such_sprite";
    // With the draw inside frame() this makes two. One report after two draws shows that the
    // failed load is remembered and not tried and logged again.
    frontend_->render(*engine_);
    Png png = frame();
    ASSERT_TRUE(png.surface);
    EXPECT_EQ(png.at(200, 200), (Color{255, 0, 255, 255}));
    EXPECT_EQ(png.at(600, 200), (Color{0, 255, 255, 255}));
    int reports = 0;
    // An entry is matched by the sprite's name alone, so the wording of the message can change
    // without breaking the count.
    for (const auto& e : engine_->log().entries())
        if (e.line.find("no_such_sprite") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

// A world figure is loaded when it first comes into view: the log reports a missing sprite
// at its first load, so a figure off the screen reports none until the camera reaches it.
TEST_F(RenderTest, AFigureOffTheScreenLoadsNoSpriteUntilItComesIntoView) {
    GameObject& cam = engine_->create("camera");
    cam.add<Camera>();
    GameObject& far = engine_->create("far");
    far.set_position({100, 0});  // 6400 px right of the camera
    auto& sprite = far.add<SpriteRenderer>();
    sprite.sprite = "far_figure";
    sprite.color = {0, 0, 255, 255};
    // Counts over the whole log each time, so the second call would also include a report wrongly
    // made by the first render.
    auto reports = [&] {
        int n = 0;
        for (const auto& e : engine_->log().entries()) n += e.line.find("far_figure") != std::string::npos;
        return n;
    };
    frontend_->render(*engine_);
    EXPECT_EQ(reports(), 0) << "off the screen, nothing of it was loaded";
    // The camera moves and the figure stays, so it is the view that decides the load. The distance
    // is now 100 - 99 = 1 unit, or 64 px.
    cam.set_position({99, 0});  // the figure 64 px right of the centre
    Png png = frame();
    ASSERT_TRUE(png.surface);
    EXPECT_EQ(reports(), 1) << "in view it is loaded (and, missing, drawn as a rectangle)";
    EXPECT_EQ(png.at(960 + 64, 540), (Color{0, 0, 255, 255}));
}

TEST_F(RenderTest, TileLayersDrawTheirCellsBelowSpritesAndSkipEmptyOnes) {
    // Four 8-pixel tiles: red, green, blue on the left half only, white.
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    // Starts the sheet fully transparent, so the right half of the third tile, which no fill below
    // touches, lets the background through.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    // Ids run along the rows from first_id 1: 1 is red, 2 green, 3 the half blue tile at the start
    // of the second row, and 4 white. An id of 0 is an empty cell.
    const SDL_Rect red{0, 0, 8, 8}, green{8, 0, 8, 8}, blue_half{0, 8, 4, 8}, white{8, 8, 8, 8};
    SDL_FillRect(sheet.get(), &red, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
    SDL_FillRect(sheet.get(), &green, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
    SDL_FillRect(sheet.get(), &blue_half, SDL_MapRGBA(sheet->format, 0, 0, 255, 255));
    SDL_FillRect(sheet.get(), &white, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
    fs::create_directories(dir_ / "maps");
    ASSERT_EQ(IMG_SavePNG(sheet.get(), (dir_ / "maps" / "t.png").c_str()), 0);

    engine_->create("camera").add<Camera>().background = kBackground;
    // Makes a layer of three columns by two rows on an object left at the origin. The ids are
    // given row by row from the top left, so the list must hold six; each call's layer lies over
    // the same cells.
    auto layer = [&](const char* image, std::vector<uint32_t> tiles) -> TileLayer& {
        auto& t = engine_->create("layer").add<TileLayer>();
        t.columns = 3;
        t.rows = 2;
        t.tiles = std::move(tiles);
        t.tilesets = {
            {.first_id = 1, .columns = 2, .count = 4, .tile_width = 8, .tile_height = 8, .image = image}};
        return t;
    };
    // Three by two cells of 64 pixels centred on the camera: the top left one at (864, 476).
    layer("maps/t.png", {1, 2, 0, 3, 1, 2});
    // The same six cells, full of ids whose image does not exist. Nothing may be drawn for them:
    // the probe in the first layer's empty cell still expects the background.
    layer("maps/none.png", {4, 4, 4, 4, 4, 4});
    GameObject& figure = engine_->create("figure");
    // World y points up, so -0.5 is 32 px below the centre, at y 572. The sprite, half a unit
    // wide, covers x 944 to 976 and y 556 to 588, inside the red cell at the middle of the second
    // row.
    figure.set_position({0, -0.5f});
    auto& sprite = figure.add<SpriteRenderer>();
    sprite.color = {255, 0, 255, 255};
    sprite.size = {0.5f, 0.5f};
    // Far below the default, so the sprite would vanish behind the red cell if tiles and sprites
    // were sorted together by order.
    sprite.order = -100;

    // A second draw besides the one in frame(), so that the single report expected at the end
    // means once per image and not once per draw.
    frontend_->render(*engine_);
    Png png = frame();
    ASSERT_TRUE(png.surface);
    const struct {
        const char* what;
        int x, y;
        Color expected;
    } probes[] = {
        {"first cell", 864, 476, {255, 0, 0, 255}},
        {"its last column", 927, 500, {255, 0, 0, 255}},
        {"second cell", 928, 500, {0, 255, 0, 255}},
        {"empty cell", 1020, 500, kBackground},
        {"outside the grid", 860, 500, kBackground},
        {"drawn half of a clear tile", 870, 560, {0, 0, 255, 255}},
        {"clear half", 920, 560, kBackground},
        {"sprite over the tiles whatever its order", 960, 572, {255, 0, 255, 255}},
        {"last cell", 1050, 600, {0, 255, 0, 255}},
    };
    for (const auto& p : probes) EXPECT_EQ(png.at(p.x, p.y), p.expected) << p.what;
    int reports = 0;
    for (const auto& e : engine_->log().entries())
        reports += e.line.find("maps/none.png") != std::string::npos;
    EXPECT_EQ(reports, 1) << "a missing tileset image is reported once";
}

// Every character 10 px wide, so expected breaks can be worked out by hand.
int ten_per_char(std::string_view s) {
    int n = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them counts
    // characters: 日本 is six bytes, two of them counted, so 20 px.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

struct WrapCase {
    // Also becomes part of the test's name, for which gtest accepts only letters, digits and
    // underscores, and no duplicates within the suite.
    const char* name;
    std::vector<TextRun> runs;
    // In pixels at 10 per character, so 30 holds three characters; 0 means no limit.
    int width;
    std::vector<std::string> lines;
};

// gtest finds this by the argument's type and prints the case's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class RenderWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(RenderWrap, BreaksLines) {
    const WrapCase& c = GetParam();
    // The measuring function is passed in, so the breaks are checked without a font and do not
    // depend on one.
    auto lines = wrap_runs(c.runs, c.width, ten_per_char);
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string t;
        for (const auto& run : line.runs) t += run.text;
        // The reported width must be that of the text kept. When "hello big" breaks after hello,
        // the dropped space must not count: 50 px and not 60.
        EXPECT_EQ(line.width, ten_per_char(t)) << t;
        texts.push_back(t);
    }
    EXPECT_EQ(texts, c.lines);
}

// The last field marks a forced line break, so this makes plain text and kBreak below makes a
// break with no text. Two breaks in a row give an empty line between them.
TextRun w(std::string s, Color c = colors::white) { return {std::move(s), c, false}; }
const TextRun kBreak{"", colors::white, true};

// Worked by hand at 10 px a character. In "hello big world" at 80, "hello big" needs 90, so big
// moves down. In 日本語。テスト at 30, three characters fit but 。 would begin the next line, so 語 goes
// down with it. クリティカル is 60 px and fits a line of its own, so it is not split after 攻撃. The
// longer katakana word has to be split at 40, and there the mark ー hangs past the width, making a
// line of 50 px, because it may not begin one.
INSTANTIATE_TEST_SUITE_P(
    Render, RenderWrap,
    testing::Values(
        WrapCase{"words", {w("hello big world")}, 80, {"hello", "big", "world"}},
        WrapCase{"two_words_fit", {w("ab cd ef")}, 50, {"ab cd", "ef"}},
        WrapCase{"no_wrap_width", {w("hello big world")}, 0, {"hello big world"}},
        WrapCase{"cjk_between_characters", {w("日本語テスト")}, 30, {"日本語", "テスト"}},
        WrapCase{"no_line_starts_with_closing_mark", {w("日本語。テスト")}, 30, {"日本", "語。", "テスト"}},
        WrapCase{"no_line_starts_with_a_small_kana", {w("あいうっかき")}, 30, {"あい", "うっか", "き"}},
        WrapCase{"a_word_of_katakana_stays_whole", {w("攻撃クリティカル")}, 60, {"攻撃", "クリティカル"}},
        WrapCase{"no_line_ends_with_an_opening_mark", {w("経験値（レベル）")}, 50, {"経験値", "（レベル）"}},
        WrapCase{"a_long_katakana_word_breaks_but_not_before_its_marks",
                 {w("クリティカルダメージ")},
                 40,
                 {"クリティ", "カルダメー", "ジ"}},
        WrapCase{"a_number_stays_whole_beside_cjk", {w("攻撃1.5倍")}, 30, {"攻撃", "1.5", "倍"}},
        WrapCase{"latin_then_cjk", {w("HP 紅日本")}, 40, {"HP 紅", "日本"}},
        WrapCase{"long_word_split", {w("abcdefgh")}, 30, {"abc", "def", "gh"}},
        WrapCase{"line_breaks_kept", {w("a"), kBreak, kBreak, w("b")}, 100, {"a", "", "b"}},
        WrapCase{"colour_change_is_not_a_break",
                 {w("hel", {255, 0, 0, 255}), w("lo world")},
                 60,
                 {"hello", "world"}},
        WrapCase{"leading_spaces_kept", {w("  ab")}, 100, {"  ab"}}),
    [](const testing::TestParamInfo<WrapCase>& c) { return c.param.name; });

// The break falls inside the second run while the first word spans both. "hello" takes 50 of the
// 60 px, so the first line must keep two runs, red "hel" and white "lo", and not merge them into
// one colour.
TEST(RenderWrapRuns, KeepsColoursOfOneWordApart) {
    Color red{255, 0, 0, 255};
    auto lines = wrap_runs({w("hel", red), w("lo world")}, 60, ten_per_char);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{w("hel", red), w("lo")}));
}

namespace sheets {

// A sheet of `frames` 4 x 4 frames in a row; `paint(frame, x, y)` gives each pixel.
template <class Paint>
void write_sheet(const fs::path& dir, const std::string& name, int size, int frames, int slice,
                 const std::string& states, Paint paint) {
    // All frames stand side by side in one row, so the picture is size * frames wide and frame f
    // begins at x = f * size. The columns written to the JSON must equal the frame count for the
    // same reason.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size * frames, size, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Color c = paint(f, x, y);
                SDL_Rect px{f * size + x, y, 1, 1};
                SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
            }
    // A failed ASSERT returns from this helper only; the calling test goes on without its sheet.
    ASSERT_EQ(IMG_SavePNG(s.get(), (dir / "sprites" / (name + ".png")).c_str()), 0);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a later draw reads it. The states text is put between the braces as given and must be
    // valid JSON members.
    std::ofstream(dir / "sprites" / (name + ".json"))
        << "{\"image\": \"" << name << ".png\", \"frame_width\": " << size << ", \"frame_height\": " << size
        << ", \"columns\": " << frames << ", \"frames\": " << frames << ", \"slice\": " << slice
        << ", \"states\": {" << states << "}}";
}

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kGrey{90, 90, 90, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace sheets

// A figure's sheet frame follows its Animator, mirrors with the figure, and a frame change
// changes the signature that tells a front end something drawn has moved.
TEST_F(RenderTest, SheetFrameFollowsTheAnimatorAndMirrors) {
    using namespace sheets;
    // Frame 0 is red on its left half and blue on its right, since a mirrored picture of one
    // colour would look the same. Frame 1 is all green, which sets it apart from frame 0 either
    // way round.
    write_sheet(dir_, "hero", 4, 2, 0,
                R"("idle": {"frames": [0]}, "2_Attack_Normal": {"frames": [1], "loop": false})",
                [](int f, int x, int) { return f == 1  ? kGreen
                                               : x < 2 ? kRed
                                                       : kBlue; });
    GameObject& cam = engine_->create("camera");
    cam.add<Camera>().background = kBackground;
    GameObject& figure = engine_->create("figure");
    auto& sprite = figure.add<SpriteRenderer>();
    sprite.size = {4, 4};  // 256 px around the screen centre
    sprite.sheet = "hero";
    Animator& anim = figure.add<Animator>();
    // The names here are the same as the sheet's states; the name of the state being played is
    // what picks the frames.
    anim.states = {{"idle", 1, true, "", ""}, {"2_Attack_Normal", 1, false, "", ""}};
    anim.default_state = "idle";
    engine_->frame(0.0f);

    Png png = frame();
    // The figure spans x 832 to 1088, so 64 px either side of the centre is the middle of each
    // half, clear of the seam between the colours.
    EXPECT_EQ(png.at(960 - 64, 540), kRed);
    EXPECT_EQ(png.at(960 + 64, 540), kBlue);
    sprite.flip_x = true;
    png = frame();
    EXPECT_EQ(png.at(960 - 64, 540), kBlue);
    EXPECT_EQ(png.at(960 + 64, 540), kRed);

    anim.play("2_Attack_Normal");
    // No engine frame runs between play() and this draw, so the new state's picture must show at
    // once.
    png = frame();
    EXPECT_EQ(png.at(960 - 64, 540), kGreen);
    EXPECT_EQ(png.at(960 + 64, 540), kGreen);
}

TEST_F(RenderTest, AnAnimationStepIsDrawnAndNothingBetweenSteps) {
    using namespace sheets;
    // Two frames of 0.5 s make a cycle of 1 s. The checks below run at 0.1, 0.2, 0.6, 0.7 and 1.05
    // s, so show() must draw at the first, third and last, and must report nothing new at the
    // other two.
    write_sheet(dir_, "blink", 4, 2, 0, R"("idle": {"frames": [0, 1], "frame_time": 0.5})",
                [](int f, int, int) { return f ? kGreen : kRed; });
    GameObject& ui = canvas();
    image(ui, {300, 300}, {100, 100}, colors::white).sheet = "blink";
    engine_->frame(0.1f);
    EXPECT_TRUE(frontend_->show(*engine_));
    // frame() draws by way of render(), and the show() after it must still see no change: a full
    // draw may not leave the picture marked as out of date.
    EXPECT_EQ(frame().at(300, 300), kRed);
    engine_->frame(0.1f);
    EXPECT_FALSE(frontend_->show(*engine_)) << "same frame, nothing to redraw";
    engine_->frame(0.2f);
    engine_->frame(0.2f);  // 0.6 s in: the second frame
    EXPECT_TRUE(frontend_->show(*engine_));
    EXPECT_EQ(frame().at(300, 300), kGreen);
    engine_->frame(0.1f);
    EXPECT_FALSE(frontend_->show(*engine_));
    engine_->frame(0.25f);
    engine_->frame(0.1f);  // 1.05 s in: the first frame again
    EXPECT_TRUE(frontend_->show(*engine_));
    EXPECT_EQ(frame().at(300, 300), kRed);
}

// A render device that loses its textures (a phone's GL context, a GPU reset): after they are
// dropped, the next draw, even one that would redraw only what changed, makes them anew and
// draws the whole picture again.
TEST_F(RenderTest, TexturesLostWithTheDeviceAreMadeAnewAtTheNextDraw) {
    using namespace sheets;
    write_sheet(dir_, "blink", 4, 2, 0, R"("idle": {"frames": [0, 1], "frame_time": 0.5})",
                [](int f, int, int) { return f ? kGreen : kRed; });
    engine_->create("camera").add<Camera>().background = kBackground;  // a world, drawn in part
    GameObject& ui = canvas();
    image(ui, {300, 300}, {100, 100}, colors::white).sheet = "blink";
    GameObject& text = engine_->create("caption", &ui);
    text.set_local_position({960, 700});
    auto& label = text.add<Label>();
    label.size = {800, 100};
    label.set_text("Skill points 1910");
    engine_->frame(0.1f);

    std::string error;
    auto fonts = FontLibrary::open(error);
    ASSERT_TRUE(fonts) << error;
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // A renderer of the test's own, drawing into a surface in memory, so the test can reach the
    // Renderer's textures and blank the target itself. It borrows the surface, which is declared
    // earlier and so outlives it.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_TRUE(sdl) << SDL_GetError();
    auto pixels = [&] {
        // SDL may hold draw calls back in a batch; without the flush the copy could be taken
        // before they reach the surface.
        SDL_RenderFlush(sdl);
        auto* p = static_cast<Uint32*>(target->pixels);
        return std::vector<Uint32>(p, p + size_t(target->pitch / 4) * size_t(target->h));
    };
    {
        // The inner block ends the drawer's life before SDL_DestroyRenderer: textures belong to
        // the SDL renderer that made them and must not be used after it is gone.
        Renderer drawer(sdl, *fonts);
        drawer.draw(*engine_);
        const std::vector<Uint32> before = pixels();
        // Taken after the first draw, so any rise later means that a text was made again and not
        // found in the cache.
        const size_t made = drawer.text().misses();
        drawer.drop_textures();
        // Black over everything: if the next draw touched only what had changed, the rest would
        // stay black and the comparison with the first picture would fail.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);  // what the lost device leaves behind
        drawer.draw_changes(*engine_, true);
        EXPECT_GT(drawer.text().misses(), made) << "the text was made again";
        EXPECT_TRUE(pixels() == before) << "the whole picture was drawn again";
    }
    SDL_DestroyRenderer(sdl);
}

// A map full of animated figures redrew at every step of figures far off camera: only world
// sprites on screen count toward what a still screen shows.
TEST_F(RenderTest, AnAnimatedSpriteOffCameraLeavesAStillScreenStill) {
    using namespace sheets;
    write_sheet(dir_, "blink", 4, 2, 0, R"("idle": {"frames": [0, 1], "frame_time": 0.5})",
                [](int f, int, int) { return f ? kGreen : kRed; });
    engine_->create("camera").add<Camera>();
    GameObject& far = engine_->create("far");
    far.set_position({100, 0});  // 6400 px right of the camera
    far.add<SpriteRenderer>().sheet = "blink";
    engine_->frame(0.1f);
    EXPECT_TRUE(frontend_->show(*engine_));
    // Three steps take the clock from 0.1 to 0.7 s, past the change of frame at 0.5 s. The step
    // does happen, so the false expected below is owed to the sprite being off the screen.
    for (int i = 0; i < 3; ++i) engine_->frame(0.2f);  // 0.7 s: the far figure shows its second frame
    EXPECT_FALSE(frontend_->show(*engine_)) << "nothing on screen changed";

    far.set_position({0, 0});  // in view: its steps are drawn
    // No engine frame has run since the last show(): coming into view is by itself a change that
    // must be drawn.
    EXPECT_TRUE(frontend_->show(*engine_));
    for (int i = 0; i < 2; ++i) engine_->frame(0.2f);  // 1.1 s: back to its first frame
    EXPECT_TRUE(frontend_->show(*engine_));
}

// UI skins: nine-patch borders keep their pixel size on any box; a held button shows its
// "pressed" look and one that is not interactable its "disabled" look.
TEST_F(RenderTest, SkinSheetsKeepBordersAndShowPressedAndDisabledLooks) {
    using namespace sheets;
    // A border 4 px wide, equal to the slice of 4, round a black middle of 8 by 8. The edge of the
    // white on screen then shows exactly how wide the border was drawn.
    write_sheet(dir_, "panel", 16, 1, 4, R"("normal": {"frames": [0]})",
                [](int, int x, int y) { return x < 4 || y < 4 || x >= 12 || y >= 12 ? kWhite : kBlack; });
    // Each state's frame is one flat colour, so a single pixel in the middle of the button tells
    // which look is shown.
    write_sheet(dir_, "button", 12, 3, 3,
                R"("normal": {"frames": [0]}, "disabled": {"frames": [1]}, "pressed": {"frames": [2]})",
                [](int f, int, int) { return f == 2 ? kBlue
                                             : f    ? kGrey
                                                    : kGreen; });
    GameObject& ui = canvas();
    image(ui, {600, 400}, {400, 200}, colors::white).sheet = "panel";  // x 400-800, y 300-500
    GameObject& b = engine_->create("button", &ui);
    b.set_local_position({1400, 400});
    auto& button = b.add<Button>();
    button.sheet = "button";

    Png png = frame();
    // The border's width on screen depends on the slice and the skin's scale, not on the box.
    // Plain stretching of 16 px to 400 would make the left border 100 px wide. The probes stand
    // just inside and just outside the expected edge.
    const int border = int(4 * kSkinPixel);
    EXPECT_EQ(png.at(400 + border - 1, 400), kWhite);
    EXPECT_EQ(png.at(400 + border + 1, 400), kBlack);
    EXPECT_EQ(png.at(600, 300 + border - 1), kWhite);
    EXPECT_EQ(png.at(600, 400), kBlack);
    EXPECT_EQ(png.at(800 - border + 1, 499), kWhite);
    EXPECT_EQ(png.at(1400, 400), kGreen);

    // Sent straight to the engine's UI, past the front end's mouse handling, so the pressed look
    // is tested without any hover.
    engine_->ui().pointer_down({1400, 400});  // held: the pressed look until released
    EXPECT_EQ(frame().at(1400, 400), kBlue);
    engine_->ui().pointer_up({1400, 400});
    EXPECT_EQ(frame().at(1400, 400), kGreen);

    // The mouse resting over it, no button held: lighter than normal, short of pressed.
    auto hover = [&](int x, int y) {
        // Zeroed first, so the motion carries no held button. It goes through the front end's
        // event handling because that is where the hover comes from.
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        frontend_->handle_event(*engine_, e);
    };
    hover(1400, 400);
    const Color lit = frame().at(1400, 400);
    // Green is already at 255 in the normal look, so lightening can show only in red and blue;
    // hence the sum of the channels is compared, 255 for the plain button.
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(kGreen.r) + kGreen.g + kGreen.b) << "the hover lights it";
    EXPECT_GT(lit.g, lit.b) << "still its own colour";
    hover(100, 100);
    EXPECT_EQ(frame().at(1400, 400), kGreen) << "the mouse moved away";

    hover(1400, 400);
    // The mouse stays where it was, so the exact grey shows that the hover is dropped by the
    // button's state and not by a movement.
    button.interactable = false;
    EXPECT_EQ(frame().at(1400, 400), kGrey) << "a control that cannot be pressed shows no hover";
}

// A canvas that covers the screen with an opaque fill hides the world and the canvases under
// it; one that lets anything through (translucent, rounded, not quite the whole screen) does not.
TEST_F(RenderTest, OnlyAnOpaqueFillOverTheWholeScreenHidesWhatIsBeneath) {
    GameObject& cam = engine_->create("camera");
    cam.add<Camera>().background = kBackground;
    GameObject& figure = engine_->create("figure");
    figure.add<SpriteRenderer>().color = {0, 0, 255, 255};  // at the screen's centre
    GameObject& under = canvas(0);
    // Fills the whole screen in green, so wherever the cover above lets something through, green
    // is what appears.
    image(under, {960, 540}, {1920, 1080}, {0, 255, 0, 255});
    GameObject& over = canvas(1);
    Image& cover = image(over, {960, 540}, {1920, 1080}, {200, 0, 0, 255});
    // On the same canvas as the cover and added after it: what is hidden must end at the cover and
    // not take in what is drawn later.
    image(over, {1700, 900}, {100, 100}, {255, 255, 0, 255});  // drawn over the cover

    Png png = frame();
    EXPECT_EQ(png.at(960, 540), (Color{200, 0, 0, 255}));
    EXPECT_EQ(png.at(100, 100), (Color{200, 0, 0, 255}));
    EXPECT_EQ(png.at(1700, 900), (Color{255, 255, 0, 255}));

    // The translucent cover leaves 255 - 128 = 127 of the green, the lowest of the three and still
    // above the limit of 100. The corner pixel lies outside an arc of radius 40. A height of 1078
    // around y 540 covers rows 1 to 1078, so the last row, 1079, is bare.
    struct Case {
        const char* what;
        Color color;
        float corner;
        Vec2 size;
        int x, y;  // a pixel where the green canvas beneath shows through
    } cases[] = {
        {"translucent", {200, 0, 0, 128}, 0, {1920, 1080}, 100, 100},
        {"rounded", {200, 0, 0, 255}, 40, {1920, 1080}, 0, 0},
        {"a pixel short", {200, 0, 0, 255}, 0, {1920, 1078}, 960, 1079},
    };
    // The one cover is changed in place, and each case sets all three properties, so nothing of
    // the case before is left over. Leaving out the green canvas by mistake would drop the green
    // channel to 0.
    for (const Case& c : cases) {
        cover.color = c.color;
        cover.corner = c.corner;
        cover.size = c.size;
        EXPECT_GT(frame().at(c.x, c.y).g, 100) << c.what;
    }
}

}  // namespace
}  // namespace dawn::app
