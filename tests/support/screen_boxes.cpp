#include "support/screen_boxes.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace dawn::test {

namespace {

constexpr float kScreenW = 1920, kScreenH = 1080;
// Boxes that meet by less than this in either direction only touch: a rim's pixel, a rounding.
constexpr float kTouch = 2;

bool is_control(const ScreenBox& b) {
    return b.kind == "button" || b.kind == "slider" || b.kind == "scrollbar" || b.kind == "joystick";
}
bool is_text(const ScreenBox& b) { return b.kind == "label" || b.kind == "world_label"; }
bool in_world(const ScreenBox& b) { return b.layer == 0; }
// A backdrop, a page or a dialog's shade: drawn to lie under (or over) everything else.
bool is_layer(const ScreenBox& b) { return b.kind == "image" && b.w * b.h >= kScreenW * kScreenH / 4; }

ScreenBox clipped(ScreenBox b) {
    float right = std::min(b.x + b.w, kScreenW), bottom = std::min(b.y + b.h, kScreenH);
    b.x = std::max(b.x, 0.0f);
    b.y = std::max(b.y, 0.0f);
    b.w = right - b.x;
    b.h = bottom - b.y;
    return b;
}

bool meet(const ScreenBox& a, const ScreenBox& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kTouch && h > kTouch;
}

bool inside(const ScreenBox& inner, const ScreenBox& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// `a` is drawn before `b`.
bool judged(const ScreenBox& a, const ScreenBox& b) {
    if (a.group == b.group) return false;  // a panel and its own labels
    // What lies wholly on a panel drawn before it is the panel's content (the meters on their box).
    if (a.kind == "image" && a.layer == b.layer && inside(b, a)) return false;
    if (is_control(a) || is_control(b)) return true;
    if (in_world(a) || in_world(b)) return false;  // the camera moves the world under the panels
    if (is_text(a) && is_text(b)) return true;
    return is_text(a) || is_text(b) || (a.kind == "image" && b.kind == "image");
}

std::string describe(const ScreenBox& b) {
    std::ostringstream s;
    s << b.name << " (" << b.kind << " " << b.x << "," << b.y << "," << b.w << "," << b.h << ")";
    return s.str();
}

}  // namespace

std::vector<ScreenBox> read_boxes(const std::string& path) {
    std::vector<ScreenBox> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ScreenBox b;
        std::string rect, layer;
        if (!std::getline(fields, b.name, '\t') || !std::getline(fields, b.kind, '\t') ||
            !std::getline(fields, rect, '\t') || !std::getline(fields, layer, '\t') ||
            !std::getline(fields, b.group))
            continue;
        char comma;
        std::istringstream r(rect);
        r >> b.x >> comma >> b.y >> comma >> b.w >> comma >> b.h;
        b.layer = std::stoi(layer);
        out.push_back(b);
    }
    return out;
}

std::vector<std::string> overlaps(const std::vector<ScreenBox>& boxes) {
    std::vector<ScreenBox> shown;
    for (const ScreenBox& b : boxes) {
        ScreenBox c = clipped(b);
        if (c.w > 0 && c.h > 0 && !is_layer(c)) shown.push_back(c);
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (judged(shown[i], shown[j]) && meet(shown[i], shown[j]))
                out.push_back(describe(shown[i]) + " meets " + describe(shown[j]));
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace dawn::test
