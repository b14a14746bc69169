// Reading a script file from disk: a regular file of at most a few megabytes, never a
// directory, FIFO or device (which could block the start or exhaust memory).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace dawn::app {

inline constexpr std::size_t kScriptReadCap = 4u << 20;

// The file's text, or nullopt with `error` set to "script F: cannot be read: REASON".
std::optional<std::string> read_script_file(const std::string& path, std::string& error);

}  // namespace dawn::app
