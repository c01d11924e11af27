// A change of the display's scale under a shipyard sheet draws it anew, and its
// picture with it.

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "ShipyardTestSupport.h"
#include "shell/PictureCanvas.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "shipyard/SchiffDestr.h"
#include "support/ScaleChange.h"

namespace {

using quendal_test::PaintWatch;
using shipyard_test::ShipyardTest;

// A sheet under test: its opener, plus the picture widget and the picture's scale handler for
// sheets that have one.
struct Sheet {
    const char* name;
    std::function<QWidget*()> open;
    // The picture and its own handler; none for the sheets without one.
    std::function<QWidget*()> canvas;
    std::function<void()> canvasHandler;
};

// All three functions reach the sheet through T::instance(), so the canvas and its handler belong
// to the widget that open returns.
template <typename T>
Sheet withPicture(const char* name) {
    return {name, [] { return &T::instance(); }, [] { return &T::instance().Canvas1(); },
            [] { T::instance().Canvas1_ScaleFactorChanged(); }};
}

template <typename T>
Sheet withoutPicture(const char* name) {
    // Empty functions test false, so the loop skips the picture checks for these sheets.
    return {name, [] { return &T::instance(); }, {}, {}};
}

// For each sheet, pending paints settle first, so the paints counted after the scale change come
// from it. The change must run the scale handler once on the sheet and once on its picture, and
// repaint both.
TEST_F(ShipyardTest, AScaleChangeDrawsTheSheetAndItsPictureAnew) {
    port(50, 5000);
    const Sheet sheets[] = {
        withoutPicture<SchiffDestr>("SchiffDestr"),
        withoutPicture<ReparaturFenster>("ReparaturFenster"),
        withPicture<Buyorrepairwindow>("Buyorrepairwindow"),
        withPicture<BuyShipWindow>("BuyShipWindow"),
        withPicture<BuyCannonWindow>("BuyCannonWindow"),
        withPicture<ReparaturfensterKlein>("ReparaturfensterKlein"),
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        QWidget* window = sheet.open();
        QWidget* canvas = sheet.canvas ? sheet.canvas() : nullptr;
        // ASSERT stops the test: without a settled sheet the paint counts below would mean
        // nothing.
        ASSERT_TRUE(PaintWatch::settle(window));
        PaintWatch paints{window};
        if (canvas) canvas->installEventFilter(&paints);
        const quendal_test::HandlerRuns runs{window, canvas};
        quendal_test::changeScreen(window);
        EXPECT_EQ(runs.since(window), 1);
        EXPECT_TRUE(paints.waitForPaint(window));
        if (canvas) {
            EXPECT_EQ(runs.since(canvas), 1);
            EXPECT_TRUE(paints.waitForPaint(canvas));
            // The picture's own handler draws the picture anew.
            QCoreApplication::processEvents();
            paints.clear();
            sheet.canvasHandler();
            EXPECT_TRUE(paints.waitForPaint(canvas));
        }
        // Each sheet is closed before the next opens, so the watches see one sheet at a time.
        closeSheets();
    }
}

}  // namespace
