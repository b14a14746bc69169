/*
 * Starts a program with posix_spawnp, sends its output to a file in a private temporary directory,
 * and polls wait4 until the program is collected. The run helpers build a command and go through
 * one Process and its wait, and play_script first lays out the save and script files that its
 * command line names. A file takes the output rather than a pipe, so the child cannot stall on a
 * full pipe while nobody reads.
 */
#include "support/run_binary.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace dawn::test {

namespace {
double now_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::string dawnrpg_path() { return DAWNRPG_BINARY; }

std::vector<std::string> dawnrpg_command(const std::vector<std::string>& args) {
    std::vector<std::string> argv{DAWNRPG_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

RunResult run_dawnrpg(const std::vector<std::string>& args, double timeout_seconds) {
    return run_command(dawnrpg_command(args), timeout_seconds);
}

RunResult run_command(const std::vector<std::string>& command, double timeout_seconds) {
    Process p(command);
    return p.wait(timeout_seconds);
}

// out_path_ is built from out_dir_, so out_dir_ must stay declared before it in the class.
Process::Process(const std::vector<std::string>& command) : out_path_(out_dir_.file("output.txt")) {
    std::vector<std::string> argv_s = command;
    std::vector<char*> argv;
    // The pointers lead into argv_s, so its strings must not change or go before the spawn. The
    // list has to end with a null pointer.
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of descriptor 1: standard error then shares that open file and its
    // offset, and the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    started_ = now_seconds();
    int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv_s[0]);
}

Process::~Process() {
    if (!reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool Process::running() {
    if (reaped_) return false;
    int status = 0;
    struct rusage usage {};
    pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
    if (done != pid_) return true;
    // Once collected, the pid may be given to another process, so this flag keeps signal() and the
    // destructor from using it again.
    reaped_ = true;
    result_.seconds = now_seconds() - started_;
    // A program ended by SIGKILL (9) reports 128 + 9 = 137.
    result_.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result_.max_rss_kb = usage.ru_maxrss;
    return false;
}

RunResult Process::wait(double timeout_seconds) {
    while (running()) {
        // The limit counts from the start of the program, not from the call to wait.
        if (now_seconds() - started_ > timeout_seconds) {
            ::kill(pid_, SIGKILL);
            // The loop below still collects the killed child, which fills in its exit code, time
            // and memory before the result is copied.
            result_.timed_out = true;
            while (running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    RunResult r = result_;
    r.output = output();
    return r;
}

void Process::signal(int sig) {
    if (!reaped_) ::kill(pid_, sig);
}

std::string Process::output() const { return read_file(out_path_); }

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dawnrpg-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string save_in_language(int language, const std::string& more) {
    // `more` has to bring its own leading comma: language 2 with ",\"giftpoint\":500" gives
    // {"language":2,"languagechosen":1,"giftpoint":500}.
    return "{\"language\":" + std::to_string(language) + ",\"languagechosen\":1" + more + "}";
}

RunResult play_script(const TempDir& dir, const std::string& save, const std::vector<std::string>& lines,
                      const std::vector<std::string>& more) {
    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    if (!save.empty()) write_file(data + "/Dawnrpg.json", save);
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    write_file(dir.file("script.txt"), script);
    std::vector<std::string> args = {"--headless",           "--seed", "1",
                                     "--data-dir",           data,     "--script",
                                     dir.file("script.txt"), "--log",  dir.file("log.txt")};
    args.insert(args.end(), more.begin(), more.end());
    return run_dawnrpg(args);
}

std::map<std::string, std::string> read_dump(const std::string& path) {
    std::map<std::string, std::string> out;
    const std::string text = read_file(path);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        // Splits at the first tab, so "a\tb\tc" maps a to "b\tc". A line without a tab is skipped,
        // and a repeated key keeps its last value.
        if (size_t tab = line.find('\t'); tab != std::string::npos)
            out[line.substr(0, tab)] = line.substr(tab + 1);
        pos = end + 1;
    }
    return out;
}

}  // namespace dawn::test
