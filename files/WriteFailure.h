#pragma once

#include <filesystem>
#include <string>

class App;

namespace files {

// The one message of a file that could not be written, with the file's name.
std::string writeFailedText(const std::filesystem::path& file);

// Shows it. Only the file methods of App call it, once per failed write.
void reportWriteFailure(App& app, const std::filesystem::path& file);

}  // namespace files
