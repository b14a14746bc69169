// Runs the real dawnrpg binary for end-to-end tests.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace dawn::test {

struct RunResult {
    int exit_code = -1;      // 128 + signal when killed
    std::string output;      // standard output and standard error together
    double seconds = 0;      // wall time from start to end
    bool timed_out = false;  // killed because it outlived its timeout
    long max_rss_kb = 0;     // peak resident memory
};

// A run that ends on its own does so well within this; a hang is killed after it.
inline constexpr double kRunTimeout = 120;

// A fresh empty directory under the system's temp directory, removed by the destructor.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// A program started in the background (no shell involved); killed when the object goes.
class Process {
  public:
    explicit Process(const std::vector<std::string>& argv);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running();
    // Waits for the end; after `timeout_seconds` kills the program and reports timed_out.
    RunResult wait(double timeout_seconds = kRunTimeout);
    void signal(int sig);
    std::string output() const;  // what it wrote so far
    pid_t pid() const { return pid_; }

  private:
    TempDir out_dir_;
    std::string out_path_;
    pid_t pid_ = -1;
    double started_ = 0;
    bool reaped_ = false;
    RunResult result_;
};

// Runs the binary with the arguments and waits for it (at most the timeout).
RunResult run_dawnrpg(const std::vector<std::string>& args, double timeout_seconds = kRunTimeout);
// Runs any program (argv[0] a path, or a name looked up on PATH).
RunResult run_command(const std::vector<std::string>& argv, double timeout_seconds = kRunTimeout);
// The path of the dawnrpg binary under test; the arguments after it.
std::string dawnrpg_path();
std::vector<std::string> dawnrpg_command(const std::vector<std::string>& args);

// A save file's text for a player who chose `language` on the first launch; `more` adds
// members (",\"giftpoint\":500").
std::string save_in_language(int language, const std::string& more = "");

// Plays the script's lines headless with seed 1 on the data directory DIR/data (made when
// missing), after writing `save` as its save file (none when empty); the script is DIR/script.txt
// and the debug log DIR/log.txt. `more` adds arguments.
RunResult play_script(const TempDir& dir, const std::string& save, const std::vector<std::string>& lines,
                      const std::vector<std::string>& more = {});

std::string read_file(const std::string& path);
// A `texts` or `controls` dump of the driver: each line's first field to the rest of it.
std::map<std::string, std::string> read_dump(const std::string& path);
void write_file(const std::string& path, const std::string& text);

}  // namespace dawn::test
