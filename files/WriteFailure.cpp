/*
 * Fills the file's full path into the localized write-failure text at #FileName and shows that
 * message through the app's shell.
 */
#include "files/WriteFailure.h"

#include "engine/App.h"
#include "texts/Localization.h"
#include "texts/quendaltexte.h"

namespace files {

std::string writeFailedText(const std::filesystem::path& file) {
    return texts::fillPlaceholder(quendaltexte::WriteFailedText(), "#FileName", file.string());
}

void reportWriteFailure(App& app, const std::filesystem::path& file) {
    app.shell().showMessage(writeFailedText(file));
}

}  // namespace files
