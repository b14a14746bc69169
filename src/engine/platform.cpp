/*
 * Reads and replaces whole files through POSIX descriptors, and guards a directory with a lock on
 * a file inside it. Reads refuse unusual file kinds and oversized files before loading content.
 * Writes go to a temporary file whose name ends in the process id, then take the target's place by
 * rename; remove_stale_temp_files relies on that same name form to find leftovers. Failures come
 * back as a return value plus an error text, and errno is copied before cleanup calls can change
 * it.
 */
#include "engine/platform.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace dawn {

namespace {

// Reads errno as it stands, so call it straight after the failed call, before another system call
// can overwrite it.
std::string system_error() { return std::strerror(errno); }

// Exact multiples of 1 MB are shown in MB, the rest in bytes: 4194304 gives "4 MB", 4194305 gives
// "4194305 bytes".
std::string size_text(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Closes a descriptor when the scope ends.
struct Descriptor {
    // A negative value means nothing is held. Setting it to -1 hands the descriptor to another
    // owner.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// What stands at a lock path that is no plain file, and what the player does about it.
std::string not_a_lock_file(const std::string& path, mode_t mode) {
    // The link case can match only a mode from lstat, since fstat describes the opened file
    // itself.
    const char* what = S_ISLNK(mode)    ? "a symbolic link"
                       : S_ISDIR(mode)  ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                                        : "not a regular file (a device or a socket)";
    return path + " is " + what +
           ", where the lock file must be a plain file: move it away or remove it, and start again";
}

}  // namespace

std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes,
                                             std::string& error, int* error_number) {
    int ignored = 0;
    int& number = error_number ? *error_number : ignored;
    // Cleared first, so refusals for kind or size further down leave 0 and only failed system
    // calls set a number.
    number = 0;
    // O_NONBLOCK: opening a FIFO or a device must not wait for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        number = errno;
        error = system_error();
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0) {
        number = errno;
        error = system_error();
        return std::nullopt;
    }
    // The check is made on the open descriptor, not the path, so the file examined is the file
    // read even if the path is replaced meanwhile.
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
        return std::nullopt;
    }
    const std::string too_large = "larger than " + size_text(max_bytes);
    // Refusing here, before the reserve below, keeps that allocation within max_bytes.
    if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        error = too_large;
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) continue;
            number = errno;
            error = system_error();
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may have grown since the size was taken.
        if (text.size() + static_cast<std::size_t>(n) > max_bytes) {
            error = too_large;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool DiskFileSystem::exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> DiskFileSystem::read(const std::string& path, std::size_t max_bytes,
                                                std::string& error) const {
    // last_read_error is mutable, so this const method can record into it. A successful read
    // resets it to 0.
    return read_regular_file(path, max_bytes, error, &last_read_error);
}

// For process 4242, "save.json" becomes "save.json.tmp.4242". Being in the same directory keeps
// both names on one file system, which rename needs.
std::string DiskFileSystem::temp_path(const std::string& path) {
    return path + ".tmp." + std::to_string(::getpid());
}

bool DiskFileSystem::write_atomic(const std::string& path, const std::string& content, std::string& error) {
    const std::string temp = temp_path(path);
    // Whatever stands under the temporary name (a stale file, a planted link) goes first; the
    // new file is created afresh, never through a link, so the write stays in this directory.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        last_error = errno;
        error = temp + ": " + system_error();
        return false;
    }
    const char* p = content.data();
    size_t left = content.size();
    // One write may take only part of the data: if 4 of 10 bytes go out, p moves on by 4 and the
    // loop runs again with 6 left.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            last_error = errno;
            error = system_error();
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The content must reach the disk before the rename does, or a power cut could leave the new
    // name on an incomplete file.
    if (durable && sync_to_disk(fd) != 0) {
        last_error = errno;
        error = system_error();
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // Some file systems report a failed write only at close, so the old file is not replaced until
    // close has succeeded.
    if (::close(fd) != 0) {
        last_error = errno;
        error = system_error();
        ::unlink(temp.c_str());
        return false;
    }
    // Unlike the failures above, this leaves the temporary file in place, just as a killed process
    // would.
    if (fail_before_rename) {
        last_error = 0;
        error = "stopped before rename";
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        last_error = errno;
        error = system_error();
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (!durable) return true;
    // A bare file name has an empty parent path; its directory is then the current one, ".".
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        sync_to_disk(dfd);
        ::close(dfd);
    }
    return true;
}

// An existing file at the new name is replaced. A failure here sets only the error text and leaves
// last_error alone.
bool DiskFileSystem::rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = system_error();
        return false;
    }
    return true;
}

std::vector<std::string> remove_stale_temp_files(const std::string& dir, const std::string& stem) {
    std::vector<std::string> removed;
    const std::string own = ".tmp." + std::to_string(::getpid());
    std::error_code ec;
    // With the error code given, a directory that cannot be opened yields no entries, and the
    // result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t mark = name.rfind(".tmp.");
        // The last mark counts, and it must lie after the stem: with stem "save",
        // "save.json.tmp.77" passes while "other.tmp.77" does not.
        if (name.rfind(stem, 0) != 0 || mark == std::string::npos || mark < stem.size()) continue;
        // 5 is the length of ".tmp.", so what remains must be digits only; "save.tmp.old" is left
        // alone.
        const std::string pid = name.substr(mark + 5);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // The whole ending is compared, so process 12 spares its own ".tmp.12" but not ".tmp.123".
        if (name.compare(mark, std::string::npos, own) == 0) continue;
        // Never through a link or into a directory: only what stands under that name goes.
        if (entry.is_symlink(ec) || !entry.is_directory(ec)) {
            if (::unlink(entry.path().c_str()) == 0) removed.push_back(name);
        }
    }
    return removed;
}

bool make_directories(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The return value of create_directories is also false when the directory already exists, so
    // only the error code tells a failure.
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

std::unique_ptr<DirectoryLock> DirectoryLock::acquire(const std::string& dir, const std::string& name,
                                                      bool& busy, std::string& error) {
    busy = false;
    const std::string path = dir + "/" + name;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor file{::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644)};
    if (file.fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A directory where nothing can be written: a lock file already there still serves,
        // and without one no save can be written, so none can be torn.
        file.fd = ::open(path.c_str(), O_RDONLY | flags);
        // Without O_CREAT a missing file gives ENOENT. The caller still gets a lock object,
        // holding -1, and so does not mistake this for a refusal.
        if (file.fd < 0 && errno == ENOENT) return std::unique_ptr<DirectoryLock>(new DirectoryLock(-1));
    }
    if (file.fd < 0) {
        // Saved because the lstat below can change errno.
        const int number = errno;
        struct stat st;
        // These are the numbers open gives for a link under O_NOFOLLOW, a directory opened for
        // writing, and a socket. The lstat confirms the kind before the message names it.
        if ((number == ELOOP || number == EISDIR || number == ENXIO) && ::lstat(path.c_str(), &st) == 0 &&
            !S_ISREG(st.st_mode))
            error = not_a_lock_file(path, st.st_mode);
        else if (number == ENOSPC || number == EDQUOT)
            error = "cannot create the lock file " + path +
                    ": the disk is full (no free space or no free file entries); free some space on it "
                    "and start again";
        else
            error = path + ": " + std::strerror(number);
        return nullptr;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = not_a_lock_file(path, st.st_mode);
        return nullptr;
    }
    // flock ties the lock to this opening of the file, so a second acquire in the same process is
    // refused too. LOCK_NB makes a held lock return at once instead of waiting.
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            busy = true;
        else
            error = path + ": " + system_error();
        return nullptr;
    }
    auto lock = std::unique_ptr<DirectoryLock>(new DirectoryLock(file.fd));
    // The lock object owns the descriptor now; left set, it would be closed on return and the lock
    // dropped.
    file.fd = -1;
    return lock;
}

DirectoryLock::~DirectoryLock() {
    // Closing the descriptor releases the lock. The lock file stays on disk for the next holder.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace dawn
