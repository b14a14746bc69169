/*
 * Writes the state of the scene as tab-separated text, one line per label, control or drawn box,
 * and suggests control names close to a mistyped one. The dumps read the scene as it is at the
 * call and keep the order in which the engine or the caller lists the items. Rectangles share one
 * format through rect_text.
 */
#include "app/text_dump.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {

namespace {
// Writes a line break as a backslash and an n and drops carriage returns, so a text of several
// lines stays on one line of the dump.
void append_escaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        if (ch == '\n')
            out += "\\n";
        else if (ch != '\r')
            out += ch;
    }
}
// A rectangle as the dumps write it: x,y,w,h in logical pixels.
std::string rect_text(const Rect& r) {
    return float_text(r.x) + "," + float_text(r.y) + "," + float_text(r.w) + "," + float_text(r.h);
}

}  // namespace

std::string dump_texts(const Engine& engine) {
    std::string out;
    for (const GameObject* o : engine.objects()) {
        if (o->removed() || !o->active_in_hierarchy()) continue;
        const std::string* text = nullptr;
        // An object with both kinds of label is listed once, with the text of its Label.
        if (auto* l = o->get<Label>())
            text = &l->text();
        else if (auto* w = o->get<WorldLabel>())
            text = &w->text;
        if (!text) continue;
        out += o->name();
        out += '\t';
        append_escaped(out, *text);
        out += '\n';
    }
    return out;
}

std::string dump_controls(Engine& engine) {
    std::string out;
    Ui& ui = engine.ui();
    for (const ControlInfo& c : ui.controls()) {
        // Being interactable is not enough: the hit test at the control's centre must find this
        // same control, so one with something else on top there is written as false.
        bool reachable = c.interactable && ui.hit_at(c.rect.centre()).control == c.control;
        out += c.object->name();
        out += '\t';
        out += c.kind;
        out += '\t';
        out += rect_text(c.rect);
        out += reachable ? "\ttrue\n" : "\tfalse\n";
    }
    return out;
}

// Both the object and the group of a box are dereferenced, so neither may be null.
std::string format_boxes(const std::vector<Renderer::Box>& boxes) {
    std::string out;
    for (const Renderer::Box& b : boxes) {
        out += b.object->name();
        out += '\t';
        out += b.kind;
        out += '\t';
        out += rect_text(b.rect);
        out += '\t';
        out += std::to_string(b.layer);
        out += '\t';
        out += b.group->name();
        out += '\n';
    }
    return out;
}

namespace {
// Levenshtein distance, the fewest single-character insertions, deletions and replacements: "play"
// to "plan" gives 1. One row of the table is enough, as each new row needs just the one before it.
size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j - 1, which row[j - 1] no longer has once it is
        // overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}
}  // namespace

std::vector<std::string> closest_control_names(Engine& engine, std::string_view name, size_t count) {
    // Every control of the scene, shown or not: a hidden one is still a name a script may use.
    std::vector<std::pair<size_t, std::string>> found;
    for (const GameObject* o : engine.objects()) {
        if (o->removed() ||
            !(o->get<Button>() || o->get<Joystick>() || o->get<Slider>() || o->get<Scrollbar>()))
            continue;
        // Objects may share a name, and a repeated one would use up a place among the suggestions.
        if (std::none_of(found.begin(), found.end(), [&](const auto& f) { return f.second == o->name(); }))
            found.emplace_back(edit_distance(name, o->name()), o->name());
    }
    // Pairs sort by distance first and then by name, so equally close names come out in a fixed
    // order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (size_t i = 0; i < found.size() && i < count; ++i) out.push_back(found[i].second);
    return out;
}

}  // namespace dawn::app
