// The dumps of the script verbs `texts` (every active label as NAME<TAB>TEXT) and `controls`
// (every active control as NAME<TAB>KIND<TAB>x,y,w,h<TAB>interactable).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/renderer.hpp"

namespace dawn {
class Engine;
}

namespace dawn::app {

// One line per label active in the hierarchy, in creation order; line breaks in a text are
// written as the two characters \n.
std::string dump_texts(const Engine& engine);

// One line per control active on a canvas (button, slider, scrollbar, joystick), in drawing
// order; the rectangle in logical pixels (left, top, width, height); interactable is true
// when a click on it now would press it: its own flag on and nothing over its centre.
std::string dump_controls(Engine& engine);

// One line per thing the frame draws, in drawing order, as
// NAME<TAB>KIND<TAB>x,y,w,h<TAB>LAYER<TAB>GROUP: a label by the pixels its glyphs take, a
// widget by its rectangle, world figures and labels where the camera shows them (layer 0);
// canvases count up from 1 in the order they are drawn. GROUP is the piece of the screen the
// thing belongs to: the canvas's child it stands under (a panel with its labels), or itself.
std::string format_boxes(const std::vector<Renderer::Box>& boxes);

// Up to `count` names of the scene's controls closest to `name` (edit distance, then name).
std::vector<std::string> closest_control_names(Engine& engine, std::string_view name, size_t count = 5);

}  // namespace dawn::app
