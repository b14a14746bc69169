// The sheet families the generator draws; each appends its sheets to `out`.
#pragma once

#include <functional>
#include <vector>

#include "pixel.hpp"

namespace artgen {

void class_sheets(std::vector<Sheet>& out);
void enemy_sheets(std::vector<Sheet>& out);
void boss_sheets(std::vector<Sheet>& out);
void effect_sheets(std::vector<Sheet>& out);
void ui_sheets(std::vector<Sheet>& out);
void icon_sheets(std::vector<Sheet>& out);
void backdrop_sheets(std::vector<Sheet>& out);
// One phase (0-3) of a figure drawn from shapes, with an aura for the strong ones.
Image enemy_frame(const Palette& palette, int size, const std::function<void(Grid&, float, int)>& draw,
                  bool aura, int phase);
// A sheet of one picture in the state "normal".
Sheet single(std::string name, std::string note, Image img, int slice = 0, std::string group = "ui");
// The icon at a size (the logo sheet is among the ui sheets).
Image icon_image(int size);
// The icon for a launcher that crops it to its own shape (a web app's "maskable" icon).
Image maskable_icon_image(int size);

}  // namespace artgen
