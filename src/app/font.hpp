// The game's one typeface: a CJK font found through fontconfig, one face set to each pixel size
// as it is needed.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>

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

    // The font at an em size in pixels (clamped to 1..512); null if it cannot be opened. One
    // face serves every size (each open face of the CJK font costs megabytes): the pointer
    // holds its size until the next call.
    TTF_Font* at_size(int pixels);
    const FontFile& file() const { return file_; }

  private:
    explicit FontLibrary(FontFile file) : file_(std::move(file)) {}
    FontFile file_;
    TTF_Font* font_ = nullptr;
    int size_ = 0;
};

}  // namespace dawn::app
