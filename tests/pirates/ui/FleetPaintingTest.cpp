// The fleet picture: the draw calls recorded through a surface double, and the
// window's own paint with its report colours.

#include <QImage>
#include <QPixmap>
#include <tuple>
#include <vector>

#include "EncounterWindowFixture.h"
#include "pirates/engine/Fleet.h"
#include "pirates/ui/FleetPainting.h"
#include "platform/core/Failures.h"
#include "shell/Pictures.h"

namespace {

using pirates_ui_test::EncounterWindowTest;

using Draw = std::tuple<std::string, int64_t, int64_t>;

class RecordingSurface : public pirates::PictureSurface {
  public:
    void drawPicture(const char* name, int64_t left, int64_t top) override {
        draws.emplace_back(name, left, top);
    }
    std::vector<Draw> draws;
};

std::vector<Draw> paint(int64_t size, int64_t ships) {
    Piratenmodul::SetBildPosMethod(size);
    RecordingSurface surface;
    pirates::paintFleet(surface, size, ships);
    return surface.draws;
}

TEST(FleetPainting, NoShipsShowTheSeaAlone) {
    EXPECT_EQ(paint(0, 0), std::vector<Draw>{Draw("blue640", 22, 126)});
    EXPECT_EQ(paint(1, -3), std::vector<Draw>{Draw("blue1024", 22, 180)});
    EXPECT_EQ(paint(2, 0), std::vector<Draw>{Draw("blue1600", 22, 191)});
}

TEST(FleetPainting, TheFirstShipsAreFrontShipsFromSlotOne) {
    EXPECT_EQ(paint(0, 1), (std::vector<Draw>{{"blue640", 22, 126}, {"Piraten100", 37, 142}}));
    const std::vector<Draw> eighteen = paint(0, 18);
    ASSERT_EQ(eighteen.size(), 19u);
    EXPECT_EQ(eighteen[8], Draw("Piraten100", 96, 192));  // slot 8
    EXPECT_EQ(eighteen.back(), Draw("Piraten100", 332, 243));
    for (std::size_t i = 1; i < eighteen.size(); ++i)
        EXPECT_EQ(std::get<0>(eighteen[i]), "Piraten100");
}

TEST(FleetPainting, RearShipsComeFirstSoTheFrontShipsCoverThem) {
    std::vector<Draw> twenty = paint(0, 20);
    ASSERT_EQ(twenty.size(), 21u);
    EXPECT_EQ(twenty[1], Draw("Piraten75", 71, 131));   // slot 19
    EXPECT_EQ(twenty[2], Draw("Piraten75", 131, 131));  // slot 20
    EXPECT_EQ(twenty[3], Draw("Piraten100", 37, 142));  // then slot 1
    EXPECT_EQ(twenty.back(), Draw("Piraten100", 332, 243));
    // One ship fewer empties the highest rear slot; the front stays.
    const std::vector<Draw> nineteen = paint(0, 19);
    twenty.erase(twenty.begin() + 2);
    EXPECT_EQ(nineteen, twenty);
}

TEST(FleetPainting, BeyondThirtySixTheSamePictureEachLayoutWithItsPictures) {
    EXPECT_EQ(paint(0, 48), paint(0, 36));
    const std::vector<Draw> large = paint(2, 40);
    ASSERT_EQ(large.size(), 37u);
    EXPECT_EQ(large[1], Draw("Piraten275", 104, 224));
    EXPECT_EQ(large[18], Draw("Piraten275", 650, 410));  // slot 36
    EXPECT_EQ(large[19], Draw("Piraten300", 37, 251));
    const std::vector<Draw> middle = paint(1, 2);
    EXPECT_EQ(middle,
              (std::vector<Draw>{
                  {"blue1024", 22, 180}, {"Piraten200", 37, 203}, {"Piraten200", 118, 203}}));
}

TEST(FleetPainting, ASizeClassWithoutAWindowPaintsNothing) {
    RecordingSurface surface;
    EXPECT_THROW(pirates::paintFleet(surface, 3, 5), platform::OutOfBoundsException);
    EXPECT_TRUE(surface.draws.empty());
}

QImage grabbed(Piratenfenster& w) {
    return w.grab().toImage();
}

// The window draws the sea and the ships at the opened layout's slots, from the count
// at the time of the paint.
TEST_F(EncounterWindowTest, TheWindowPaintsTheSeaAndTheShipsOfTheCount) {
    Piratenfenster* w = openOn(0);
    ASSERT_NE(w, nullptr);
    const QImage sea = Pictures::blue640().toImage();
    const QImage none = grabbed(*w);
    // Right of the last front column, below the rear rows: only sea there.
    const QPoint open(400, 290);
    EXPECT_EQ(none.pixel(open), sea.pixel(open - QPoint(22, 126)));

    app.NumberOfPirates = 1;
    const QImage one = grabbed(*w);
    const QRect first(37, 142, 56, 48), second(96, 142, 56, 48);
    EXPECT_NE(one.copy(first), none.copy(first));
    EXPECT_EQ(one.copy(second.adjusted(4, 0, 0, 0)), none.copy(second.adjusted(4, 0, 0, 0)));
    EXPECT_EQ(one.pixel(open), none.pixel(open));
}

TEST_F(EncounterWindowTest, TheReportIsColouredAtItsOpeningAndAgainAtEveryPaint) {
    const auto base = [](Piratenfenster& w) {
        return w.TextArea1().palette().color(QPalette::Base);
    };
    Piratenfenster& light = Piratenfenster::instance(0);
    EXPECT_EQ(base(light), QColor(179, 179, 179));
    std::ignore = grabbed(light);
    EXPECT_EQ(base(light), QColor(204, 204, 204));
    dark = true;
    std::ignore = grabbed(light);
    EXPECT_EQ(base(light), QColor(51, 51, 51));
    // Dark text on dark grey would not be read: the text keeps the palette's colour.
    EXPECT_EQ(light.TextArea1().palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
    light.close();
    releaseClosedWindows();

    Piratenfenster& darkOne = Piratenfenster::instance(1);
    EXPECT_EQ(base(darkOne), QColor(66, 66, 66));
}

}  // namespace
