// The debug log: plain lines at info or error level, written to every attached sink.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dawn {

enum class LogLevel { info, error };

struct LogEntry {
    LogLevel level;
    std::string line;
};

class Log {
  public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void log(std::string_view line) { write(LogLevel::info, line); }
    void log_error(std::string_view line) { write(LogLevel::error, line); }
    void write(LogLevel level, std::string_view line);

    // Sinks. Standard error is on by default; the file sink appends, prefixing error lines
    // with "ERROR "; the memory sink keeps every entry for tests.
    void set_stderr(bool on) { to_stderr_ = on; }
    // Standard error takes only the error lines, prefixed with `error_prefix` (a player's
    // terminal stays quiet); the file and memory sinks still take every line.
    void set_stderr_errors_only(const std::string& error_prefix) {
        stderr_errors_only_ = true;
        stderr_prefix_ = error_prefix;
    }
    bool open_file(const std::string& path);
    void set_memory(bool on) { to_memory_ = on; }

    const std::vector<LogEntry>& entries() const { return entries_; }
    void clear_entries() { entries_.clear(); }
    // How many kept entries equal the line exactly.
    int count(std::string_view line) const;

  private:
    bool to_stderr_ = true;
    bool stderr_errors_only_ = false;
    std::string stderr_prefix_;
    bool to_memory_ = true;
    std::FILE* file_ = nullptr;
    std::vector<LogEntry> entries_;
};

}  // namespace dawn
