// The names offered when saving are the core's; the window's locale has no say in them.

#include <gtest/gtest.h>

#include <QLocale>

#include "settings/suggested_file_name.h"

namespace cobweb {
namespace {

// A locale with "," as its decimal separator changes nothing in a name.
TEST(SuggestedFileName, TheSameInEveryLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string picture = suggested_picture_name(580, 50);
    const std::string series = suggested_series_name({2.9, 0.5, 100, 1e-12}, "png");
    QLocale::setDefault(before);
    EXPECT_EQ(picture, "cobweb-w2.900-x0.50.png");
    EXPECT_EQ(series, "time-series-w2.9-x0.5-n100-d1e-12.png");
}

}  // namespace
}  // namespace cobweb
