/*
 * Looks on the disk only for the two folders placed relative to the binary; env and built_from are
 * returned as given, without a look for skills.json.
 */
#include "app/assets_dir.hpp"

#include <filesystem>

namespace dawn::app {

std::string choose_assets_dir(const std::string& binary_dir, const char* env, const std::string& built_from) {
    if (env && *env) return env;
    namespace fs = std::filesystem;
    if (!binary_dir.empty()) {
        const fs::path base(binary_dir);
        for (const fs::path& candidate : {base / "assets", base / ".." / "share" / "dawnrpg" / "assets"}) {
            std::error_code ec;
            if (!fs::exists(candidate / "skills.json", ec)) continue;
            // Folds away the "..", or keeps the raw path on an error.
            fs::path clean = fs::weakly_canonical(candidate, ec);
            return ec ? candidate.string() : clean.string();
        }
    }
    return built_from;
}

}  // namespace dawn::app
