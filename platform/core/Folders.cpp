#include "platform/core/Folders.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include <system_error>

namespace platform {

namespace {

QString toQt(const std::filesystem::path& p) {
    return QFile::decodeName(QByteArray::fromStdString(p.native()));
}

std::filesystem::path fromQt(const QString& s) {
    return std::filesystem::path(QFile::encodeName(s).toStdString());
}

}  // namespace

std::filesystem::path applicationSupportFolder() {
    return fromQt(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::filesystem::path documentsFolder() {
    return fromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::filesystem::path trashFilesFolder() {
    return applicationSupportFolder() / "Trash" / "files";
}

bool trashHolds(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return false;
    // The link itself counts: a dangling link in the Trash is still an item there.
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(trashFilesFolder() / name, error));
}

bool moveToTrash(const std::filesystem::path& item) {
    return QFile::moveToTrash(toQt(item));
}

bool writeFileAtomically(const std::filesystem::path& file, const std::string& utf8) {
    QSaveFile out(toQt(file));
    // Never fall back to writing the target in place: a failure must leave it whole.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(utf8.size());
    if (out.write(utf8.data(), size) != size) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace platform
