// Sprite sheets: one PNG of equal frames in a grid, described by a JSON file of the same stem
// in assets/sprites (frame size, grid, animation states). Which frame an object shows follows
// its Animator: the frame selection lives here, the drawing in the front end.
//
//   {"image": "class_soldier_battle.png", "frame_width": 32, "frame_height": 32,
//    "columns": 8, "frames": 20, "default": "idle", "slice": 0,
//    "states": {"idle": {"frames": [0, 1, 2, 1], "frame_time": 0.18, "loop": true},
//               "Run": {"frames": [4, 5, 6, 7], "frame_time": 0.1, "loop": true, "param": "Run"}}}
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.hpp"

namespace dawn {

class Animator;
class FileSystem;
class Log;

struct SheetState {
    std::vector<int> frames;  // indices into the sheet, shown in order
    float frame_time = 0.1f;  // game seconds per frame
    bool loop = true;         // false: holds the last frame
    std::string param;        // an Animator bool that, while true, shows this state ("Run")

    float seconds() const { return frame_time * float(frames.size()); }
    // The frame shown `t` seconds into the state.
    int frame_at(double t) const;
};

struct SpriteSheet {
    std::string image;  // PNG file beside the JSON
    int frame_width = 0, frame_height = 0;
    int columns = 1;
    int frame_count = 0;
    std::string default_state;  // shown when the animator plays nothing the sheet has
    int slice = 0;              // nine-patch border in source pixels (UI skin); 0 stretches
    std::map<std::string, SheetState, std::less<>> states;

    const SheetState* state(std::string_view name) const;
    // The frame's rectangle in the image, in source pixels.
    Rect frame_rect(int frame) const;
};

// Reads a sheet's JSON; nullopt with `error` naming the field on bad data.
std::optional<SpriteSheet> parse_sprite_sheet(std::string_view json, std::string& error);

// The width and height a PNG file's header gives; none when the bytes are no PNG.
std::optional<std::pair<int, int>> png_size(std::string_view bytes);
// Empty when every frame of the sheet lies inside an image of this size; else what lies
// outside, naming the field and the image.
std::string frames_outside(const SpriteSheet& sheet, int image_width, int image_height);

// The frame an object with this sheet shows now. In order: a state whose `param` is a true
// bool of the animator (the map's "Run"); the animator's current state, at its state time; the
// sheet's default state, at `clock` (game seconds, so idle loops run without an animator).
int sheet_frame(const SpriteSheet& sheet, const Animator* animator, double clock);

// Sheets by name (file stem under assets_dir/sprites), read on first use. A missing or bad
// sheet is logged once and stays absent.
class SheetLibrary {
  public:
    const SpriteSheet* get(const std::string& assets_dir, const std::string& name, const FileSystem& files,
                           Log& log);
    void clear() { sheets_.clear(); }

  private:
    std::unordered_map<std::string, std::unique_ptr<SpriteSheet>> sheets_;  // null: failed
};

}  // namespace dawn
