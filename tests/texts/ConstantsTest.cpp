#include <gtest/gtest.h>

#include "texts/Languages.h"
#include "texts/Monatsnamen.h"
#include "texts/Warentexte.h"

namespace {

TEST(TextConstants, DefaultsWithoutTranslation) {
    EXPECT_EQ(Languages::FileSave(), "Save...");
    EXPECT_EQ(Languages::FileOpen(), "Open Game\u2026");
    EXPECT_EQ(Languages::Ereignisfrage(), "Comprador\u00B4s Question");
    EXPECT_EQ(Warentexte::Waren1(""), "Opium");
    EXPECT_EQ(Monatsnamen::Monatsname1("german"), "Januar");
}

}  // namespace
