#include <gtest/gtest.h>

#include "texts/Localization.h"

namespace {

using texts::fillPlaceholder;

TEST(FillPlaceholder, ReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(fillPlaceholder("#n and #n", "#n", "7"), "7 and #n");
}

}  // namespace
