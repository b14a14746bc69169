#include "engine/log.hpp"

namespace dawn {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::open_file(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::write(LogLevel level, std::string_view line) {
    if (to_stderr_) {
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
