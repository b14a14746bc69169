/*
 * Writes the text for the save's language, or for language 0 without a save, into the Label on the
 * same object; start() does this once, so a later language change needs another refresh().
 */
#include "game/ui/localized_label.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/common/language.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

void localized_label::refresh() {
    Label* label = object().get<Label>();
    if (!label) return;
    auto* save = engine().find<player_savedata>();
    int language = save ? save->language : 0;
    label->set_text(pick_language(language, text_TC, text_EN, text_JP, Language::english));
}

}  // namespace dawn::game
