// The disk-image check: which folder holds the program, and whose is its parent.

#include "engine/DmgWndwModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "engine/Shell.h"
#include "engine/TextCompare.h"

namespace fs = std::filesystem;

namespace DmgWndwModule {

// An empty path yields no name and no parent, so runsFromDiskImage() rejects it. After
// normalizing, a trailing separator leaves an empty filename, so the parent is used instead:
// "/a/b/" gives name "b" and parent "/a".
FolderFacts folderFacts(const fs::path& folder) {
    FolderFacts facts;
    if (folder.empty()) {
        facts.hasParent = false;
        return facts;
    }
    const fs::path whole = folder.lexically_normal();
    const fs::path trimmed = whole.has_filename() ? whole : whole.parent_path();
    facts.name = trimmed.filename().string();
    // The root is its own parent_path(), so the inequality keeps "/" from counting as having a
    // parent.
    facts.hasParent = trimmed.has_parent_path() && trimmed.parent_path() != trimmed;
    // The owner is looked up only when a parent exists; otherwise parentOwner stays empty.
    if (facts.hasParent)
        facts.parentOwner =
            QFileInfo(QString::fromStdString(trimmed.parent_path().string())).owner().toStdString();
    return facts;
}

bool runsFromDiskImage(const FolderFacts& facts) {
    // The name must match DmgFilenameStr through textcompare::equal. A folder with no parent then
    // passes, and one with a parent passes only if the parent's owner is "root". An empty owner
    // never passes.
    if (facts.name.empty() || !textcompare::equal(facts.name, DmgFilenameStr)) return false;
    if (!facts.hasParent) return true;
    return !facts.parentOwner.empty() && textcompare::equal(facts.parentOwner, "root");
}

fs::path applicationFolder() {
    // Without an application object the path is empty, so the check finds no disk image.
    if (QCoreApplication::instance() == nullptr) return {};
    return fs::path(QCoreApplication::applicationDirPath().toStdString());
}

void CheckForDmgMethod(Shell& shell, const fs::path& folder) {
    // The folder is stored in DmgFldritem on every call, whether or not the notice follows.
    DmgFldritem = folder;
    CheckForDmgMethod(shell, folderFacts(folder));
}

void CheckForDmgMethod(Shell& shell, const FolderFacts& facts) {
    if (!runsFromDiskImage(facts)) return;
    // Set before the notice is built: the flag holds while it is on screen.
    DmgWndwVar(0) = true;
    shell.showModal(Window::DmgWndw);
}

}  // namespace DmgWndwModule
