/*
 * Builds the path purely from the strings it is handed, reading neither the environment nor the
 * disk; the one system query, for the account's home, stands apart and its result is passed in.
 */
#include "app/data_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace dawn::app {

namespace {
constexpr const char* kAppDirs = "/dawnrpg/dawnrpg";  // the organisation's folder, then the game's

bool set(const char* value) { return value && *value; }
}  // namespace

std::optional<std::string> xdg_data_dir(const char* xdg_data_home, const char* home, const char* account_home,
                                        std::string& error) {
    const bool xdg_absolute = set(xdg_data_home) && xdg_data_home[0] == '/';
    std::string base;
    if (xdg_absolute) {
        base = xdg_data_home;
    } else {
        const char* user_home = set(home) ? home : account_home;
        if (!set(user_home)) {
            error =
                "HOME is not set and the user database gives no home directory: set HOME (or "
                "XDG_DATA_HOME to an absolute path), or give --data-dir DIR";
            return std::nullopt;
        }
        base = user_home;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    // With the slashes gone, "/home/ann/" gives "/home/ann/.local/share". A base of "/" is empty
    // by now, yet the result stays absolute because both suffixes begin with a slash.
    if (!xdg_absolute) base += "/.local/share";
    return base + kAppDirs;
}

std::string account_home() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry;
    passwd* found = nullptr;
    // A user without an entry is no error: the call returns 0 and leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return "";
    return found->pw_dir;
}

}  // namespace dawn::app
