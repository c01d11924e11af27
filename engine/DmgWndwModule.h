#pragma once

#include <filesystem>
#include <string>

#include "platform/core/CheckedArray.h"

class Shell;

// Whether the program runs from its disk image, and what the player ticked in the
// notice that says so. Every start checks anew; nothing of it is stored.
namespace DmgWndwModule {

// 0: the program runs from its disk image; 1: "Don't save files to disk" ticked.
inline platform::CheckedArray<bool, 2> DmgWndwVar;

// The folder name by which the disk image is recognised.
inline const std::string DmgFilenameStr = "Zadaduvozeze";

// The folder that holds the program, as the check examined it.
inline std::filesystem::path DmgFldritem;

// The three facts the check needs of the folder that holds the program.
struct FolderFacts {
    std::string name;
    bool hasParent = true;
    // The user name of the parent's owner; empty when it has none.
    std::string parentOwner;
};

// Read from the disk. An empty path has no name, so it never counts as the image.
FolderFacts folderFacts(const std::filesystem::path& folder);

// The folder is the image's when its whole name matches, letter case ignored, and it
// lies at the top of a volume or in a folder owned by "root". An owner without a
// name is not root.
bool runsFromDiskImage(const FolderFacts& facts);

// The folder that holds the running program; empty without an application object.
std::filesystem::path applicationFolder();

// The start-up check: marks entry 0 and shows the notice, returning once it closed.
void CheckForDmgMethod(Shell& shell, const std::filesystem::path& folder);
inline void CheckForDmgMethod(Shell& shell) {
    CheckForDmgMethod(shell, applicationFolder());
}
// The check on facts already gathered.
void CheckForDmgMethod(Shell& shell, const FolderFacts& facts);

}  // namespace DmgWndwModule
