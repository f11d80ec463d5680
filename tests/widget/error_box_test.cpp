// The error path with the program's real modal box, closed the way a user closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "form_fixture.h"
#include "plot/raster_surface.h"

namespace cobweb {
namespace {

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons standard_buttons;
    qsizetype button_count;
    Qt::WindowModality modality;
};

// Watches for the next modal message box, notes what it shows and presses its OK button.
class BoxCloser {
public:
    BoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(10);
    }
    std::optional<BoxSeen> seen;

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen) {
            return;
        }
        seen = BoxSeen{box->windowTitle(),     box->text(),           box->icon(),
                       box->standardButtons(), box->buttons().size(), box->windowModality()};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer poll_;
};

class ErrorBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        open_form({});  // the program's own reporter
    }

    void expect_error_box(const BoxSeen& box, const char* text) {
        // The title of the program that runs these tests, by the title rule.
        EXPECT_EQ(box.title, "widget_tests");
        EXPECT_EQ(box.text, QString::fromUtf8(text));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.standard_buttons, QMessageBox::Ok);
        EXPECT_EQ(box.button_count, 1);
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
};

TEST_F(ErrorBoxTest, CobwebBeforeAnyGraphIsADivisionByZero) {
    const QImage blank = shown_plot();
    bar("sb_startx")->setValue(50);
    {
        BoxCloser closer;
        click("b_zeichne");
        ASSERT_TRUE(closer.seen.has_value());
        expect_error_box(*closer.seen, "Division durch Null.");
    }
    EXPECT_EQ(history(), QStringList{"History"});
    EXPECT_EQ(shown_plot(), blank);

    // The window goes on working: graph and cobweb as usual, no box.
    BoxCloser closer;
    click("b_graph");
    click("b_zeichne");
    EXPECT_FALSE(closer.seen.has_value());
    EXPECT_EQ(button("b_graph")->text(), "1.000");
    EXPECT_EQ(history(), reference_cobweb(form->plot_state(), 50).lines);
    EXPECT_EQ(history().value(1), "1 x: 0.500000 y: 0.750000");
}

TEST_F(ErrorBoxTest, DivergingRunIsAnInvalidOperation) {
    bar("sb_x")->setValue(600);
    click("b_graph");
    bar("sb_startx")->setValue(200);
    {
        BoxCloser closer;
        click("b_zeichne");
        ASSERT_TRUE(closer.seen.has_value());
        expect_error_box(*closer.seen, "Ungültige Gleitkommaoperation.");
    }
    EXPECT_EQ(history().size(), 5);
    EXPECT_EQ(history().value(4), "4 x: -12544.000000 y: -4.72106E8");
    // The strokes drawn before the error are on screen.
    const QImage shown = shown_plot();
    EXPECT_EQ(shown.pixel(220, 430) & 0xFFFFFFu, clWhite);  // below x0 = 2, toward -4

    BoxCloser closer;
    bar("sb_startx")->setValue(50);
    click("b_zeichne");
    EXPECT_FALSE(closer.seen.has_value());
    EXPECT_EQ(history(), reference_cobweb(form->plot_state(), 50).lines);
}

}  // namespace
}  // namespace cobweb
