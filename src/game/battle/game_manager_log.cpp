// The battle log: the five newest lines, oldest on the first row.
#include "engine/format.hpp"
#include "engine/sequence.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/game_manager.hpp"
#include "game/common/language.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

namespace {
constexpr size_t kKeptLines = 5;
constexpr float kRefreshSeconds = 0.1f;

// A line's text before and after its number (lines without a number have no `after`).
struct Texts {
    // In the victory row this text is a whole template whose {0} takes the number, and `after` is
    // null there, so that row must not be joined the way the hit rows are.
    const char* before;
    const char* after;
};
// [line][language: 0 TC, 1 EN, 2 JP]
constexpr Texts kLines[][3] = {
    {{"<color=#93FF93>遭遇敵人</color>。", ""},
     {"<color=#93FF93>Enemy encountered</color>.", ""},
     {"<color=#93FF93>敵と遭遇した</color>。", ""}},
    {{"<color=#79FF79>你展開了攻擊</color>。", ""},
     {"<color=#79FF79>You launched an attack</color>.", ""},
     {"<color=#79FF79>あなたが攻撃を開始した</color>。", ""}},
    {{"<color=#FF8040>敵人展開了攻擊</color>。", ""},
     {"<color=#FF8040>The enemy attacks</color>.", ""},
     {"<color=#FF8040>敵の攻撃！</color>", ""}},
    {{"<color=#79FF79>你展開了攻擊</color>。", ""},
     {"<color=#79FF79>You launched an attack</color>.", ""},
     {"<color=#79FF79>あなたの攻撃！</color>", ""}},
    {{"<color=#FF8040>敵人展開了攻擊</color>。", ""},
     {"<color=#FF8040>The enemy attacks</color>.", ""},
     {"<color=#FF8040>敵が攻撃を仕掛けてきた</color>。", ""}},
    {{"<color=#80FFFF>你</color>對<color=#FFAF60>敵人</color>造成【<color=#FFE153>", "</color>】的傷害。"},
     {"<color=#80FFFF>You</color> inflicted <color=#FFE153>",
      "</color> damage on the <color=#FFAF60>enemy</color>."},
     {"<color=#80FFFF>あなた</color>の攻撃<color=#FFAF60>敵</color>に【<color=#FFE153>",
      "</color>】ダメージ！"}},
    {{"<color=#FFAF60>敵人</color>對<color=#80FFFF>你</color>造成【<color=#FFE153>", "</color>】的傷害。"},
     {"<color=#FFAF60>The enemy</color> dealt <color=#FFE153>",
      "</color> damage to <color=#80FFFF>you</color>."},
     {"<color=#FFAF60>敵</color>が<color=#80FFFF>あなた</color>に【<color=#FFE153>", "</color>】ダメージ！"}},
    {{"<color=#53FF53>反彈</color>【<color=#FFE153>", "</color>】傷害。"},
     {"<color=#53FF53>Reflected</color> <color=#FFE153>", "</color> damage."},
     {"<color=#53FF53>反射</color>【<color=#FFE153>", "</color>】ダメージを返した！"}},
    {{"敵人倒下，獲得【{0}】經驗。", nullptr},
     {"Enemy defeated. Earned 【{0}】 EXP.", nullptr},
     {"敵を倒して、【{0}】の経験値を獲得した。", nullptr}},
    {{"你輸了。", ""}, {"You were defeated.", ""}, {"あなたは敗北しました。", ""}},
};
}  // namespace

// Picks the row by the enum's integer value, so the rows of kLines must stay in the order of
// BattleLine. Rows that carry no number ignore `n`.
std::string battle_line(BattleLine line, int language, long long n) {
    int column = language_column(language, Language::english);
    if (line == BattleLine::defeat) column = language_column(language, Language::japanese);
    const Texts& t = kLines[static_cast<int>(line)][column];
    switch (line) {
        case BattleLine::player_hit:
        case BattleLine::enemy_hit:
        case BattleLine::reflected: return std::string(t.before) + int_text(n) + t.after;
        // The experience passes through float here, so numbers beyond about 16.7 million can lose
        // their last digits in the text.
        case BattleLine::victory: return fill_args(t.before, float_text(static_cast<float>(n)));
        default: return t.before;
    }
}

int game_manager::log_language() const { return psd ? psd->language : 0; }

// The text is moved into the sequence's own parameter, so it outlives this call and the wait
// inside the sequence.
void game_manager::add_battleData(std::string content) {
    start_sequence(add_battleData_(std::move(content)));
}

// Stores the line at once but trims and redraws after the wait, each run dropping at most one
// line. Two lines added to a full list of five make seven; the first refresh cuts it to six, the
// second to five, and the rows then show the newest ones.
Sequence game_manager::add_battleData_(std::string content) {
    // The observer must read the text before the next statement moves it away.
    if (line_observer) line_observer(content);
    battlecontentlist.push_back(std::move(content));
    co_await wait(kRefreshSeconds);
    if (battlecontentlist.size() > kKeptLines) battlecontentlist.erase(battlecontentlist.begin());
    // Rows beyond the list's length are left as they are, which works because
    // reset_battle_word_Data blanks them all when it empties the list.
    const size_t rows = std::min(battlecontent_UGUI.size(), battlecontentlist.size());
    for (size_t i = 0; i < rows; ++i) {
        const std::string& line = battlecontentlist[i];
        Label* label = battlecontent_UGUI[i].get();
        // The row objects may be fewer than the labels; a label without one is still written.
        GameObject* row = i < battlecontent_GO.size() ? battlecontent_GO[i].get() : nullptr;
        if (line.empty()) {
            if (label) label->set_text("");
            if (row) row->set_active(false);
        } else {
            if (row) row->set_active(true);
            if (label) label->set_text(line);
        }
    }
}

// A refresh still waiting when this runs finds an empty list, so it trims nothing and draws
// nothing over the cleared rows.
void game_manager::reset_battle_word_Data() {
    battlecontentlist.clear();
    for (size_t i = 0; i < battlecontent_UGUI.size(); ++i) {
        if (Label* label = battlecontent_UGUI[i].get()) label->set_text("");
        if (i < battlecontent_GO.size())
            if (GameObject* row = battlecontent_GO[i].get()) row->set_active(false);
    }
}

}  // namespace dawn::game
