// Where the game's assets are, for a binary run from the build tree or installed.
#pragma once

#include <string>

namespace dawn::app {

// The first of: `env` (DAWNRPG_ASSETS) when set; BINARY_DIR/assets; the installed layout
// BINARY_DIR/../share/dawnrpg/assets; `built_from` (the source tree's assets, known at build
// time). A folder counts only when it holds skills.json.
std::string choose_assets_dir(const std::string& binary_dir, const char* env, const std::string& built_from);

}  // namespace dawn::app
