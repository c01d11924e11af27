#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Game code connects its handlers through the platform layer only
// (platform/widgets/PlayerEvents.h): a raw connection would run its handler
// unguarded, or a menu entry's handler inside the menu's own event loop.
namespace {

namespace fs = std::filesystem;

// Folders that hold no game code, or are the platform layer itself.
bool skipped(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    return top == "platform" || top == "tests" || top == "bench" || top == "cmake" ||
           top == "docs" || top == "scripts" || top.rfind("build", 0) == 0 || top[0] == '.';
}

TEST(ConnectionRule, GameCodeMakesNoRawConnections) {
    const fs::path root = QUENDAL_SOURCE_DIR;
    const char* forbidden[] = {"connect(", "QTimer::singleShot", "QMetaObject::invokeMethod"};
    std::vector<std::string> found;
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (skipped(relative)) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(it->path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            for (const char* word : forbidden)
                if (line.find(word) != std::string::npos)
                    found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
    }
    EXPECT_GT(files, 50);  // the walk found the sources
    for (const std::string& line : found) ADD_FAILURE() << line;
}

}  // namespace
