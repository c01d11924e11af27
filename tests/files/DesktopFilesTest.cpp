// The desktop entry and the MIME types say what the program's text constants say.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Folders.h"
#include "texts/Localization.h"
#include "texts/quendaltexte.h"

namespace {

// Reads the whole named file from QUENDAL_DESKTOP_DIR as raw bytes. A file that does not open
// fails the test with its name and gives an empty string, so the searches after it fail instead of
// crashing.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(QUENDAL_DESKTOP_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each check is a plain substring search, so the order and layout of the XML do not matter. The
// English comment has no language tag and the German one carries xml:lang="de". In each language,
// both the saved-game kind text and the file-type prefs text must appear as whole comment
// elements.
TEST(DesktopFiles, TheMimeTypesCarryTheKindNamesInBothLanguages) {
    const std::string id(platform::programIdentifier());
    const std::string xml = fileText(id + ".xml");
    EXPECT_NE(xml.find("type=\"application/x-" + id + ".savedgame\""), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.quendal\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.qdl\"/>"), std::string::npos);
    for (const char* language : {"english", "german"}) {
        const std::string tag =
            std::string(language) == "german" ? "<comment xml:lang=\"de\">" : "<comment>";
        EXPECT_NE(xml.find(tag + quendaltexte::SaveGameKindText(language) + "</comment>"),
                  std::string::npos)
            << language;
        EXPECT_NE(xml.find(tag + quendaltexte::FiletypePrefsText(language) + "</comment>"),
                  std::string::npos)
            << language;
    }
}

// Every key is searched with a newline on both sides, so its value must fill its line exactly and
// the key cannot be the file's first line. Exec passes %F, the list of files the desktop hands
// over.
TEST(DesktopFiles, TheEntryOpensSavedGamesWithTheProgram) {
    const std::string id(platform::programIdentifier());
    const std::string entry = fileText(id + ".desktop");
    EXPECT_NE(entry.find("\nExec=quendal %F\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-" + id + ".savedgame;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nComment=" + quendaltexte::Untertitel("english") + "\n"),
              std::string::npos);
    EXPECT_NE(entry.find("\nComment[de]=" + quendaltexte::Untertitel("german") + "\n"),
              std::string::npos);
}

}  // namespace
