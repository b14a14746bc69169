/*
 * Turns a sheet's JSON into a checked SpriteSheet, caches it by name and picks the frame to show
 * at a given time. SheetLibrary::get reads the JSON, has parse_sprite_sheet validate it, then
 * measures the image with png_size and lets frames_outside refuse a grid too large for it. From
 * then on sheet_frame chooses a state and the time to use, frame_at turns that time into a frame
 * index, and frame_rect maps the index to pixels. Parsing stops at the first bad field, so a
 * cached sheet has frame indices below its frame count and a default state that exists.
 */
#include "engine/sprite_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"

namespace dawn {

// With frames {0, 1, 2, 1} at 0.18 s, t = 0.8 gives step 4: looping wraps it to entry 0 (frame 0),
// not looping holds entry 3 (frame 1). An empty list gives frame 0.
int SheetState::frame_at(double t) const {
    if (frames.empty()) return 0;
    const long long n = static_cast<long long>(frames.size());
    long long step = 0;
    // A zero frame time and a negative, infinite or NaN t stay on step 0. The cap of 1e15 keeps
    // the quotient within long long, since casting a larger double would be undefined.
    if (frame_time > 0 && std::isfinite(t) && t > 0)
        step = static_cast<long long>(std::min(t / frame_time, 1e15));
    step = loop ? step % n : std::min(step, n - 1);
    return frames[static_cast<size_t>(step)];
}

const SheetState* SpriteSheet::state(std::string_view name) const {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

// Frames count row by row from the top left: in 8 columns of 32 x 32, frame 10 is column 2, row 1,
// so the rectangle starts at (64, 32). The floor of one column avoids dividing by zero on a sheet
// that did not come from the parser.
Rect SpriteSheet::frame_rect(int frame) const {
    const int cols = std::max(columns, 1);
    const int column = frame % cols, row = frame / cols;
    return {float(column * frame_width), float(row * frame_height), float(frame_width), float(frame_height)};
}

std::optional<SpriteSheet> parse_sprite_sheet(std::string_view text, std::string& error) {
    // Ordered: a sheet without "default" shows the state it lists first.
    using json = nlohmann::ordered_json;
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the next test.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto positive = [&](const char* key, int& out) {
        const json* v = doc.contains(key) ? &doc[key] : nullptr;
        // Compared as long long before narrowing to int. The limit of 65536 also keeps the int sum
        // of frames and columns in frames_outside from overflowing.
        if (!v || !v->is_number_integer() || v->get<long long>() <= 0 || v->get<long long>() > 1 << 16) {
            error = std::string("\"") + key + "\" must be a positive whole number";
            return false;
        }
        out = v->get<int>();
        return true;
    };
    SpriteSheet sheet;
    if (!doc.contains("image") || !doc["image"].is_string()) {
        error = "\"image\" must be a file name";
        return std::nullopt;
    }
    sheet.image = doc["image"].get<std::string>();
    if (!positive("frame_width", sheet.frame_width) || !positive("frame_height", sheet.frame_height) ||
        !positive("columns", sheet.columns) || !positive("frames", sheet.frame_count))
        return std::nullopt;
    if (doc.contains("slice")) {
        const json& s = doc["slice"];
        // Two borders must leave at least one pixel between them: a 32 x 32 frame takes a slice of
        // up to 15.
        if (!s.is_number_integer() || s.get<int>() < 0 ||
            2 * s.get<int>() >= std::min(sheet.frame_width, sheet.frame_height)) {
            error = "\"slice\" must be a border smaller than half a frame";
            return std::nullopt;
        }
        sheet.slice = s.get<int>();
    }
    if (!doc.contains("states") || !doc["states"].is_object() || doc["states"].empty()) {
        error = "\"states\" must name at least one state";
        return std::nullopt;
    }
    for (const auto& [name, s] : doc["states"].items()) {
        const std::string where = "state \"" + name + "\": ";
        SheetState state;
        if (!s.is_object() || !s.contains("frames") || !s["frames"].is_array() || s["frames"].empty()) {
            error = where + "\"frames\" must list at least one frame";
            return std::nullopt;
        }
        for (const json& f : s["frames"]) {
            // Needs frame_count, so the grid fields are read before the states.
            if (!f.is_number_integer() || f.get<long long>() < 0 || f.get<long long>() >= sheet.frame_count) {
                error = where + "frame " + f.dump() + " is not in the sheet";
                return std::nullopt;
            }
            state.frames.push_back(f.get<int>());
        }
        if (s.contains("frame_time")) {
            if (!s["frame_time"].is_number() || !(s["frame_time"].get<double>() > 0)) {
                error = where + "\"frame_time\" must be a positive number of seconds";
                return std::nullopt;
            }
            state.frame_time = s["frame_time"].get<float>();
        }
        // A missing "loop" keeps the default of true, while a value that is not a boolean counts
        // as false. A "param" that is not a string is ignored.
        if (s.contains("loop")) state.loop = s["loop"].is_boolean() && s["loop"].get<bool>();
        if (s.contains("param") && s["param"].is_string()) state.param = s["param"].get<std::string>();
        sheet.states.emplace(name, std::move(state));
    }
    // The fallback comes from the ordered document because sheet.states sorts by name: with "idle"
    // listed before "Run", the map would put "Run" first.
    sheet.default_state = doc.contains("default") && doc["default"].is_string()
                              ? doc["default"].get<std::string>()
                              : doc["states"].begin().key();
    if (!sheet.state(sheet.default_state)) {
        error = "\"default\" names no state of the sheet";
        return std::nullopt;
    }
    return sheet;
}

// When several params are true at once, the state whose name sorts first wins. Such a state runs
// on the shared clock, so it may start in the middle of its cycle; the animator's current state
// runs on its own state time and starts at its first frame.
int sheet_frame(const SpriteSheet& sheet, const Animator* animator, double clock) {
    if (animator) {
        for (const auto& [name, s] : sheet.states)
            if (!s.param.empty() && animator->get_bool(s.param)) return s.frame_at(clock);
        if (const SheetState* s = sheet.state(animator->current()))
            return s->frame_at(animator->state_time());
    }
    const SheetState* s = sheet.state(sheet.default_state);
    return s ? s->frame_at(clock) : 0;
}

std::optional<std::pair<int, int>> png_size(std::string_view bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width and height big-endian.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first, as the header fields end at byte 24 and the later reads do not
    // check bounds.
    if (bytes.size() < 24 ||
        bytes.compare(0, 8, std::string_view(reinterpret_cast<const char*>(kSignature), 8)) != 0 ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto word = [&](size_t at) {
        unsigned long v = 0;
        // The cast to unsigned char keeps bytes above 127 from turning negative and spoiling the
        // higher bits. Bytes 0, 0, 1, 0 give 256.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const unsigned long w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return std::nullopt;
    return std::pair<int, int>{int(w), int(h)};
}

// Measures the used part of the grid: 20 frames in 8 columns need 8 columns and (20 + 7) / 8 = 3
// rows, so 256 x 96 pixels at 32 x 32. With fewer frames than columns, the unused columns are not
// required. The sheet must have at least one column, which the parser ensures.
std::string frames_outside(const SpriteSheet& sheet, int image_width, int image_height) {
    const long long cols = std::min<long long>(sheet.columns, sheet.frame_count);
    const long long rows = (sheet.frame_count + sheet.columns - 1) / sheet.columns;
    if (cols * sheet.frame_width <= image_width && rows * sheet.frame_height <= image_height) return "";
    return "\"frames\": " + std::to_string(sheet.frame_count) + " frames of " +
           std::to_string(sheet.frame_width) + " x " + std::to_string(sheet.frame_height) + " in " +
           std::to_string(sheet.columns) + " columns lie outside the image " + sheet.image + " (" +
           std::to_string(image_width) + " x " + std::to_string(image_height) + ")";
}

// The returned pointer belongs to the library and holds until clear(). The key is the name alone,
// so assets_dir matters only on the first request for a name.
const SpriteSheet* SheetLibrary::get(const std::string& assets_dir, const std::string& name,
                                     const FileSystem& files, Log& log) {
    // A null entry is a hit as well, which keeps a failed sheet from being read and logged again.
    if (auto it = sheets_.find(name); it != sheets_.end()) return it->second.get();
    const std::string path = assets_dir + "/sprites/" + name + ".json";
    std::unique_ptr<SpriteSheet> sheet;
    std::string error;
    if (auto text = files.read(path)) {
        if (auto parsed = parse_sprite_sheet(*text, error)) {
            // Frames past the image's edge would draw whatever lies beyond it: refuse the sheet.
            std::string image_error;
            auto image = files.read(assets_dir + "/sprites/" + parsed->image, kAssetReadCap, image_error);
            auto size = image ? png_size(*image) : std::nullopt;
            // When the image cannot be read or has no PNG header, there is no size to compare with
            // and the sheet is accepted on its JSON alone.
            error = size ? frames_outside(*parsed, size->first, size->second) : "";
            if (error.empty()) sheet = std::make_unique<SpriteSheet>(std::move(*parsed));
        }
    } else {
        error = "no such file";
    }
    if (!sheet) log.log_error("sprite sheet " + path + ": " + error);
    return sheets_.emplace(name, std::move(sheet)).first->second.get();
}

}  // namespace dawn
