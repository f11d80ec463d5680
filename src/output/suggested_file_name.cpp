/*
 * Builds the names offered for saved files from the settings of what they hold. Values on a bar go
 * through position_text(), which works in integers, and doubles go through round_trip_text();
 * file_name() then joins the parts in the order given.
 */
#include "output/suggested_file_name.h"

#include <string_view>
#include <vector>

#include "model/bar_scale.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// One setting in a name: its letter (or word) and its value as text.
struct NamePart {
    // A view, not a copy: the text must outlive the part, as the string literals used here do.
    std::string_view letter;
    std::string value;
};

// The one way a name is built: "cobweb" with {"w", "2.900"}, {"x", "0.50"} and "png" gives
// "cobweb-w2.900-x0.50.png".
std::string file_name(std::string_view holds, const std::vector<NamePart>& parts,
                      std::string_view extension) {
    std::string name(holds);
    for (const NamePart& part : parts) {
        // Nothing separates letter from value, so a word that needs a hyphen brings its own:
        // "depth-" and 5 give "cascade-depth-5.csv".
        name.append("-").append(part.letter).append(part.value);
    }
    return name.append(".").append(extension);
}

std::string rate_position_text(int position) {
    return position_text(position, rate_bar_scale.positions_per_unit, rate_bar_scale.decimals)
        .toStdString();
}

std::string start_position_text(int position) {
    return position_text(position, start_bar_scale.positions_per_unit, start_bar_scale.decimals)
        .toStdString();
}

QString plot_name(int rate_position, int start_position, std::string_view extension) {
    return QString::fromStdString(file_name(
        "cobweb",
        {{"w", rate_position_text(rate_position)}, {"x", start_position_text(start_position)}},
        extension));
}

}  // namespace

QString position_text(int position, int positions_per_unit, int decimals) {
    // Integer arithmetic throughout: the bars' steps are exact decimals, a double is not.
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Multiplying before dividing keeps the decimals, and the wider type keeps the product from
    // overflowing int: 580 * 1000 / 200 = 2900, split below into 2 and 900.
    const long long scaled = static_cast<long long>(position) * scale / positions_per_unit;
    // The fraction is filled with zeros to its full width: position 1 at 200 per unit and 3
    // decimals is scaled to 5 and must read "0.005".
    return QStringLiteral("%1.%2")
        .arg(scaled / scale)
        .arg(scaled % scale, decimals, 10, QLatin1Char('0'));
}

QString suggested_picture_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position, "png");
}

QString suggested_history_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position, "txt");
}

std::string suggested_diagram_name(double rate_low, double rate_high, int start_position,
                                   const std::string& extension) {
    // Both rates share one part: 0.5 to 3 with start position 50 gives
    // "orbit-diagram-w0.5-3-x0.50" and the extension.
    return file_name("orbit-diagram",
                     {{"w", round_trip_text(rate_low) + "-" + round_trip_text(rate_high)},
                      {"x", start_position_text(start_position)}},
                     extension);
}

std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension) {
    std::vector<NamePart> parts = {{"w", round_trip_text(request.rate)},
                                   {"x", round_trip_text(request.start)},
                                   {"n", std::to_string(request.steps)}};
    // A zero offset leaves no trace in the name; 1e-12 adds "-d1e-12" after the step count.
    if (request.offset != 0) {
        parts.push_back({"d", round_trip_text(request.offset)});
    }
    return file_name("time-series", parts, extension);
}

QString suggested_cascade_table_name(int depth) {
    return QString::fromStdString(file_name("cascade", {{"depth-", std::to_string(depth)}}, "csv"));
}

}  // namespace cobweb
