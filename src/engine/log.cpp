#include "engine/log.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace dawn {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::open_file(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    // Opened without waiting: a FIFO that nobody reads fails at once instead of holding the
    // start; writes then block as usual, so no line is dropped.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "a");
    if (!file_) ::close(fd);
    return file_ != nullptr;
}

void Log::write(LogLevel level, std::string_view line) {
    if (to_stderr_ && (!stderr_errors_only_ || level == LogLevel::error)) {
        if (stderr_errors_only_) std::fputs(stderr_prefix_.c_str(), stderr);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_) {
        if (level == LogLevel::error) std::fputs("ERROR ", file_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    if (to_memory_) entries_.push_back({level, std::string(line)});
}

int Log::count(std::string_view line) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.line == line) ++n;
    return n;
}

}  // namespace dawn
