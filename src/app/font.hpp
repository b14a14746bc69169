// The game's typeface: a CJK font found through fontconfig, in two faces: Traditional Chinese
// forms and Japanese forms, so a character the two languages share shows the glyph of the
// language on screen. Each face is opened once and set to each pixel size as it is needed.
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

inline constexpr int kFaceTraditionalChinese = 0;
inline constexpr int kFaceJapanese = 1;
inline constexpr int kFaces = 2;
// The face for a language index of the save record: Japanese forms for 2, else Traditional
// Chinese (English draws its Latin letters from the same face).
inline int face_for_language(int language) { return language == 2 ? kFaceJapanese : kFaceTraditionalChinese; }

// Noto Sans CJK TC, else JP, regular. Fontconfig runs once per process; later calls reuse
// the answer. On failure `error` tells which package to install.
std::optional<FontFile> find_cjk_font(std::string& error);
// The Japanese face (Noto Sans CJK JP), or nullopt when only another face is installed.
std::optional<FontFile> find_japanese_font();

class FontLibrary {
  public:
    // Initialises SDL_ttf and finds the font; null with `error` set on failure.
    static std::unique_ptr<FontLibrary> open(std::string& error);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at an em size in pixels (clamped to 1..512) in a face (kFace...); null if it
    // cannot be opened. One open font serves every size of its face (each open font of the
    // CJK collection holds megabytes): the pointer keeps its size until the next call.
    TTF_Font* at_size(int pixels, int face = kFaceTraditionalChinese);
    const FontFile& file(int face = kFaceTraditionalChinese) const;

  private:
    FontLibrary(FontFile file, std::optional<FontFile> japanese)
        : file_(std::move(file)), japanese_(std::move(japanese)) {}
    FontFile file_;
    std::optional<FontFile> japanese_;  // absent: the main face serves Japanese too
    TTF_Font* fonts_[kFaces] = {};      // by face, opened on first use
    int sizes_[kFaces] = {};            // the pixel size each is set to
};

}  // namespace dawn::app
