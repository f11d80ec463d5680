/*
 * Moves the bars and clicks the buttons of a shown form, then compares labels, plot state, pixels
 * and history with expected values. The rate bar changes its label and stored_w at once, while the
 * start bar changes only its label. b_graph then draws the curve and takes the maximum as its
 * caption, and b_zeichne draws the cobweb on top and fills the history. Pixel checks set the
 * widget's output against the form's own RasterSurface.
 */
#include "form_fixture.h"
#include "model/plot_state.h"
#include "plot/raster_surface.h"

namespace cobweb {
namespace {

using HandlersTest = FormTest;

TEST_F(HandlersTest, RateBarShowsAndStoresItsRate) {
    struct Case {
        int position;
        const char* caption;
    };
    // 200 last: moving away and back gives graph and cobweb the same rate again.
    for (const Case& c : {Case{201, "w: 1.005"}, Case{600, "w: 3.000"}, Case{0, "w: 0.000"},
                          Case{1, "w: 0.005"}, Case{200, "w: 1.000"}}) {
        bar("sb_x")->setValue(c.position);
        EXPECT_EQ(label("l_w")->text(), c.caption) << c.position;
        // The label must be resized with each new text; a stale size could cut off a longer
        // caption.
        EXPECT_EQ(label("l_w")->size(), label("l_w")->sizeHint()) << c.position;
        const double stored = form->plot_state().stored_w;
        // Exact comparison on purpose: the stored rate must be the very double rate_from_position
        // returns, and hex shows a difference that decimal digits could hide.
        EXPECT_EQ(stored, rate_from_position(c.position))
            << c.position << ": " << hex(stored) << " vs " << hex(rate_from_position(c.position));
    }
    EXPECT_EQ(form->plot_state().stored_w, 1.0);
}

TEST_F(HandlersTest, StartBarShowsItsValueAndStoresNothing) {
    for (const auto& [position, caption] :
         {std::pair{57, "x: 0.570"}, std::pair{200, "x: 2.000"}, std::pair{0, "x: 0.000"}}) {
        bar("sb_startx")->setValue(position);
        EXPECT_EQ(label("l_startx")->text(), caption) << position;
        EXPECT_EQ(label("l_startx")->size(), label("l_startx")->sizeHint()) << position;
    }
    // 1.0 is the rate from start-up; the start bar must leave it alone although it moved three
    // times.
    EXPECT_EQ(form->plot_state().stored_w, 1.0) << hex(form->plot_state().stored_w);
    EXPECT_EQ(label("l_w")->text(), "w: 1.000");
}

TEST_F(HandlersTest, GraphShowsItsMaximumAndPbShowsThePicture) {
    struct Case {
        int rate_position;
        const char* caption;
        int scale_units;
    };
    // The maxima fit x + w * x * (1 - x): w = 600 / 200 = 3 peaks at x = 2/3 with 2/3 + 2/3 =
    // 1.333. A maximum of 1.000 still gets 2 units, so the scale is not simply the maximum rounded
    // up.
    for (const Case& c : {Case{200, "1.000", 2}, Case{28, "2.320", 3}, Case{600, "1.333", 2}}) {
        bar("sb_x")->setValue(c.rate_position);
        click("b_graph");
        EXPECT_EQ(button("b_graph")->text(), c.caption) << c.rate_position;
        EXPECT_EQ(form->plot_state().scale_units, c.scale_units) << c.rate_position;
    }
    // pb shows the picture pixel for pixel.
    const QImage shown = shown_plot();
    const RasterSurface& picture = form->picture();
    // Equal sizes first, so that the loops below read inside both pictures.
    ASSERT_EQ(shown.size(), QSize(RasterSurface::width, RasterSurface::height));
    for (int y = 0; y < RasterSurface::height; ++y) {
        for (int x = 0; x < RasterSurface::width; ++x) {
            // The mask drops the top byte, which holds no colour in Format_RGB32.
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, picture.pixel(x, y)) << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(picture.pixel(439, 0), clBlack);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HandlersTest, PlotStaysSharpOnADoubleDensityScreen) {
    bar("sb_x")->setValue(560);
    click("b_graph");
    bar("sb_startx")->setValue(30);
    click("b_zeichne");
    // 880 device pixels at ratio 2 are 440 logical ones, the size at which one picture pixel
    // covers 2 x 2 screen pixels.
    QImage screen(880, 880, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    control<QWidget>("pb")->render(&screen);
    // Every picture pixel becomes a 2 x 2 block of exactly its colour: no blending at edges.
    const RasterSurface& picture = form->picture();
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Integer division finds the source pixel: columns 138 and 139 both come from picture
            // column 69.
            ASSERT_EQ(screen.pixel(x, y) & 0xFFFFFFu, picture.pixel(x / 2, y / 2))
                << "at " << x << "," << y;
        }
    }
}

TEST_F(HandlersTest, GraphReadsTheBarWhileTheCobwebUsesTheStoredRate) {
    // Without moving any bar the curve and the cobweb both use w = 1.
    click("b_graph");
    bar("sb_startx")->setValue(50);
    click("b_zeichne");
    const QStringList lines = history();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], "1 x: 0.500000 y: 0.750000");
    // The reference gets a copy of the form's state, so running it changes nothing in the form.
    EXPECT_EQ(lines, reference_cobweb(form->plot_state(), 50).lines);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HandlersTest, CobwebDrawsOverTheGraphAndKeepsTheCaptions) {
    click("b_graph");
    const QImage graph = shown_plot();
    bar("sb_startx")->setValue(50);
    click("b_zeichne");
    const QImage cobweb = shown_plot();
    // x0 = 0.5 lies at column 70; the first stroke rises from the axis at row 420.
    EXPECT_EQ(graph.pixel(70, 400) & 0xFFFFFFu, clBlack);
    // Row 400 is 20 rows above the axis, so the rising first stroke must cross it.
    EXPECT_EQ(cobweb.pixel(70, 400) & 0xFFFFFFu, clWhite);
    EXPECT_EQ(button("b_graph")->text(), "1.000");
    EXPECT_EQ(button("b_zeichne")->text(), "b_zeichne");
}

}  // namespace
}  // namespace cobweb
