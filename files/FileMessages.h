#pragma once

#include <filesystem>
#include <string>

class App;

namespace files {

// The one message of a file that could not be written, with the file's name and, when
// known, the system's reason.
std::string writeFailedText(const std::filesystem::path& file, const std::string& reason);

// Shows it. Only the file methods of App call it, once per failed write.
void reportWriteFailure(App& app, const std::filesystem::path& file, const std::string& reason);

// The message of a file handed to the game that could not be read, with its name and
// the system's reason.
std::string readFailedText(const std::filesystem::path& file, const std::string& reason);

// A file's name as the player sees it in a message.
std::string shownName(const std::filesystem::path& file);

}  // namespace files
