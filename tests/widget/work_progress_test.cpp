// The progress of long work: nothing for quick work, a bar and Cancel after a moment, and
// Cancel reaching whoever started the work.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "widgets/work_progress.h"

namespace cobweb {
namespace {

TEST(WorkProgress, ShowsOnlyAfterAMomentAndCancelReachesTheOwner) {
    int cancelled = 0;
    QWidget window;
    auto* progress = new WorkProgress([&] { ++cancelled; }, &window);
    window.show();
    progress->start();
    EXPECT_FALSE(progress->showing()) << "quick work shows nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->showing(); }, 10'000));
    auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("cancel"));
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(cancelled, 1);
    progress->stop();
    EXPECT_FALSE(progress->showing());
    // Work that ends before the moment never shows the bar.
    progress->start();
    progress->stop();
    QTest::qWait(300);
    EXPECT_FALSE(progress->showing());
}

}  // namespace
}  // namespace cobweb
