// The skill catalogue: any text gives complete lists or none, and every record's name and
// description can be shown in every language.
#include <cstddef>
#include <cstdint>

#include "fuzz/check.hpp"
#include "fuzz/game_engine.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::MemoryFiles* files = nullptr;
    // The engine owns the files; the pointer filled in here is not needed afterwards, as the text
    // goes straight to load_lists.
    auto engine = fuzz::make_engine(files);
    auto& sm = engine->create("skill_manager").add<game::skill_manager>();
    const bool read = sm.load_lists(text, "fuzz input");
    if (!read) {
        // A refused text must not leave one list filled: both are checked, and the loops below
        // then run zero times.
        FUZZ_CHECK(sm.mypassiveskilllist.passiveskill.empty());
        FUZZ_CHECK(sm.myactiveskilllist.activeskill.empty());
    }
    for (const auto& p : sm.mypassiveskilllist.passiveskill) {
        for (int language = 0; language < 3; ++language) {
            // The results are thrown away: what is tested is that records built from arbitrary
            // text pass through the formatting without a crash, here with Lv1 put into each
            // language's description.
            const std::string shown = game::with_values(game::description_in(p, language), p.Lv1);
            (void)game::coloured(game::passive_tier_tag(game::name_in(p, language)), shown);
        }
    }
    for (const auto& a : sm.myactiveskilllist.activeskill) {
        for (int language = 0; language < 3; ++language) {
            (void)game::coloured(game::active_bag_tag(game::name_in(a, language)), a.Name_TC);
            (void)game::active_upgrade_tag(game::name_in(a, language));
        }
    }
    return 0;
}
