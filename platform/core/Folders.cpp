#include "platform/core/Folders.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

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

std::string_view programIdentifier() {
    return QUENDAL_APP_ID;
}

std::filesystem::path programFolder() {
    const std::filesystem::path support = applicationSupportFolder();
    if (support.empty()) return {};
    return support / std::string(programIdentifier());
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
    namespace fs = std::filesystem;
    // Without a usable Trash, Qt 6.4 renames the item into "files/" below the working
    // folder and reports success: the home Trash must stand first, and only a Trash's
    // "files" folder counts as the Trash; anything else is put back.
    if (applicationSupportFolder().empty()) return false;
    std::error_code error;
    const fs::path home = trashFilesFolder().parent_path();
    fs::create_directories(home / "files", error);
    fs::create_directories(home / "info", error);
    if (!fs::is_directory(home / "files", error) || !fs::is_directory(home / "info", error))
        return false;
    QString inTrash;
    if (!QFile::moveToTrash(toQt(item), &inTrash)) return false;
    const fs::path moved = fromQt(inTrash);
    const fs::path trash = moved.parent_path().parent_path();
    const std::string trashName = trash.filename().string();
    if (moved.is_absolute() && moved.parent_path().filename() == "files" &&
        (trashName == "Trash" || trashName.rfind(".Trash-", 0) == 0 ||
         trash.parent_path().filename() == ".Trash"))
        return true;
    fs::rename(moved, item, error);
    fs::remove(trash / "info" / (moved.filename().string() + ".trashinfo"), error);
    return false;
}

std::filesystem::path localFileOf(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // toLocalFile() decodes the name as UTF-8 and loses the bytes that are none.
    QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!url.host().isEmpty()) bytes.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
    return std::filesystem::path(bytes.toStdString());
}

WriteResult writeFileAtomically(const std::filesystem::path& file, const std::string& utf8) {
    QSaveFile out(toQt(file));
    const auto failed = [&out] { return WriteResult{false, out.errorString().toStdString()}; };
    // Never fall back to writing the target in place: a failure must leave it whole.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return failed();
    const auto size = static_cast<qint64>(utf8.size());
    // The data may sit in the write buffer until the commit, and Qt 6.4 commits even
    // when flushing it failed (a full disk): flush first and check.
    if (out.write(utf8.data(), size) != size || !out.flush()) {
        const WriteResult result = failed();
        out.cancelWriting();
        return result;
    }
    if (!out.commit()) return failed();
    return {true, {}};
}

}  // namespace platform
