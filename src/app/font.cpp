#include "app/font.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace dawn::app {

namespace {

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

std::optional<FontFile> search() {
    // A private configuration, destroyed afterwards, leaves no fontconfig state behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> found;
    for (const char* family : kFamilies)
        if ((found = match(config, family))) break;
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::optional<FontFile> find_cjk_font(std::string& error) {
    static std::once_flag once;
    static std::optional<FontFile> found;
    std::call_once(once, [] { found = search(); });
    if (!found) error = kNotFound;
    return found;
}

std::unique_ptr<FontLibrary> FontLibrary::open(std::string& error) {
    auto file = find_cjk_font(error);
    if (!file) return nullptr;
    if (TTF_Init() != 0) {
        error = std::string("cannot initialise SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    auto library = std::unique_ptr<FontLibrary>(new FontLibrary(std::move(*file)));
    if (!library->at_size(32)) {
        error = "cannot open font " + library->file_.path + ": " + TTF_GetError();
        return nullptr;
    }
    return library;
}

FontLibrary::~FontLibrary() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

TTF_Font* FontLibrary::at_size(int pixels) {
    // SDL_ttf's point size at its default 72 dpi is the em size in pixels.
    pixels = std::clamp(pixels, 1, 512);
    if (!font_) {
        font_ = TTF_OpenFontIndex(file_.path.c_str(), pixels, file_.index);
        size_ = pixels;
        return font_;
    }
    // A new size drops the face's glyph cache; texts are cached as textures above this.
    if (pixels != size_) {
        if (TTF_SetFontSize(font_, pixels) != 0) return nullptr;
        size_ = pixels;
    }
    return font_;
}

}  // namespace dawn::app
