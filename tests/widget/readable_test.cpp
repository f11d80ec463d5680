// What the window tells those who do not see it the usual way: screen readers, the keyboard,
// tool tips, right-to-left languages, and the task bar's icon.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "form_fixture.h"

namespace cobweb {
namespace {

using ReadableTest = FormTest;

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(ReadableTest, BarsAreNamedAndReadTheValueTheirLabelShows) {
    struct Case {
        const char* bar;
        const char* label;
        const char* name;
        int position;
        const char* value;
    };
    for (const Case& expected : {Case{"sb_x", "l_w", "Growth rate w", 580, "2.900"},
                                 Case{"sb_x", "l_w", "Growth rate w", 0, "0.000"},
                                 Case{"sb_startx", "l_startx", "Start value x0", 57, "0.570"}}) {
        QScrollBar* scroll = bar(expected.bar);
        scroll->setValue(expected.position);
        QAccessibleInterface* reader = accessible(scroll);
        ASSERT_NE(reader, nullptr) << expected.bar;
        EXPECT_EQ(reader->role(), QAccessible::ScrollBar) << expected.bar;
        EXPECT_EQ(reader->text(QAccessible::Name), expected.name) << expected.bar;
        EXPECT_EQ(reader->text(QAccessible::Value), expected.value) << expected.bar;
        ASSERT_NE(reader->valueInterface(), nullptr) << expected.bar;
        EXPECT_EQ(reader->valueInterface()->currentValue().toInt(), expected.position);
        EXPECT_EQ(label(expected.label)->buddy(), scroll) << expected.bar;
    }
}

TEST_F(ReadableTest, AReaderMovesABarAsTheUserWould) {
    QAccessibleValueInterface* value = accessible(bar("sb_x"))->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 600);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    value->setCurrentValue(500);
    EXPECT_EQ(label("l_w")->text(), "w: 2.500");
    EXPECT_EQ(form->plot_state().stored_w, 2.5);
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
        EXPECT_EQ(accessible(widget)->text(QAccessible::Description), tip) << name;
    }
    EXPECT_TRUE(button("b_graph")->toolTip().startsWith("Draw the curve for this growth rate"));
}

// Restores the application's style when a test has set another.
class StyleScope {
public:
    explicit StyleScope(const QString& style) : saved_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(style));
    }
    ~StyleScope() { QApplication::setStyle(QStyleFactory::create(saved_)); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    QString saved_;
};

QImage look(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ReadableTest, AFocusedBarShowsAFocusMarkInEveryStyle) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const char* style : {"Fusion", "Windows"}) {
        const StyleScope scope(QString::fromLatin1(style));
        bar("sb_x")->setFocus();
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
    open_form([this](const QString& message) { errors.append(message); });
    EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
    for (const char* name : {"pb", "sb_x", "sb_startx", "b_graph", "m_hist"}) {
        EXPECT_EQ(control<QWidget>(name)->layoutDirection(), Qt::LeftToRight) << name;
    }
    EXPECT_EQ(control<QWidget>("pb")->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    bar("sb_x")->setFocus();
    QTest::keyClick(bar("sb_x"), Qt::Key_Left);
    EXPECT_EQ(bar("sb_x")->value(), 199);
    // The bar is drawn as in a left-to-right language, so its thumb moves left with the value;
    // drawn mirrored, it would move right. Compared without the focus mark.
    button("b_graph")->setFocus();
    const QImage at_199 = look(bar("sb_x"));
    bar("sb_x")->setValue(0);
    const QImage at_0 = look(bar("sb_x"));
    const DirectionScope left_to_right(Qt::LeftToRight);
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
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}

}  // namespace
}  // namespace cobweb
