#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/widgets/MainWindow.h"
#include "platform/widgets/MessageBox.h"

namespace {

TEST(MessageBox, ShowsThePlainTextWithOnePlainOKButton) {
    platform::setMessageBoxHandler({});
    platform::setMainWindow(nullptr);
    QString text;
    QStringList buttons;
    bool buttonIcon = true;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            buttonIcon = !button->icon().isNull();
        }
        box->buttons().value(0)->click();
    });
    platform::messageBox("Storm, Quendal!\r<b>We made it!</b>");
    EXPECT_EQ(text, "Storm, Quendal!\n<b>We made it!</b>");
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_FALSE(buttonIcon);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

}  // namespace
