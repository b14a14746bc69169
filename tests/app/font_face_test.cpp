// Each language draws with its own face of the CJK font: a character that Chinese and
// Japanese share keeps the forms of the language on screen.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "app/font.hpp"
#include "app/frontend.hpp"
#include "engine/widgets.hpp"
#include "support/game_fixture.hpp"

namespace dawn::app {
namespace {

TEST(FontFace, TheTwoFacesAreTraditionalChineseAndJapanese) {
    std::string error;
    auto fonts = FontLibrary::open(error);
    ASSERT_TRUE(fonts) << error;
    EXPECT_NE(fonts->file(kFaceTraditionalChinese).family.find("TC"), std::string::npos);
    EXPECT_NE(fonts->file(kFaceJapanese).family.find("JP"), std::string::npos);
    EXPECT_NE(fonts->at_size(40, kFaceTraditionalChinese), fonts->at_size(40, kFaceJapanese));
    struct {
        int language, face;
    } cases[] = {{0, kFaceTraditionalChinese},
                 {1, kFaceTraditionalChinese},
                 {2, kFaceJapanese},
                 {7, kFaceTraditionalChinese}};
    for (auto c : cases) EXPECT_EQ(face_for_language(c.language), c.face) << c.language;
}

// The frame of a label of shared characters, drawn in the save record's language.
std::vector<Uint32> frame_in(test::GameWorld& world, Frontend& frontend, int language) {
    world.save().language = language;
    frontend.render(*world.engine);
    std::string path = world.dir.file("frame.png"), error;
    EXPECT_TRUE(frontend.save_png(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint32> px;
    for (int y = 340; y < 740; ++y)
        for (int x = 0; x < s->w; ++x)
            px.push_back(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]);
    SDL_FreeSurface(s);
    return px;
}

TEST(FontFace, TheSaveRecordsLanguageChoosesTheFaceOnScreen) {
    test::GameWorld world;
    world.launch([](Engine& e) {
        GameObject& ui = e.create("canvas");
        ui.add<Canvas>();
        GameObject& o = e.create("shared", &ui);
        o.set_local_position({960, 540});
        auto& label = o.add<Label>();
        label.size = {1600, 300};
        label.font_size = 160;
        label.set_text("直骨角");  // drawn differently in Chinese and Japanese forms
    });
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    auto chinese = frame_in(world, *frontend, 0);
    auto english = frame_in(world, *frontend, 1);
    auto japanese = frame_in(world, *frontend, 2);
    EXPECT_EQ(chinese, english);
    size_t differ = 0;
    for (size_t i = 0; i < chinese.size(); ++i) differ += chinese[i] != japanese[i];
    EXPECT_GT(differ, 200u);
}

}  // namespace
}  // namespace dawn::app
