/*
 * Builds what --help shows: a fixed description of the program, and the option objects whose help
 * lines state their limits and defaults. Nothing is parsed or checked here. The description is one
 * literal, while the Options constructor fills numbered markers in each line that needs a value
 * from the constants and default-constructed settings it includes. The helpers at the top turn
 * doubles, bar scales and plain names into the strings the constructor needs. A changed constant
 * therefore reaches the option lines by itself, but the description has to be edited by hand.
 */
#include "cli/option_set.h"

#include "model/bar_scale.h"
#include "model/iterate_curve.h"
#include "plot/plot_geometry.h"
#include "settings/bar_value.h"
#include "settings/cascade_settings.h"
#include "settings/orbit_settings.h"
#include "settings/time_series_settings.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// Used wherever a double goes into a help line. QString::arg given the double itself would write
// it with six significant digits by default, which could show a default or a bar's end that
// differs from the value in use. Going through round_trip_text first means arg receives finished
// text and only inserts it.
QString shortest(double value) {
    return QString::fromStdString(round_trip_text(value));
}

// "0 to 3 in steps of 0.005": the bar's ends as the shortest decimals, its step with the
// bar's decimals, as its label writes it.
QString bar_range(const BarScale& scale) {
    // The cast makes this a floating-point division, so a bar that ends between whole units keeps
    // its fraction: 600 positions at 200 per unit give 3, and 500 would give 2.5 where
    // whole-number division gives 2. The lower end is the literal 0 in the text, which holds for a
    // scale whose position 0 stands for 0. The step is the value at position 1, one position above
    // that.
    const double top = static_cast<double>(scale.max_position) / scale.positions_per_unit;
    return QStringLiteral("0 to %1 in steps of %2")
        .arg(shortest(top), QString::fromStdString(bar_value_text(scale, 1)));
}

// Makes an option that takes a value: the parser expects one because the value's name is not
// empty. The cascade option is a plain flag and so is built without this helper. No default value
// is handed to the parser, so the defaults quoted in the help lines are text only, and an option
// left out yields no value from here. The name and the value's name are read as Latin-1, so keep
// both to plain ASCII; the help text is passed on as it is.
QCommandLineOption with_value(const char* name, const QString& help, const char* value) {
    return {QString::fromLatin1(name), help, QString::fromLatin1(value)};
}

}  // namespace

// The description is finished text with no markers and no arg call, so the figures in it, such as
// the 4/3 at the diagram's top, the exit statuses and the CSV column names, follow no constant.
// Whoever changes a table's columns or an exit status has to change the words here too. Bounds and
// defaults of single options are left to the option lines, which are built from constants.
QString program_description() {
    // The adjacent pieces join into one string, and a line of the help ends only where a \n is
    // written. Two pieces in the cascade paragraph end without one, so the word that follows on
    // the next source line still belongs to the same printed line.
    return QStringLiteral(
        "Plots the growth map x -> x + w*x*(1 - x) and its cobweb as the window does, without a\n"
        "window or a display, and writes the picture and the history. It does what a user does\n"
        "in the window: rate bar to --rate, b_graph, start bar to --start, b_zeichne.\n"
        "\n"
        "Values are written with \".\" as the decimal point. The numbers in the history use the\n"
        "locale's decimal separator, as the window does; LC_ALL=C gives \".\".\n"
        "\n"
        "Exit status: 0 when everything was written; 1 when the cobweb stopped with an\n"
        "arithmetic error (what was produced up to it is written, the message goes to standard\n"
        "error); 2 for bad arguments or an output that cannot be written (nothing is written).\n"
        "\n"
        "Example: cobweb --rate 2.9 --start 0.5 --picture cobweb.png --history cobweb.txt\n"
        "\n"
        "With --iterate K the picture also shows the iterate curve f^K, K steps of the map at\n"
        "each x, drawn over the graph and under the cobweb: where it crosses the diagonal lie\n"
        "the points of the cycles of length K.\n"
        "\n"
        "Example: cobweb --rate 2.4 --start 0.3 --iterate 2 --picture f2.png\n"
        "\n"
        "With --orbit-diagram it draws the orbit diagram instead: for each column's rate w the\n"
        "values where the orbit from x0 ends (its cycle, or the last half of its steps), x from 0\n"
        "at the bottom to 4/3 at the top, and with --table lists each column as CSV: w, kind\n"
        "(cycle, none, diverges), period, repeat_step, x_min, x_max, lyapunov, rounding_period,\n"
        "attracting (yes or no for a cycle).\n"
        "Its rates and start take any number of digits and are rounded to the nearest double.\n"
        "It does not go with --rate, --picture, --history or --iterate. Ctrl+C (or SIGTERM,\n"
        "SIGHUP) stops it: nothing is written, and the exit status is 128 + the signal's\n"
        "number.\n"
        "\n"
        "Example: cobweb --orbit-diagram orbits.png --rates 2.8:3 --table orbits.csv\n"
        "\n"
        "With --cascade it measures the period-doubling cascade instead: the rates w_k where\n"
        "period 2^k begins, the superstable rates s_k where the cycle of period 2^k runs through\n"
        "the curve's top, the ratios delta_k and alpha_k that approach Feigenbaum's constants, "
        "and\n"
        "the period-3 window's onset, superstable rate and doubling, each by Newton's method in "
        "the\n"
        "program's 64-bit-mantissa arithmetic. It prints a table, or with --table writes CSV:\n"
        "kind, k, period, w, delta, alpha. Exit status 1 when the arithmetic cannot reach the\n"
        "depth asked for: the rates found are written, and standard error says why.\n"
        "\n"
        "Example: cobweb --cascade --depth 14 --table cascade.csv\n"
        "\n"
        "With --time-series it draws one orbit step by step instead: x_n against n from the\n"
        "start bar's x0 at the rate bar's w, with the cobweb's own values, and the histogram of\n"
        "the visited values beside it. --offset D adds a second start x0 + D and, below, the\n"
        "strip of log10 |x_n - x'_n| with the slope the Lyapunov exponent predicts. With --table\n"
        "it lists the steps as CSV: n, x, x_offset, distance.\n"
        "\n"
        "Example: cobweb --time-series series.png --rate 2.9 --start 0.5 --offset 1e-12");
}

// Each arg call fills the lowest-numbered marker still left, so the calls must stand in the order
// of the numbers. In the start line bar_range takes %1, orbit_start_max %2 and the default start
// %3. One call fills every copy of its marker, as in "%1 x %1", and a call with two strings fills
// the next two at once, as for the default rates. Defaults are read from freshly made
// DiagramRequest and OrbitDiagramSettings objects, so they follow those types. A new option needs
// its entry in all() as well, or code that walks that list passes it by.
Options::Options()
    : rate(with_value("rate",
                      QStringLiteral("Growth rate w, %1, as the rate bar shows it; draws the "
                                     "graph, or sets the time series' rate.")
                          .arg(bar_range(rate_bar_scale)),
                      "w")),
      start(with_value("start",
                       QStringLiteral("Start value x0, %1, as the start bar shows it; draws the "
                                      "cobweb. Needs --rate. For the orbit diagram any value 0 "
                                      "to %2 (default %3); for the time series a start bar "
                                      "value, needed.")
                           .arg(bar_range(start_bar_scale))
                           .arg(orbit_start_max)
                           .arg(shortest(DiagramRequest{}.start)),
                       "x0")),
      picture(with_value("picture",
                         QStringLiteral("Writes the %1 x %1 picture as PNG to <file>.")
                             .arg(plot_geometry::surface_size),
                         "file")),
      history(with_value("history",
                         QStringLiteral("Writes the history's lines as UTF-8 text to <file>; - "
                                        "writes them to standard output."),
                         "file")),
      iterate(with_value("iterate",
                         QStringLiteral("Draws the iterate curve f^K, K = %1 to %2, over the "
                                        "graph into --picture.")
                             .arg(iterate_curve_min)
                             .arg(iterate_curve_max),
                         "K")),
      orbit_diagram(with_value("orbit-diagram",
                               QStringLiteral("Draws the orbit diagram and writes it as PNG to "
                                              "<file>."),
                               "file")),
      rates(with_value(
          "rates",
          QStringLiteral("The orbit diagram's rates: its columns span A to B, "
                         "0 <= A < B <= %1 (default %2:%3).")
              .arg(orbit_rates_max)
              .arg(shortest(DiagramRequest{}.rate_low), shortest(DiagramRequest{}.rate_high)),
          "A:B")),
      steps(with_value("steps",
                       QStringLiteral("The orbit diagram's step limit per column, %1 to %2 "
                                      "(default %3); the time series' last step N, %4 to %5 "
                                      "(default %6).")
                           .arg(diagram_steps_min)
                           .arg(diagram_steps_max)
                           .arg(diagram_steps_default)
                           .arg(time_series_steps_min)
                           .arg(time_series_steps_max)
                           .arg(time_series_steps_default),
                       "N")),
      size(with_value("size",
                      QStringLiteral("The picture's width and height in pixels for the orbit "
                                     "diagram (its width is its number of columns), each %1 to "
                                     "%2 (default %3x%4), and for the time series, each %5 to "
                                     "%6 (default %7x%8).")
                          .arg(orbit_size_min)
                          .arg(orbit_size_max)
                          .arg(DiagramRequest{}.columns)
                          .arg(OrbitDiagramSettings{}.height)
                          .arg(time_series_size_min)
                          .arg(time_series_size_max)
                          .arg(time_series_default_width)
                          .arg(time_series_default_height),
                      "WxH")),
      table(with_value("table",
                       QStringLiteral("Writes the orbit diagram's columns, the time series' "
                                      "steps or the cascade's rows as CSV to <file>; - writes "
                                      "them to standard output."),
                       "file")),
      cascade(QStringLiteral("cascade"),
              QStringLiteral("Measures the period-doubling cascade and prints its rates, delta "
                             "and alpha.")),
      depth(with_value("depth",
                       QStringLiteral("The cascade's depth: periods up to 2^K, %1 to %2 "
                                      "(default %3).")
                           .arg(cascade_depth_min)
                           .arg(cascade_depth_max)
                           .arg(cascade_depth_default),
                       "K")),
      time_series(with_value("time-series",
                             QStringLiteral("Draws the time series of the orbit from --start at "
                                            "--rate and writes it as PNG to <file>."),
                             "file")),
      offset(with_value("offset",
                        QStringLiteral("The time series' second start x0 + D: D a decimal "
                                       "(1e-12 and the like too), -%1 to %1, read as the "
                                       "nearest double; x0 + D must lie in 0 to %2.")
                            .arg(time_series_offset_max)
                            .arg(time_series_start_max),
                        "D")) {}

}  // namespace cobweb
