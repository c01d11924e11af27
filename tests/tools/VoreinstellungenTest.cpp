// The preferences window: its pages and sizes, the firm-name field, and what OK,
// Cancel, Escape and the close box leave behind.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <ostream>

#include "platform/core/Folders.h"
#include "support/EngineFixture.h"
#include "support/WindowManagerClose.h"
#include "texts/Localization.h"
#include "tools/Voreinstellungen.h"
#include "ui/main/ToolbarPrefs.h"

namespace {

namespace fs = std::filesystem;
using quendal_test::windowManagerClose;

fs::path prefsFile() {
    // Only the path is built here; the tests check whether the file exists or read it themselves.
    return platform::programFolder() / "Quendal 11 Prefs.txt";
}

// A paste into the focused field, as the player does it.
void paste(QLineEdit& field, const QString& text) {
    // The text goes through the system clipboard and the platform's paste shortcut, so the field's
    // own input handling sees it.
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&field, QKeySequence::Paste);
}

class VoreinstellungenTest : public quendal_test::EngineTest {
  protected:
    // The program is started before each test, so the window opens against a running main window.
    void SetUp() override {
        startUp();
        app.NameDerFirma = "Old Firm";
        app.NameOfSavedGame = "Voyage.qdl";
        app.SaveLongExtension = false;
    }
    ~VoreinstellungenTest() override {
        // Closing schedules the window's deletion, and the deferred deletes are delivered here, so
        // the next test's instance() builds a new window.
        if (Voreinstellungen* open = Voreinstellungen::find()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Voreinstellungen& opened() {
        // Unlike the notice's fixture, this does not wait for the window to be exposed.
        Voreinstellungen& window = Voreinstellungen::instance();
        window.show();
        return window;
    }
    // The content below the toolbar.
    static QSize content(const Voreinstellungen& w) {
        // The child is looked up by its object name "Content". A missing child would be a null
        // pointer here.
        return w.findChild<QWidget*>(QStringLiteral("Content"))->size();
    }
    static void click(QAction* item) {
        item->trigger();
        // Without this turn of the event loop, the page switch would not yet have happened when
        // the test checks.
        QCoreApplication::processEvents();  // the toolbar's handler is queued
    }
};

// remembered is put in LastPrefsTbVar before opening. The other fields are the page, pressed
// items, content height and stored value the test then expects.
struct PageCase {
    int64_t remembered;
    int page;
    bool gamePressed;
    bool firmPressed;
    int height;
    int64_t rememberedAfter;
};

class PreferencesPages : public VoreinstellungenTest,
                         public testing::WithParamInterface<PageCase> {};

TEST_P(PreferencesPages, TheRememberedPageAndItsSize) {
    app.LastPrefsTbVar = GetParam().remembered;
    Voreinstellungen& w = opened();
    EXPECT_EQ(w.PagePanel1().currentIndex(), GetParam().page);
    EXPECT_EQ(w.ToolbarPrefs1().ToolItemGame->isChecked(), GetParam().gamePressed);
    EXPECT_EQ(w.ToolbarPrefs1().ToolItemFirm->isChecked(), GetParam().firmPressed);
    EXPECT_EQ(content(w), QSize(505, GetParam().height));
    EXPECT_EQ(app.LastPrefsTbVar, GetParam().rememberedAfter);
}

// An out-of-range 5 opens the game page with its item pressed, and -1 opens it with neither item
// pressed. Both are stored back as 0.
INSTANTIATE_TEST_SUITE_P(Remembered, PreferencesPages,
                         testing::Values(PageCase{0, 0, true, false, 185, 0},
                                         PageCase{1, 1, false, true, 143, 1},
                                         PageCase{5, 0, true, false, 185, 0},
                                         PageCase{-1, 0, false, false, 185, 0}));

TEST_F(VoreinstellungenTest, WorkingSizeFollowsTheAnchors) {
    app.LastPrefsTbVar = 0;
    Voreinstellungen& w = opened();
    EXPECT_EQ(w.windowTitle(), "Preferences (Quendal)");
    // OK ends at 416 + 69 = 485, which is the content width 505 less a 20-pixel margin. Cancel
    // lies left of it.
    EXPECT_EQ(w.PrefButtons(1).geometry(), QRect(416, 145, 69, 20));
    EXPECT_EQ(w.PrefButtons(0).geometry(), QRect(306, 145, 98, 20));
    EXPECT_EQ(w.PrefButtons(0).text(), "Cancel");
    EXPECT_EQ(w.CheckBox1(0).width(), 465);
    // 465 wide from x 20 likewise ends at 485.
    EXPECT_EQ(w.CheckBox1(1).geometry(), QRect(20, 20, 465, 20));
    EXPECT_EQ(w.GamesettingsStaticText(0).width(), 164);
    EXPECT_EQ(w.PopupMenu1().x(), 196);
    EXPECT_EQ(w.EditField1().geometry(), QRect(20, 45, 324, 20));
    // The compatibility hint whole, beside the buttons.
    const QRect hint = w.GamesettingsStaticText(1).geometry();
    EXPECT_LE(hint.bottom(), 185);
    EXPECT_LT(hint.right(), w.PrefButtons(0).x());
    // The hint's height for its width fits its height, so its text is not clipped.
    EXPECT_LE(w.GamesettingsStaticText(1).heightForWidth(hint.width()), hint.height());
}

TEST_F(VoreinstellungenTest, ToolbarSwitchesAndRemembersThePage) {
    app.LastPrefsTbVar = 0;
    Voreinstellungen& w = opened();
    // The page and its remembered number change at once, before OK.
    click(w.ToolbarPrefs1().ToolItemFirm);
    EXPECT_EQ(w.PagePanel1().currentIndex(), 1);
    EXPECT_EQ(content(w), QSize(505, 143));
    EXPECT_EQ(app.LastPrefsTbVar, 1);
    // Clicking the pressed item keeps it pressed and the other item released.
    click(w.ToolbarPrefs1().ToolItemFirm);  // already pressed: stays
    EXPECT_TRUE(w.ToolbarPrefs1().ToolItemFirm->isChecked());
    EXPECT_FALSE(w.ToolbarPrefs1().ToolItemGame->isChecked());
    QTest::keyClick(&w, Qt::Key_Escape);  // Cancel
    EXPECT_EQ(Voreinstellungen::find(), nullptr);
    // LastPrefsTbVar still holds 1 after Escape, so a newly made window opens on the firm page:
    // the page choice survives Cancel.
    EXPECT_EQ(Voreinstellungen::instance().PagePanel1().currentIndex(), 1);
}

// The page buttons show their captions whole, descenders too ("Spieleinstellungen"),
// in both languages and whatever font the desktop gives: each button has the height
// its style asks for, inside the bar, and the bar ends above the page.
struct CaptionCase {
    const char* language;
    const char* desktopFamily;
};

// Each case prints as its language and font family in test output.
void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.language << " in " << c.desktopFamily;
}

class PageButtonCaptions : public VoreinstellungenTest,
                           public testing::WithParamInterface<CaptionCase> {
  protected:
    // The font and language are set in the constructor, before SetUp's startUp, so the window is
    // built with them. The destructor restores English and the saved desktop font for later tests.
    PageButtonCaptions() : desktop_(QApplication::font()) {
        QFont font = desktop_;
        font.setFamilies({QString::fromLatin1(GetParam().desktopFamily)});
        QApplication::setFont(font);
        texts::setActiveLanguage(GetParam().language);
    }
    ~PageButtonCaptions() override {
        texts::setActiveLanguage("english");
        QApplication::setFont(desktop_);
    }

  private:
    QFont desktop_;
};

TEST_P(PageButtonCaptions, ShowWhole) {
    Voreinstellungen& w = opened();
    ToolbarPrefs& bar = w.ToolbarPrefs1();
    for (QAction* item : {bar.ToolItemGame, bar.ToolItemFirm}) {
        // The toolbar's own button for each page item is measured.
        const QWidget* button = bar.widgetForAction(item);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_GE(button->height(), button->sizeHint().height());
        // The button's bottom edge is printed on failure to show how far it overhangs.
        EXPECT_TRUE(bar.rect().contains(button->geometry())) << button->geometry().bottom();
    }
    EXPECT_LT(bar.geometry().bottom(), w.findChild<QWidget*>(QStringLiteral("Content"))->y());
}

INSTANTIATE_TEST_SUITE_P(Desktops, PageButtonCaptions,
                         testing::Values(CaptionCase{"english", "DejaVu Sans"},
                                         CaptionCase{"german", "DejaVu Sans"},
                                         CaptionCase{"german", "DejaVu Serif"},
                                         CaptionCase{"german", "Nimbus Sans"},
                                         CaptionCase{"german", "Droid Sans Fallback"}));

TEST_F(VoreinstellungenTest, FirmFieldDropsLineBreaksAndOkKeepsTwentyCharacters) {
    Voreinstellungen& w = opened();
    w.EditField1().clear();
    w.EditField1().setFocus();
    QTest::keyClicks(&w.EditField1(), "Jardine");
    w.EditField1().setCursorPosition(3);
    paste(w.EditField1(), QStringLiteral("\r\n\u2028x"));
    // Line breaks vanish from the paste and only "x" lands at the cursor. The test then expects
    // the cursor at 8, the end of the text.
    EXPECT_EQ(w.EditField1().text(), "Jarxdine");
    EXPECT_EQ(w.EditField1().cursorPosition(), 8);
    w.EditField1().selectAll();
    paste(w.EditField1(), QStringLiteral("\u00c4bcdefghijklmnopqrstuvwxy"));
    // The field takes all 25 characters; the cut to 20 happens only at OK.
    EXPECT_EQ(w.EditField1().text().size(), 25);
    // PrefButtons(1) is the OK button; PrefButtons(0) is Cancel.
    QTest::mouseClick(&w.PrefButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.NameDerFirma, "\u00c4bcdefghijklmnopqrst");
    EXPECT_EQ(app.Hauptfenster.Fenstertext0, app.NameDerFirma);
    EXPECT_TRUE(fs::exists(prefsFile()));
}

TEST_F(VoreinstellungenTest, OkWritesTheChosenEndingAndTheFile) {
    Voreinstellungen& w = opened();
    w.PopupMenu1().setCurrentIndex(0);
    // The change handler is called directly after setting index 0, so the test does not depend on
    // whether setting the index calls it. Index 0 is the long ending, as ".quendal" below shows.
    w.PopupMenu1_Change();
    w.CheckBox1(0).click();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(Voreinstellungen::find(), nullptr);
    EXPECT_TRUE(app.SaveLongExtension);
    EXPECT_TRUE(app.Geldgeberfehler);
    EXPECT_EQ(app.NameOfSavedGame, "Voyage.quendal");
    std::ifstream in(prefsFile());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The lines written for the two checked settings follow each other in the file.
    EXPECT_NE(text.find("true\ntrue\n"), std::string::npos) << text;
}

// label names the case, close is the way of closing, and refreshed says whether the main window's
// text is expected to be renewed.
struct ClosePath {
    const char* label;
    std::function<void(Voreinstellungen&)> close;
    bool refreshed;
};

class PreferencesClosing : public VoreinstellungenTest,
                           public testing::WithParamInterface<ClosePath> {};

// Nothing is written without OK; Cancel and Escape refresh, the close box does not.
TEST_P(PreferencesClosing, WritesNothing) {
    Voreinstellungen& w = opened();
    w.CheckBox1(0).click();
    w.EditField1().setText(QStringLiteral("New Firm"));
    w.PopupMenu1().setCurrentIndex(0);
    w.PopupMenu1_Change();
    // The game state is changed while the window is open: a refreshing close copies this current
    // name, not the draft's "New Firm".
    app.NameDerFirma = "Changed Meanwhile";
    app.Hauptfenster.Fenstertext0 = "stale";
    GetParam().close(w);
    EXPECT_EQ(Voreinstellungen::find(), nullptr);
    EXPECT_FALSE(app.Geldgeberfehler);
    EXPECT_FALSE(app.SaveLongExtension);
    EXPECT_EQ(app.NameOfSavedGame, "Voyage.qdl");
    // The file is never created, so nothing was written.
    EXPECT_FALSE(fs::exists(prefsFile()));
    EXPECT_EQ(app.Hauptfenster.Fenstertext0, GetParam().refreshed ? "Changed Meanwhile" : "stale");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PreferencesClosing,
    testing::Values(
        ClosePath{"Cancel",
                  [](Voreinstellungen& w) { QTest::mouseClick(&w.PrefButtons(0), Qt::LeftButton); },
                  true},
        ClosePath{"Escape", [](Voreinstellungen& w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
        ClosePath{"CloseBox",
                  [](Voreinstellungen& w) {
                      windowManagerClose(&w);
                      QCoreApplication::processEvents();  // the close box is pressed next turn
                  },
                  false}),
    [](const testing::TestParamInfo<ClosePath>& test) { return test.param.label; });

}  // namespace
