// What the window tells those who do not see it the usual way: screen readers, the keyboard,
// tool tips, right-to-left languages, and the task bar's icon.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <string>

#include "form_fixture.h"

namespace cobweb {
namespace {

using ReadableTest = FormTest;

// The interface belongs to Qt's own cache, so callers use the pointer and do not delete it. Null
// means that Qt has no accessible interface for the widget, which is why the tests check the
// result before they rely on it.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Numbers a reader gets, at full precision when they differ.
std::string full_precision(const QVariant& value) {
    char text[64];
    // Seventeen significant digits tell any two different doubles apart, so a failed exact
    // comparison shows where the numbers part: 2.9 prints as 2.8999999999999999.
    std::snprintf(text, sizeof text, "%.17g", value.toDouble());
    return text;
}

// Positions are whole steps, so the expected value is the position times the bar's step: 580 *
// 0.005 = 2.900 for sb_x and 57 * 0.01 = 0.570 for sb_startx. The text and the number are checked
// apart, because a reader may use either.
TEST_F(ReadableTest, BarsAreNamedAndReadTheValueTheirLabelShows) {
    struct Case {
        const char* bar;
        const char* label;
        const char* name;
        int position;
        const char* value;
        double number;  // the value as a reader's number: the double nearest to it
    };
    for (const Case& expected :
         {Case{"sb_x", "l_w", "Growth rate w", 580, "2.900", 2.9},
          Case{"sb_x", "l_w", "Growth rate w", 0, "0.000", 0.0},
          Case{"sb_x", "l_w", "Growth rate w", 1, "0.005", 0.005},
          Case{"sb_startx", "l_startx", "Start value x0", 57, "0.570", 0.57}}) {
        QScrollBar* scroll = bar(expected.bar);
        scroll->setValue(expected.position);
        QAccessibleInterface* reader = accessible(scroll);
        ASSERT_NE(reader, nullptr) << expected.bar;
        EXPECT_EQ(reader->role(), QAccessible::ScrollBar) << expected.bar;
        EXPECT_EQ(reader->text(QAccessible::Name), expected.name) << expected.bar;
        EXPECT_EQ(reader->text(QAccessible::Value), expected.value) << expected.bar;
        ASSERT_NE(reader->valueInterface(), nullptr) << expected.bar;
        const QVariant number = reader->valueInterface()->currentValue();
        // Equality is exact on purpose. In doubles 57 * 0.01 gives 0.57000000000000006, one step
        // above the double nearest to 0.57, so a number got by that multiplication would fail here
        // although its three decimals look right.
        EXPECT_EQ(number.toDouble(), expected.number)
            << expected.bar << " at " << expected.position << ": " << full_precision(number);
        // The buddy link ties the label to its bar, so it must point at this very bar and not just
        // be set.
        EXPECT_EQ(label(expected.label)->buddy(), scroll) << expected.bar;
    }
}

// The range is given in shown units and not in scroll positions: 600 steps of 0.005 make 3.0, and
// 200 steps of 0.01 make 2.0. As above, the doubles must match exactly.
TEST_F(ReadableTest, ReadersGetTheRangeAndStepOfTheShownValues) {
    struct Case {
        const char* bar;
        double minimum;
        double maximum;
        double step;
    };
    for (const Case& expected :
         {Case{"sb_x", 0.0, 3.0, 0.005}, Case{"sb_startx", 0.0, 2.0, 0.01}}) {
        QAccessibleValueInterface* value = accessible(bar(expected.bar))->valueInterface();
        ASSERT_NE(value, nullptr) << expected.bar;
        EXPECT_EQ(value->minimumValue().toDouble(), expected.minimum)
            << expected.bar << ": " << full_precision(value->minimumValue());
        EXPECT_EQ(value->maximumValue().toDouble(), expected.maximum)
            << expected.bar << ": " << full_precision(value->maximumValue());
        EXPECT_EQ(value->minimumStepSize().toDouble(), expected.step)
            << expected.bar << ": " << full_precision(value->minimumStepSize());
    }
}

TEST_F(ReadableTest, AReaderMovesABarAsTheUserWouldToTheNearestStep) {
    struct Case {
        const char* why;
        const char* bar;
        QVariant value;
        int position;
        const char* label;
    };
    const Case cases[] = {
        {"a shown value", "sb_x", 2.5, 500, "w: 2.500"},
        {"between two steps, nearer the lower", "sb_x", 2.9024, 580, "w: 2.900"},
        {"between two steps, nearer the upper", "sb_x", 2.9026, 581, "w: 2.905"},
        {"beyond the maximum", "sb_x", 7.0, 600, "w: 3.000"},
        {"below the minimum", "sb_startx", -1.0, 0, "x: 0.000"},
        {"a number as text", "sb_startx", QStringLiteral("1.57"), 157, "x: 1.570"},
    };
    for (const Case& c : cases) {
        accessible(bar(c.bar))->valueInterface()->setCurrentValue(c.value);
        EXPECT_EQ(bar(c.bar)->value(), c.position) << c.why;
        // The names are compared as std::string, since == on two const char pointers would compare
        // addresses and not letters.
        EXPECT_EQ(label(c.bar == std::string("sb_x") ? "l_w" : "l_startx")->text(), c.label)
            << c.why;
    }
    // The last case that moved sb_x was 7.0, held at position 600, and the cases after it touch
    // only sb_startx. So 600 * 0.005 = 3.0 is still in force here, and a new sb_x case at the end
    // of the table would change this number and the 600 below.
    EXPECT_EQ(form->plot_state().stored_w, 3.0) << "the rate the cobweb iterates follows the bar";
    // What is no number leaves the bar where it is.
    accessible(bar("sb_x"))->valueInterface()->setCurrentValue(QStringLiteral("fast"));
    // Unlike the word before it, NaN is a proper double, so a check that the value converts to a
    // number does not catch it; it has to be turned away separately.
    accessible(bar("sb_x"))->valueInterface()->setCurrentValue(std::nan(""));
    EXPECT_EQ(bar("sb_x")->value(), 600);
}

// A reader's walk over the plot as the user draws: what pb says it shows after each command.
TEST_F(ReadableTest, PlotIsANamedGraphicThatSaysWhatItShows) {
    QAccessibleInterface* plot = accessible(control<QWidget>("pb"));
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->role(), QAccessible::Graphic);
    EXPECT_EQ(plot->text(QAccessible::Name), "Plot");
    struct Step {
        const char* action;
        int rate_position;
        int start_position;
        const char* button;
        const char* description;
    };
    // Each step starts from what the earlier ones left on the plot, so their order matters: the
    // counts of 2 and 3 cobwebs include the ones drawn before, and the graph at 600 starts the
    // count again.
    const Step steps[] = {
        {"a cobweb before any graph draws nothing", 200, 50, "b_zeichne", "Nothing drawn yet"},
        {"the graph", 580, 50, "b_graph", "Curve for w = 2.900"},
        {"a cobweb to the end of the array", 580, 50, "b_zeichne",
         "Curve for w = 2.900 and cobweb from x0 = 0.50, stopped after 1500 steps"},
        {"a second cobweb over the first", 580, 0, "b_zeichne",
         "Curve for w = 2.900 and 2 cobwebs, the last from x0 = 0.00, repetition at step 1"},
        {"a cobweb with another rate than the curve's", 200, 100, "b_zeichne",
         "Curve for w = 2.900 and 3 cobwebs, the last for w = 1.000 from x0 = 1.00, "
         "repetition at step 2"},
        {"a new graph clears the cobwebs", 600, 100, "b_graph", "Curve for w = 3.000"},
        {"a diverging cobweb stops with an error", 600, 200, "b_zeichne",
         "Curve for w = 3.000 and cobweb from x0 = 2.00, cut short by an error"},
    };
    EXPECT_EQ(plot->text(QAccessible::Description), "Nothing drawn yet");
    for (const Step& step : steps) {
        // Moving a bar does not redraw the curve. With the bar at 200 the curve still stands for
        // 2.900, so the text names the cobweb's own rate, 200 * 0.005 = 1.000; where the two rates
        // agree it is left out.
        bar("sb_x")->setValue(step.rate_position);
        bar("sb_startx")->setValue(step.start_position);
        click(step.button);
        EXPECT_EQ(plot->text(QAccessible::Description), step.description) << step.action;
    }
    // The messages pile up over the whole walk, so this also shows that no step besides the two
    // failing ones reported anything.
    EXPECT_EQ(errors, QStringList({"Division durch Null", "Ungültige Gleitkommaoperation"}));
}

TEST_F(ReadableTest, EveryControlHasItsOwnToolTipWhichReadersGetAsDescription) {
    QSet<QString> seen;
    for (const char* name :
         {"pb", "sb_x", "b_graph", "sb_startx", "b_zeichne", "m_hist", "b_end"}) {
        QWidget* widget = control<QWidget>(name);
        const QString tip = widget->toolTip();
        EXPECT_FALSE(tip.isEmpty()) << name;
        EXPECT_FALSE(seen.contains(tip)) << name << " repeats " << tip.toStdString();
        seen.insert(tip);
        // The plot's description says instead what it shows now.
        if (name != std::string("pb")) {
            // For b_graph this holds because no curve has been drawn in this test. After a click
            // its description gives the curve's maximum instead, as the next test checks.
            EXPECT_EQ(accessible(widget)->text(QAccessible::Description), tip) << name;
        }
    }
    EXPECT_TRUE(button("b_graph")->toolTip().startsWith("Draw the curve for this growth rate"));
}

TEST_F(ReadableTest, TheWindowTheHistoryAndTheGraphButtonAreNamed) {
    const QAccessibleInterface* window = accessible(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1");
    EXPECT_EQ(accessible(memo())->text(QAccessible::Name), "History");
    // The button's caption becomes the curve's maximum; a reader hears what it does and gets
    // the maximum as the description.
    QAccessibleInterface* graph = accessible(button("b_graph"));
    // The same interface is asked before and after the click, so a name or description fixed when
    // the interface was first made would show up as stale.
    EXPECT_EQ(graph->text(QAccessible::Name), "Draw graph");
    click("b_graph");
    const QString caption = button("b_graph")->text();
    EXPECT_TRUE(caption.startsWith("1.")) << caption.toStdString();
    EXPECT_EQ(graph->text(QAccessible::Name), "Draw graph");
    EXPECT_EQ(graph->text(QAccessible::Description), "Maximum of the curve: " + caption);
}

// Restores the application's style when a test has set another.
class StyleScope {
public:
    // The style's name is kept and not its pointer, because QApplication::setStyle takes ownership
    // of the new style and deletes the old one. The destructor therefore creates a fresh style
    // from the name.
    explicit StyleScope(const QString& style) : saved_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(style));
    }
    ~StyleScope() { QApplication::setStyle(QStyleFactory::create(saved_)); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    QString saved_;
};

// Renders the widget as it looks now. Images of different formats compare unequal even with the
// same colours, so both sides of a comparison are brought to one format here.
QImage look(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ReadableTest, AFocusedBarShowsAFocusMarkInEveryStyle) {
    // A widget has the keyboard focus only while its window is the active one, so without this
    // wait the focus checks below could fail for a reason that has nothing to do with the bars.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const char* style : {"Fusion", "Windows"}) {
        // The scope ends with each turn of the loop, so the starting style is back before the next
        // one is set.
        const StyleScope scope(QString::fromLatin1(style));
        bar("sb_x")->setFocus();
        // The picture without a mark is valid only if the focus is really elsewhere, so it is
        // first put on the other bar and checked there.
        ASSERT_EQ(QApplication::focusWidget(), bar("sb_x")) << style;
        const QImage unfocused = look(bar("sb_startx"));
        // Focused from the program, as at start-up: the arrow keys act on it all the same.
        bar("sb_startx")->setFocus();
        ASSERT_TRUE(bar("sb_startx")->hasFocus()) << style;
        EXPECT_NE(look(bar("sb_startx")), unfocused) << style;
        bar("sb_x")->setFocus();
        EXPECT_EQ(look(bar("sb_startx")), unfocused) << style << ": the mark stays behind";
    }
}

// Restores the application's layout direction.
class DirectionScope {
public:
    // Scopes may be nested: each saves the direction it finds, and as they are destroyed in
    // reverse order the outermost one puts back the original.
    explicit DirectionScope(Qt::LayoutDirection direction)
        : saved_(QApplication::layoutDirection()) {
        QApplication::setLayoutDirection(direction);
    }
    ~DirectionScope() { QApplication::setLayoutDirection(saved_); }
    DirectionScope(const DirectionScope&) = delete;
    DirectionScope& operator=(const DirectionScope&) = delete;

private:
    Qt::LayoutDirection saved_;
};

TEST_F(ReadableTest, WindowStaysLeftToRightInARightToLeftLanguage) {
    const DirectionScope right_to_left(Qt::RightToLeft);
    // The form is opened again after the direction has changed, so that it is built under
    // right-to-left, as it would be when the program starts in such a language.
    open_form([this](const QString& message) { errors.append(message); });
    EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
    for (const char* name : {"pb", "sb_x", "sb_startx", "b_graph", "m_hist"}) {
        EXPECT_EQ(control<QWidget>(name)->layoutDirection(), Qt::LeftToRight) << name;
    }
    // The plot sits in the left upper corner; a mirrored layout would move it towards the right
    // edge.
    EXPECT_EQ(control<QWidget>("pb")->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    bar("sb_x")->setFocus();
    QTest::keyClick(bar("sb_x"), Qt::Key_Left);
    // The bar starts at 200, so Left has to take one step down. In a mirrored bar the same key
    // would step up, to 201.
    EXPECT_EQ(bar("sb_x")->value(), 199);
    // The bar is drawn as in a left-to-right language, so its thumb moves left with the value;
    // drawn mirrored, it would move right. Compared without the focus mark.
    button("b_graph")->setFocus();
    const QImage at_199 = look(bar("sb_x"));
    bar("sb_x")->setValue(0);
    const QImage at_0 = look(bar("sb_x"));
    const DirectionScope left_to_right(Qt::LeftToRight);
    // A second form, built under left-to-right, serves as the reference. It gets the same focus
    // and the same two positions, so that only the direction could make the pictures differ.
    open_form([this](const QString& message) { errors.append(message); });
    button("b_graph")->setFocus();
    bar("sb_x")->setValue(0);
    EXPECT_EQ(look(bar("sb_x")), at_0);
    bar("sb_x")->setValue(199);
    EXPECT_EQ(look(bar("sb_x")), at_199);
}

TEST_F(ReadableTest, WindowHasTheProgramsIconAtEverySizeTheDesktopUses) {
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The sizes the icon holds are asked for, not a pixmap of each size, since QIcon would scale a
    // larger image down and hide a missing one.
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}

}  // namespace
}  // namespace cobweb
