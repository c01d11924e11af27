/*
 * Checks the caption helpers. caption strips mnemonic markers from UTF-8 text, turning "&&" into
 * "&" and keeping a trailing lone "&". displayText turns CR and CRLF into line breaks in a
 * QString. setCaption and setWindowCaption put the resulting text on buttons, check boxes,
 * actions, menus, group boxes, labels and windows without binding any keyboard shortcut.
 * mnemonicFreeText yields text that Qt shows literally.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "platform/widgets/Captions.h"

namespace {

// One input caption paired with what caption must return for it.
struct CaptionCase {
    const char* text;
    const char* shown;
};

TEST(Captions, StripMnemonicMarkers) {
    const CaptionCase cases[] = {
        {"&File", "File"},
        {"Save &As…", "Save As…"},
        {"R&&D", "R&D"},
        {"&&", "&"},
        {"&&&x", "&x"},
        {"a&", "a&"},  // a lone marker at the end has nothing to mark: it stays
        {"&", "&"},
        {"", ""},
        {"No marker", "No marker"},
        {"Open Game...", "Open Game..."},
        {"&Über", "Über"},  // a marker before a multi-byte character
        {"Cash && &Debt", "Cash & Debt"},
        {"Line\rbreak &x", "Line\rbreak x"},  // captions keep CR; displayText converts
    };
    // Streaming the input names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(platform::caption(c.text), c.shown) << c.text;
}

TEST(Captions, DisplayTextTurnsCrAndCrlfIntoLineBreaks) {
    EXPECT_EQ(platform::displayText("a\rb"), QStringLiteral("a\nb"));
    EXPECT_EQ(platform::displayText("a\r\nb"), QStringLiteral("a\nb"));
    EXPECT_EQ(platform::displayText("a\r\rb"), QStringLiteral("a\n\nb"));
    EXPECT_EQ(platform::displayText("a\nb"), QStringLiteral("a\nb"));
    EXPECT_EQ(platform::displayText("end\r"), QStringLiteral("end\n"));
    // Non-ASCII input is read as UTF-8 and passes through unchanged.
    EXPECT_EQ(platform::displayText("Comprador\xC2\xB4s"), QString::fromUtf8("Comprador´s"));
    EXPECT_EQ(platform::displayText(""), QString());
}

TEST(Captions, WidgetCaptionsShowNoMarkerAndBindNoShortcut) {
    QWidget window;
    QPushButton button(&window);
    platform::setCaption(&button, "&Quit && Save");
    // Widgets that interpret "&" get mnemonic-free text, with the remaining ampersand doubled, so
    // no letter becomes a shortcut.
    EXPECT_EQ(button.text(), QStringLiteral("Quit && Save"));  // Qt shows "Quit & Save"
    EXPECT_TRUE(button.shortcut().isEmpty());

    QCheckBox box(&window);
    platform::setCaption(&box, "&Sound");
    EXPECT_TRUE(box.shortcut().isEmpty());
    EXPECT_EQ(box.text(), QStringLiteral("Sound"));

    QAction action;
    platform::setCaption(&action, "&Open…");
    EXPECT_EQ(action.text(), QString::fromUtf8("Open…"));
    EXPECT_TRUE(action.shortcut().isEmpty());

    QMenu menu;
    platform::setCaption(&menu, "&File");
    EXPECT_EQ(menu.title(), QStringLiteral("File"));

    QGroupBox group;
    platform::setCaption(&group, "Do you want to start&…");
    EXPECT_EQ(group.title(), QString::fromUtf8("Do you want to start…"));

    QLabel label;
    platform::setCaption(&label, "Price <b>&& &cost\r2");
    // Labels show plain text, so "<b>" stays literal, the single "&" is not doubled, and CR
    // becomes a line break.
    EXPECT_EQ(label.text(), QStringLiteral("Price <b>& cost\n2"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);

    platform::setWindowCaption(&window, "&New Quendal");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("New Quendal"));
}

TEST(Captions, MnemonicFreeTextDoublesRemainingAmpersands) {
    EXPECT_EQ(platform::mnemonicFreeText("&File"), QStringLiteral("File"));
    // The doubled ampersand is kept because Qt reads "&&" as one literal "&".
    EXPECT_EQ(platform::mnemonicFreeText("R&&D"), QStringLiteral("R&&D"));
    EXPECT_EQ(platform::mnemonicFreeText("a\rb"), QStringLiteral("a\nb"));
}

}  // namespace
