#include "game/ui/save_notice.hpp"

#include "engine/format.hpp"
#include "game/common/language.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr int kNoticeCanvasOrder = 100;  // over the panels, the balance and the first-launch panel
const char* const kReasonKeys[4] = {"savefail_full", "savefail_readonly", "savefail_permission",
                                    "savefail_other"};
}  // namespace

const std::string& save_notice::line(SaveFailure failure, int language) const {
    const int l = language_column(language, Language::english);
    return lines[static_cast<size_t>(l)][static_cast<size_t>(failure) - 1];
}

void save_notice::update() {
    player_savedata* record = player_savedata::instance.get();
    const SaveFailure failure = record ? record->save_failure : SaveFailure::none;
    const int language = record ? record->language : 0;
    if (failure == shown_ && language == shown_language_) return;
    shown_ = failure;
    shown_language_ = language;
    if (GameObject* b = box.get()) b->set_active(failure != SaveFailure::none);
    if (Label* t = text.get()) t->set_text(failure == SaveFailure::none ? "" : line(failure, language));
}

void build_save_notice(Engine& e) {
    const TextTable texts = TextTable::load(e, "save");
    GameObject& canvas = make_canvas(e, "save_notice_canvas", kNoticeCanvasOrder);
    save_notice& notice = canvas.add<save_notice>();
    // A thin strip along the bottom edge, below every screen's lowest controls: the titles
    // along the top stay readable, and it takes no tap, so nothing under it stops working.
    Image& box = make_image(e, canvas, "save_notice_box", {960, 1065}, {1880, 30}, {120, 30, 30, 255});
    box.corner = 8;
    Label& text = make_label(e, box.object(), "save_notice", {960, 1065}, {1860, 30}, 22, "");
    text.wrap = false;
    notice.box.reset(&box.object());
    notice.text.reset(&text);
    const char* suffix[3] = {"_TC", "_EN", "_JP"};
    for (int l = 0; l < 3; ++l) {
        for (int r = 0; r < 4; ++r)
            notice.lines[l][r] = fill_args(texts.get(std::string("savefail") + suffix[l]),
                                           texts.get(kReasonKeys[r] + std::string(suffix[l])));
        // An unreadable save is no failed write: its line says why and that play goes on unsaved.
        notice.lines[l][4] = texts.get(std::string("saveunreadable") + suffix[l]);
    }
    box.object().set_active(false);
}

}  // namespace dawn::game
