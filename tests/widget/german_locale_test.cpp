// Runs with LC_ALL=de_DE.UTF-8: every number the window shows uses the locale's ",".

#include <QAccessible>
#include <QLocale>
#include <QScrollBar>

#include <QLabel>

#include "diagram_fixture.h"
#include "form_fixture.h"
#include "output/locale_number_format.h"

namespace cobweb {
namespace {

using GermanLocaleTest = FormTest;

TEST_F(GermanLocaleTest, StartUpTookTheCommaFromTheLocale) {
    // Stops here under another locale, where the check of the separator below would mean nothing.
    ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "the test needs LC_ALL=de_DE.UTF-8";
    EXPECT_EQ(system_number_format().decimal_separator, ",");
}

TEST_F(GermanLocaleTest, LabelsCaptionAndHistoryUseTheComma) {
    EXPECT_EQ(label("l_w")->text(), "w: 1,000");
    EXPECT_EQ(label("l_startx")->text(), "x: 1,000");
    // Positions become values by division: 201 / 200 = 1.005 for the rate and 57 / 100 = 0.570 for
    // the start.
    bar("sb_x")->setValue(201);
    bar("sb_startx")->setValue(57);
    EXPECT_EQ(label("l_w")->text(), "w: 1,005");
    EXPECT_EQ(label("l_startx")->text(), "x: 0,570");
    // A screen reader says the value as the label shows it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar("sb_x"))->text(QAccessible::Value),
              "1,005");

    // Back to w = 1, the rate for which the caption, the description and the first history line
    // below are written.
    bar("sb_x")->setValue(200);
    click("b_graph");
    EXPECT_EQ(button("b_graph")->text(), "1,000");
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(control<QWidget>("pb"));
    EXPECT_EQ(plot->text(QAccessible::Description), "Curve for w = 1,000");
    bar("sb_startx")->setValue(50);
    click("b_zeichne");
    const QStringList lines = history();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "History");
    // At w = 1 the start 0.5 gives 0.5 + 1 * 0.5 * (1 - 0.5) = 0.75.
    EXPECT_EQ(lines[1], "1 x: 0,500000 y: 0,750000");
    EXPECT_EQ(lines.back(), "Wiederholung");
    // The heading and the closing word are not steps, so a history of 5 lines means a repetition
    // at step 3.
    const QString ending =
        QStringLiteral("from x0 = 0,50, repetition at step ") + QString::number(lines.size() - 2);
    EXPECT_TRUE(plot->text(QAccessible::Description).endsWith(ending))
        << plot->text(QAccessible::Description).toStdString();
}

using GermanDiagramTest = DiagramTest;

TEST_F(GermanDiagramTest, DiagramTextLineUsesTheComma) {
    bar("sb_x")->setValue(500);
    bar("sb_startx")->setValue(50);
    open_diagram();
    press_in_diagram(canvas(), Qt::Key_Right);  // the cursor under the marker, w near 2.5
    const QString line = diagram()->findChild<QLabel*>(QStringLiteral("text_line"))->text();
    // Position 500 is w = 2.5, but the cursor lies only near it, so just the digit before the
    // comma is fixed.
    EXPECT_TRUE(line.startsWith("w = 2,")) << line.toStdString();
    EXPECT_TRUE(line.contains("; values ")) << line.toStdString();
    // A single point in the line would betray a number formatted without the locale.
    EXPECT_FALSE(line.contains(u'.')) << line.toStdString();
}

}  // namespace
}  // namespace cobweb
