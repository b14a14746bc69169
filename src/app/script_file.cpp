/*
 * Reads a script through read_regular_file under the size cap and puts the script's path before
 * any failure reason.
 */
#include "app/script_file.hpp"

#include "engine/platform.hpp"

namespace dawn::app {

std::optional<std::string> read_script_file(const std::string& path, std::string& error) {
    std::string reason;
    auto text = read_regular_file(path, kScriptReadCap, reason);
    if (!text) error = "script " + path + ": cannot be read: " + reason;
    return text;
}

}  // namespace dawn::app
