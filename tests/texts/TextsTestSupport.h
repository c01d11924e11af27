/*
 * Sets up localization tests: writeFile puts a translation file into a folder, and
 * LocalizationTest saves five environment variables, points XDG_DATA_HOME at a fresh temporary
 * folder and sets QUENDAL_LANG to english. TearDown puts each variable back as it was. Both SetUp
 * and TearDown clear the active language and the added translation folders and then reload, so no
 * test sees the language or folders left by another.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "texts/Localization.h"

namespace texts_test {

// Writes `content` to `folder`/`name`, creating the folder.
inline void writeFile(const QString& folder, const QString& name, const std::string& content) {
    // A failed ASSERT here returns from this helper alone, not from the calling test.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content.data(), static_cast<qint64>(content.size())),
              static_cast<qint64>(content.size()));
}

// Leaves the localization and the environment variables it reads as it found them:
// english, no added folders, translations read afresh.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name :
             {"QUENDAL_LANG", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt, so TearDown unsets it instead of setting it
            // to an empty string.
            saved_[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
        }
        ASSERT_TRUE(temp_.isValid());
        // User data then lands in the temporary folder, which is removed along with the fixture.
        setEnv("XDG_DATA_HOME", (temp_.path() + "/data").toStdString());
        setEnv("QUENDAL_LANG", "english");
        // Language and folders are reset before the reload, so the reload reads translations
        // afresh under the english setting made just above.
        texts::setActiveLanguage("");
        texts::clearAddedTranslationFolders();
        texts::reload();
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                // The final 1 lets setenv overwrite whatever value a test set.
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        texts::setActiveLanguage("");
        texts::clearAddedTranslationFolders();
        texts::reload();
    }

    static void setEnv(const char* name, const std::string& value) {
        setenv(name, value.c_str(), 1);
    }
    static void unsetEnv(const char* name) { unsetenv(name); }

    QString tempPath(const QString& sub) const { return temp_.path() + "/" + sub; }
    // Built on the XDG_DATA_HOME path that SetUp sets, under "Quendal/translations".
    QString userFolder() const { return temp_.path() + "/data/Quendal/translations"; }

  private:
    QTemporaryDir temp_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace texts_test
