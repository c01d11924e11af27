#include "files/FileMessages.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include "engine/App.h"
#include "texts/Localization.h"
#include "texts/quendaltexte.h"

namespace files {

namespace {

// The message with the file's name, and the reason on a line of its own when known.
std::string withReason(const std::string& text, const std::filesystem::path& file,
                       const std::string& reason) {
    std::string message = texts::fillPlaceholder(text, "#FileName", shownName(file));
    if (!reason.empty())
        message +=
            "\n" + texts::fillPlaceholder(quendaltexte::FailureReasonText(), "#Reason", reason);
    return message;
}

}  // namespace

std::string shownName(const std::filesystem::path& file) {
    // A name that is no valid UTF-8 is shown with replacement characters.
    return QFile::decodeName(QByteArray::fromStdString(file.native())).toStdString();
}

std::string writeFailedText(const std::filesystem::path& file, const std::string& reason) {
    return withReason(quendaltexte::WriteFailedText(), file, reason);
}

void reportWriteFailure(App& app, const std::filesystem::path& file, const std::string& reason) {
    app.shell().showMessage(writeFailedText(file, reason));
}

std::string readFailedText(const std::filesystem::path& file, const std::string& reason) {
    return withReason(quendaltexte::ReadFailedText(), file, reason);
}

}  // namespace files
