/*
 * Reads the class prices from assets/classes.json and builds the home menu's class page, together
 * with the question that confirms a purchase. build_class_pages first fills s.front, the
 * classselection, with prices, pictures, names, descriptions and growth columns, then makes the
 * widgets and gives it references to those it updates. Buttons reach classselection through method
 * names bound as strings. The question is built last, and its yes button is the one bound to
 * purchaseCharacter. The goal line and journal page count classes by the length of s.front.cost,
 * so the class page has to be built before the journal page.
 */
#include <climits>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/player/class_table.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

// The index in the result is the class number, and its length is that of the file's list, so it
// can be empty. An unreadable file returns before `sprites` is touched.
std::vector<int> read_class_prices(Engine& e, std::vector<std::string>* sprites) {
    std::vector<int> prices;
    const std::string path = e.services().assets_dir + "/classes.json";
    auto text = e.files().read(path);
    // With exceptions turned off, broken JSON gives a discarded value, and a missing file gives
    // null. Neither is an object, so the one test below covers both, as well as a file whose top
    // level is something else.
    auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        e.log().log_error("classes " + path + " cannot be read; every class is free");
        return prices;
    }
    // Used in the error line only; an index past the end is written as a number, such as "class
    // 6".
    static const char* const kClassNames[] = {"soldier", "akuma", "knight", "mace", "wolf", "goblin"};
    auto costs = root.value("cost", nlohmann::json::array());
    if (!costs.is_array()) {
        // A price list of another kind would sell every class at some made-up price: none is
        // charged, as for a bad entry inside the list.
        e.log().log_error("classes " + path + ": \"cost\" is " + costs.dump() +
                          ", not a list of prices; every class is free");
        // Emptied, the list leaves the loop nothing to index, and the pictures are still read
        // further down.
        costs = nlohmann::json::array();
    }
    for (size_t c = 0; c < costs.size(); ++c) {
        const auto& v = costs[c];
        // The range is tested before the cast to int, because converting a double that int cannot
        // hold is undefined. So 250 is kept, while 2.5, -3 and 3000000000 are each logged and
        // become 0.
        const double d = v.is_number() ? v.get<double>() : -1;
        // A price is a whole number of points the balance can hold; anything else is a fault
        // of the file, and that class is free rather than paying the buyer.
        if (!v.is_number() || d < 0 || d != std::floor(d) || d > INT_MAX) {
            const std::string who =
                c < std::size(kClassNames) ? kClassNames[c] : "class " + std::to_string(c);
            e.log().log_error("classes " + path + ": \"cost\" of " + who + " is " + v.dump() +
                              ", not a whole number of points from 0; it is free");
            // A bad entry still takes its place, or later classes would slide onto a neighbour's
            // price: 100, "x", 300 becomes 100, 0, 300.
            prices.push_back(0);
            continue;
        }
        prices.push_back(static_cast<int>(d));
    }
    // An entry that is not a string becomes an empty name, which keeps the pictures in step with
    // the class numbers.
    if (sprites)
        for (const auto& v : root.value("sprite", nlohmann::json::array()))
            sprites->push_back(v.is_string() ? v.get<std::string>() : "");
    return prices;
}

namespace {

// The growth column of each class, from the class table itself.
std::string growth_column(const ClassGrowth& g) {
    return float_text(g.hp) + "\n" + float_text(g.attack) + "\n" + float_text(g.def) + "\n" +
           float_text(g.speed) + "\n" + float_text(g.luck) + "\n" + float_text(g.exp_rate) + "%";
}

}  // namespace

// Meant to run once for a StartScene: the texts and pictures are appended to the vectors of
// s.front, so a second run would double them.
void build_class_pages(StartScene& s, GameObject& panel) {
    Engine& e = s.e;
    classselection& f = s.front;
    f.cost = read_class_prices(e, &f.sprite_);
    // This array and the three below share one language index (0 TC, 1 EN, 2 JP), so their order
    // must change together.
    const char* suffix[3] = {"_TC", "_EN", "_JP"};
    std::vector<std::string>* names[3] = {&f.Classname_TC, &f.Classname_EN, &f.Classname_JP};
    std::vector<std::string>* data[3] = {&f.currentcharacterdata_TC, &f.currentcharacterdata_EN,
                                         &f.currentcharacterdata_JP};
    std::vector<std::string>* descriptions[3] = {&f.classdescription_TC, &f.classdescription_EN,
                                                 &f.classdescription_JP};
    // Six classes are filled however long the price list is. With c = 1 and l = 2 the text
    // "Classname1_JP" lands in Classname_JP[1].
    for (int c = 0; c < 6; ++c)
        for (int l = 0; l < 3; ++l) {
            names[l]->push_back(s.texts.get("Classname" + std::to_string(c) + suffix[l]));
            descriptions[l]->push_back(s.texts.get("classdesc" + std::to_string(c) + suffix[l]));
            // The column holds numbers only, so the three languages get the same text.
            data[l]->push_back(growth_column(kClassTable[c]));
        }

    f.top_ugui.reset(&make_label(e, panel, "top_ugui", {960, 100}, {1200, 90}, 60, ""));
    make_box(e, panel, "characterframe", {560, 470}, {460, 460});
    Image& picture = make_image(e, panel, "characterimage", {560, 470}, {400, 400}, colors::white);
    f.characterimage.reset(&picture);
    f.classname_ugui.reset(&make_label(e, panel, "classname_ugui", {560, 745}, {600, 90}, 60, ""));
    make_box(e, panel, "class_box", {1250, 420}, {760, 420});
    make_columns(s, panel, {"L_ugui", "R_ugui", {1110, 420}, {1460, 420}, {420, 380}, {220, 380}, 38},
                 f.L_ugui, f.R_ugui);
    f.classdescription_ugui.reset(
        &make_label(e, panel, "classdescription_ugui", {1250, 720}, {820, 150}, 30, ""));

    // Both arrows call nextpage and differ only in the flag: false for this one, true for the
    // next. Their signs are set directly, since they need no translation.
    Button& previous =
        make_captioned(s, panel, "class_previous", {150, 470}, {120, 160}, "class_previous_text", 70);
    caption_of(previous).get<Label>()->set_text("<");
    previous.bind(f, "nextpage", false);
    Button& next = make_captioned(s, panel, "class_next", {1770, 470}, {120, 160}, "class_next_text", 70);
    caption_of(next).get<Label>()->set_text(">");
    next.bind(f, "nextpage", true);

    Button& buy = make_captioned(s, panel, "buybutton", {1250, 860}, {460, 120}, "buyUGUI", 44);
    buy.color = kStartAccent;
    buy.sheet.clear();  // the accent colour marks the purchase
    Label& caption = *caption_of(buy).get<Label>();
    // The caption moves up to make room for the price under it: it covers y 808 to 868, the price
    // 870 to 914, both within the button's 800 to 920.
    caption.object().set_position({1250, 838});
    caption.size = {440, 60};
    f.buyUGUI.reset(&caption);
    f.buyCostUGUI.reset(&make_label(e, buy.object(), "buyCostUGUI", {1250, 892}, {440, 44}, 30, ""));
    // The tap only asks; the purchase itself is bound to the question's yes button.
    buy.bind(f, "ask_unlock");
    f.buybutton.reset(&buy);

    Button& back = make_closer(s, panel, "class_back", {300, 1000}, {340, 100}, "backbtUGUI", 40);
    f.backbtUGUI.reset(caption_of(back).get<Label>());
    Button& start = make_captioned(s, panel, "startbutton", {1620, 1000}, {420, 100}, "startUGUI", 44);
    start.color = kStartAccent;
    start.sheet.clear();
    f.startUGUI.reset(caption_of(start).get<Label>());
    f.startbutton.reset(&start);
    build_unlock_question(s);
}

void build_unlock_question(StartScene& s) {
    Engine& e = s.e;
    classselection& f = s.front;
    // Over the class page, which stays in view around it, and over a note about its controls.
    GameObject& canvas = make_canvas(e, "unlock_canvas", kUnlockCanvasOrder);
    GameObject& ask = e.create("unlock_panel", &canvas);
    ask.set_position({960, 540});
    // The shade covers the whole screen and catches input, so the class page under it cannot be
    // tapped while the question is open.
    make_image(e, ask, "unlock_panel_shade", {960, 540}, {1920, 1080}, {0, 0, 0, 160}).catch_input = true;
    make_box(e, ask, "unlock_panel_box", {960, 540}, {1000, 400});
    Label& question = make_label(e, ask, "unlock_question", {960, 470}, {900, 140}, 44, "");
    f.unlock_question.reset(&question);
    // The question label starts empty; classselection holds the sentence in three languages along
    // with the label to write it in.
    f.unlock_ask_TC = s.texts.get("unlock_ask_TC");
    f.unlock_ask_EN = s.texts.get("unlock_ask_EN");
    f.unlock_ask_JP = s.texts.get("unlock_ask_JP");
    Button& yes = make_captioned(s, ask, "unlock_yes", {760, 630}, {340, 100}, "unlock_yes_text", 40);
    yes.color = kStartAccent;
    yes.sheet.clear();
    s.texts.localize(caption_of(yes), "unlock_yes");
    yes.bind(f, "purchaseCharacter");
    // The same tap that buys also hides the question, with no condition here on how the purchase
    // went.
    on_tap_show(yes, ask, false);
    Button& no = make_closer(s, ask, "unlock_no", {1160, 630}, {340, 100}, "unlock_no_text", 40);
    s.texts.localize(caption_of(no), "unlock_no");
    // Hidden until asked for; classselection gets the panel's reference so that it can open it.
    ask.set_active(false);
    f.unlock_panel.reset(&ask);
}

}  // namespace dawn::game
