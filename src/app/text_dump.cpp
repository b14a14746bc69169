#include "app/text_dump.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {

namespace {
void append_escaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        if (ch == '\n')
            out += "\\n";
        else if (ch != '\r')
            out += ch;
    }
}
}  // namespace

std::string dump_texts(const Engine& engine) {
    std::string out;
    for (const GameObject* o : engine.objects()) {
        if (o->removed() || !o->active_in_hierarchy()) continue;
        const std::string* text = nullptr;
        if (auto* l = o->get<Label>()) text = &l->text();
        else if (auto* w = o->get<WorldLabel>()) text = &w->text;
        if (!text) continue;
        out += o->name();
        out += '\t';
        append_escaped(out, *text);
        out += '\n';
    }
    return out;
}

}  // namespace dawn::app
