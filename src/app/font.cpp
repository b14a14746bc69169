#include "app/font.hpp"

#if !defined(DAWNRPG_BUNDLED_FONTS)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace dawn::app {

namespace {

struct Found {
    std::optional<FontFile> main, japanese;
};

#if defined(DAWNRPG_BUNDLED_FONTS)
// The web build has no fontconfig: it carries the two faces as subsets holding every character
// the game shows (tools/webfonts).
constexpr const char* kNotFound = "no CJK font found: the faces in " DAWNRPG_BUNDLED_FONTS " are missing";

std::optional<FontFile> bundled(const char* file, const char* family) {
    std::error_code ec;
    std::string path = std::string(DAWNRPG_BUNDLED_FONTS) + "/" + file;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return FontFile{path, 0, family};
}

Found search() {
    return {bundled("dawnrpg-tc.otf", "Noto Sans CJK TC"), bundled("dawnrpg-jp.otf", "Noto Sans CJK JP")};
}
#else
constexpr const char* kFamilies[] = {"Noto Sans CJK TC", "Noto Sans CJK JP"};
constexpr const char* kNotFound =
    "no CJK font found: install the Debian package fonts-noto-cjk "
    "(fontconfig found no \"Noto Sans CJK\")";

// Fontconfig always answers with its best substitute, so the match must prove itself: a file
// that exists and a family name that says CJK.
std::optional<FontFile> match(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;

    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    std::error_code ec;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        std::filesystem::exists(reinterpret_cast<const char*>(file), ec)) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            std::string family_name(reinterpret_cast<const char*>(name));
            if (family_name.find("CJK") == std::string::npos) continue;
            int index = 0;
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            out = FontFile{reinterpret_cast<const char*>(file), index, family_name};
            break;
        }
    }
    FcPatternDestroy(found);
    return out;
}

Found search() {
    // A private configuration, destroyed afterwards, leaves no fontconfig state behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    Found found;
    for (const char* family : kFamilies)
        if ((found.main = match(config, family))) break;
    // Fontconfig may answer the JP request with another face of the collection: only a face
    // that names itself JP counts.
    found.japanese = match(config, "Noto Sans CJK JP");
    if (found.japanese && found.japanese->family.find("JP") == std::string::npos) found.japanese.reset();
    FcConfigDestroy(config);
    return found;
}

#endif

const Found& fonts_found() {
    static std::once_flag once;
    static Found found;
    std::call_once(once, [] { found = search(); });
    return found;
}

}  // namespace

std::optional<FontFile> find_cjk_font(std::string& error) {
    const auto& found = fonts_found().main;
    if (!found) error = kNotFound;
    return found;
}

std::optional<FontFile> find_japanese_font() { return fonts_found().japanese; }

std::unique_ptr<FontLibrary> FontLibrary::open(std::string& error) {
    auto file = find_cjk_font(error);
    if (!file) return nullptr;
    if (TTF_Init() != 0) {
        error = std::string("cannot initialise SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    auto library = std::unique_ptr<FontLibrary>(new FontLibrary(std::move(*file), find_japanese_font()));
    if (!library->at_size(32)) {
        error = "cannot open font " + library->file_.path + ": " + TTF_GetError();
        return nullptr;
    }
    return library;
}

FontLibrary::~FontLibrary() {
    for (TTF_Font* font : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

const FontFile& FontLibrary::file(int face) const {
    return face == kFaceJapanese && japanese_ ? *japanese_ : file_;
}

TTF_Font* FontLibrary::at_size(int pixels, int face) {
    // SDL_ttf's point size at its default 72 dpi is the em size in pixels.
    pixels = std::clamp(pixels, 1, 512);
    face = std::clamp(face, 0, kFaces - 1);
    TTF_Font*& font = fonts_[face];
    if (!font) {
        const FontFile& f = file(face);
        font = TTF_OpenFontIndex(f.path.c_str(), pixels, f.index);
        sizes_[face] = pixels;
        return font;
    }
    // A new size drops the font's glyph cache; texts are cached as textures above this.
    if (pixels != sizes_[face]) {
        if (TTF_SetFontSize(font, pixels) != 0) return nullptr;
        sizes_[face] = pixels;
    }
    return font;
}

}  // namespace dawn::app
