// Runs the real dawnrpg binary for end-to-end tests.
#pragma once

#include <string>
#include <vector>

namespace dawn::test {

struct RunResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error together
};

// Runs the binary with the arguments (no shell involved) and waits for it.
RunResult run_dawnrpg(const std::vector<std::string>& args);
// Runs any program (argv[0] a path, or a name looked up on PATH).
RunResult run_command(const std::vector<std::string>& argv);
// The path of the dawnrpg binary under test.
std::string dawnrpg_path();

// A fresh empty directory under the system's temp directory, removed by the destructor.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);

}  // namespace dawn::test
