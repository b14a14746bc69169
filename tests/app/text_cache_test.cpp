// The text cache keeps what is on screen and lets spent texts go once their pixels pass the
// budget: a battle's damage numbers, each a new text, must not pile up for hundreds of hits.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/font.hpp"
#include "app/text_renderer.hpp"
#include "app/text_target.hpp"

namespace dawn::app {
namespace {

class TextCache : public TextTarget {
  protected:
    TextCache() : TextTarget(1920, 1080) {
        style.font_size = 96;
        style.rich = false;
    }
    TextStyle style;
};

TEST_F(TextCache, SpentTextsGoPastTheBudgetWhileTheShownOnesStay) {
    TextRenderer tr(renderer, *fonts);
    const std::string title = "Battle · 戰鬥 · バトル";
    const dawn::Rect box{0, 0, 1800, 200};
    size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        tr.next_frame();
        tr.draw(title, style, box);
        tr.draw("-" + std::to_string(100000 + frame * 7919), style, {0, 300, 900, 200});
        most = std::max(most, tr.bytes());
    }
    EXPECT_LE(most, TextRenderer::kByteBudget + 200 * 1800 * 4) << "spent numbers piled up";
    EXPECT_LT(tr.cached(), 100u);
    const size_t misses = tr.misses();
    tr.next_frame();
    tr.draw(title, style, box);
    EXPECT_EQ(tr.misses(), misses) << "the text shown every frame was let go";
}

TEST_F(TextCache, AFrameOfTextsOverTheBudgetKeepsThemAll) {
    TextRenderer tr(renderer, *fonts);
    style.font_size = 160;
    auto frame = [&] {
        tr.next_frame();
        for (int row = 0; row < 12; ++row)
            tr.draw("Row " + std::to_string(row) + " 技能點數 スキル", style,
                    {0, float(row) * 90, 1900, 200});
    };
    frame();
    ASSERT_GT(tr.bytes(), TextRenderer::kByteBudget) << "the frame should hold more than the budget";
    const size_t misses = tr.misses();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(tr.misses(), misses) << "texts on screen were made again each frame";
}

}  // namespace
}  // namespace dawn::app
