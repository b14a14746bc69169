// Where the save lives when no --data-dir is given: the per-user data directory.
#pragma once

#include <optional>
#include <string>

namespace dawn::app {

// DIR/dawnrpg/dawnrpg under the base of the XDG rules: `xdg_data_home` when it is an absolute
// path (an empty or relative one is ignored), else HOME/.local/share, HOME being `home` when
// set and not empty, else `account_home` (the user database's home of the process's user).
// None, with `error` naming HOME, when neither gives a home: the game must not guess one (the
// working directory may be the player's repository).
std::optional<std::string> xdg_data_dir(const char* xdg_data_home, const char* home, const char* account_home,
                                        std::string& error);

// The home directory of the process's user in the user database; empty when it has none.
std::string account_home();

}  // namespace dawn::app
