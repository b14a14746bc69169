// The game's one typeface: a CJK font found through fontconfig, opened per pixel size.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace dawn::app {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
    std::string family;
};

// Noto Sans CJK TC, else JP, regular. Fontconfig runs once per process; later calls reuse
// the answer. On failure `error` tells which package to install.
std::optional<FontFile> find_cjk_font(std::string& error);

class FontLibrary {
  public:
    // Initialises SDL_ttf and finds the font; null with `error` set on failure.
    static std::unique_ptr<FontLibrary> open(std::string& error);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at an em size in pixels (clamped to 1..512); null if it cannot be opened.
    TTF_Font* at_size(int pixels);
    const FontFile& file() const { return file_; }

  private:
    explicit FontLibrary(FontFile file) : file_(std::move(file)) {}
    FontFile file_;
    std::unordered_map<int, TTF_Font*> sizes_;
};

}  // namespace dawn::app
