#pragma once

#include <cstdint>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "moneylender/SheetFrame.h"

// Sarokin's demand for a donation to the temple of Tin Hau, shown on arrival in Hong
// Kong while his counter stands above 10. OK (0) pays from the cash; when the cash
// falls short the sheet is tall and offers Elder Morrek's help below the line: ticked,
// he pays the shortfall against the debt, unticked the player hears that the cash is
// not enough. No (1) pays nothing. Each showing draws a new demand.
class Donatewindow : public moneylender::SheetFrame {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static Donatewindow& instance();
    static Donatewindow* find();

    Donatewindow();

    QLabel& StaticText1() const { return single<QLabel>("StaticText1"); }
    QPushButton& SarokinButton(int64_t index) const { return buttons()(index); }
    QLabel& StaticText2() const { return single<QLabel>("StaticText2"); }
    QCheckBox& CheckBox1() const { return single<QCheckBox>("CheckBox1"); }
    QFrame& Separator1() const { return single<QFrame>("Separator1"); }
    QWidget& Canvas1() const { return single<QWidget>("Canvas1"); }

    void SarokinButton_Action(int64_t index);
    void Canvas1_ScaleFactorChanged();
    void Event_Open() override;
    void Event_ScaleFactorChanged() override { Canvas1_ScaleFactorChanged(); }

    // The heights of the sheet without and with Elder Morrek's offer.
    static constexpr int kShortHeight = 148;
    static constexpr int kTallHeight = 254;
};
