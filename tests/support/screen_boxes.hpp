// Reading the script driver's `boxes` dump and finding what on a screen covers what the player
// needs to see or press.
#pragma once

#include <string>
#include <vector>

namespace dawn::test {

struct ScreenBox {
    std::string name, kind;  // kind: label, image, button, slider, scrollbar, joystick, sprite, world_label
    float x = 0, y = 0, w = 0, h = 0;
    int layer = 0;  // 0 the world; canvases from 1 up in drawing order
    std::string group;
};

// The lines of a `boxes` dump; none when the file cannot be read.
std::vector<ScreenBox> read_boxes(const std::string& path);

// One line per pair of things of different groups that meet on the screen where neither may
// stand over the other: a control with anything (a label, a figure, a panel or another control),
// a label with a label, a panel with a label or a panel of the screen's own overlays. What lies
// off the screen, full-screen layers (backdrops, shades) and world things among themselves are
// not judged, nor what lies wholly on a panel of its own layer drawn before it (its content).
std::vector<std::string> overlaps(const std::vector<ScreenBox>& boxes);

// Every line of `overlaps` joined, for a test's message.
std::string joined(const std::vector<std::string>& lines);

}  // namespace dawn::test
