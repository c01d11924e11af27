#pragma once

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace platform {

// A plain file opened for reading by its name's bytes, exactly as the system gives
// them: a name that is no valid UTF-8 still opens (Qt's file names are decoded text
// and would lose it). Pipes and devices are never read, since they could block or
// feed bytes for ever.
class InputFile {
  public:
    explicit InputFile(const std::filesystem::path& file);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why the file could not be opened or read (the system's reason); none while all
    // is well.
    std::error_code error() const { return error_; }
    // It exists but is no plain file and no folder (a pipe, a device, a socket): the
    // system has no reason of its own for that refusal.
    bool notPlainFile() const { return notPlainFile_; }

    // Reads up to `size` bytes: the count read, 0 at the end, -1 on a failure.
    std::ptrdiff_t read(char* buffer, std::size_t size);

  private:
    int fd_ = -1;
    std::error_code error_;
    bool notPlainFile_ = false;
};

}  // namespace platform
