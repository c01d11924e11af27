/*
 * Opens the file with POSIX calls on the path's own bytes, then uses fstat to keep it only when it
 * is a regular file; a folder, pipe, device or failed call leaves it closed (fd_ -1) with error_
 * set. read() then works only on that open descriptor, retries reads cut short by a signal and
 * keeps the system's reason when one fails.
 */
#include "platform/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

InputFile::InputFile(const std::filesystem::path& file) {
    // Non-blocking, so that opening a pipe without a writer returns at once.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        error_ = std::error_code(errno, std::generic_category());
        return;
    }
    // Checked on the open descriptor rather than by name, so the test applies to the very file
    // that will be read.
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = std::error_code(errno, std::generic_category());
    } else if (S_ISDIR(info.st_mode)) {
        error_ = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(info.st_mode)) {
        // Only this branch sets notPlainFile_: its error code is made here, not given by the
        // system.
        notPlainFile_ = true;
        error_ = std::make_error_code(std::errc::operation_not_supported);
    }
    // Every refusal ends here, so isOpen() is false whenever error() is set at construction.
    if (error_) {
        ::close(fd_);
        fd_ = -1;
    }
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Returns -1 at once on a file that never opened, without touching error_, which keeps the
// opening's reason.
std::ptrdiff_t InputFile::read(char* buffer, std::size_t size) {
    if (fd_ < 0) return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return got;
        // A read interrupted by a signal before any byte arrived is tried again rather than
        // reported as a failure.
        if (errno == EINTR) continue;
        // A later failure replaces error_, so error() gives the reason of the most recent failed
        // read.
        error_ = std::error_code(errno, std::generic_category());
        return -1;
    }
}

}  // namespace platform
