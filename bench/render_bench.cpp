// A steady 1920 x 1080 software frame: a canvas of 40 labels (Latin, CJK, rich) over panels,
// with every text texture already cached.
#include <benchmark/benchmark.h>

#include <string>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/widgets.hpp"

namespace {

constexpr const char* kTexts[] = {
    "<color=yellow>史萊姆</color> 受到 <color=#FF4040>128</color> 點傷害",
    "Level 12  HP 340 / 400",
    "戰鬥開始！請選擇技能來攻擊敵人，擊敗牠可以獲得經驗值與金幣。",
    "スキルを選んでください",
    "The <color=orange>fire</color> skill burns every enemy on the field for three turns",
    "經驗值 +45   金幣 +12",
    "<color=#80C0FFFF>冰凍</color>：敵人無法行動一回合",
    "Gacha x10",
};

void BM_SoftwareFrame40Labels(benchmark::State& state) {
    std::string error;
    auto frontend = dawn::app::Frontend::create({.headless = true}, error);
    if (!frontend) {
        state.SkipWithError(error.c_str());
        return;
    }
    dawn::Engine engine;
    engine.log().set_stderr(false);
    engine.create("camera").add<dawn::Camera>();
    dawn::GameObject& canvas = engine.create("canvas");
    canvas.add<dawn::Canvas>();
    for (int i = 0; i < 40; ++i) {
        dawn::GameObject& o = engine.create("label" + std::to_string(i), &canvas);
        // Four columns 480 apart and ten rows 108 apart fill 1920 x 1080: i = 39 is column 3, row
        // 9, at (1680, 1026). The row relies on the integer division i / 4.
        o.set_local_position({240.0f + 480.0f * float(i % 4), 54.0f + 108.0f * float(i / 4)});
        auto& panel = o.add<dawn::Image>();
        panel.size = {460, 100};
        panel.color = {40, 50, 70, 255};
        auto& label = o.add<dawn::Label>();
        label.size = {440, 96};
        label.font_size = 26 + 2 * (i % 5);
        label.align = static_cast<dawn::Align>(i % 3);
        // The text repeats every 8 labels and the font size every 5, so the 40 labels are 40
        // different pairs of text and size: label 8 has label 0's text at 32 instead of 26.
        label.set_text(kTexts[i % std::size(kTexts)]);
    }
    frontend->render(engine);  // fills the text cache
    // Read after the warming render, so the counter below holds only the textures made inside the
    // timed loop; 0 means it drew from the cache alone.
    size_t misses = frontend->text_cache_misses();
    for (auto _ : state) frontend->render(engine);
    state.counters["new_textures"] = double(frontend->text_cache_misses() - misses);
}
BENCHMARK(BM_SoftwareFrame40Labels)->Unit(benchmark::kMillisecond);

}  // namespace
