/*
 * Shows the advice before the first year in a read-only, centred plain-text field. The window has
 * no parent, and its button closes it and opens a new play window, so the reign begins only after
 * the advice.
 */
#include "antiquity/ZebulorAdviseWindow.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorTexts.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ZebulorKonstanten.h"

ZebulorAdviseWindow::ZebulorAdviseWindow()
    : ZebulorWindow("ZebulorAdviseWindow", {420, 300}, ZebulorKonstanten::AdviseTitel(), nullptr) {
    button_ = button(QStringLiteral("PushButton1"), {9, 260, 391, 20},
                     ZebulorKonstanten::PunchYourServantText());
    setDefaultButton(button_);
    platform::onPress(button_, [this] { PushButton1_Action(); });

    text_ = platform::make<QTextEdit>(this, QStringLiteral("EditField1"), {20, 20, 380, 228});
    text_->setFont(antiquity::monaco(10));
    // Tab moves focus instead of inserting a tab; the vertical bar is always there for long
    // advice, and with no horizontal bar the lines wrap.
    text_->setReadOnly(true);
    text_->setAcceptRichText(false);
    text_->setTabChangesFocus(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setPlainText(platform::displayText(zebulor::adviceText()));
    // Every line centred.
    QTextCursor all(text_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void ZebulorAdviseWindow::PushButton1_Action() {
    close();
    // The advice window closes before the play window opens.
    ZebulorSpielfenster::showNew();
}
