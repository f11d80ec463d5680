/*
 * Builds both file names from one shared stem, so a picture and a history saved at the same bar
 * positions differ only in extension.
 */
#include "output/suggested_file_name.h"

#include "model/bar_scale.h"

namespace cobweb {
namespace {

QString plot_name(int rate_position, int start_position) {
    return QStringLiteral("cobweb-w%1-x%2")
        .arg(position_text(rate_position, rate_bar_scale.positions_per_unit,
                           rate_bar_scale.decimals),
             position_text(start_position, start_bar_scale.positions_per_unit,
                           start_bar_scale.decimals));
}

}  // namespace

QString position_text(int position, int positions_per_unit, int decimals) {
    // Integer arithmetic throughout: the bars' steps are exact decimals, a double is not.
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Widened before multiplying, so the product is not limited to int; 580 * 1000 / 200 gives
    // 2900, split below into 2 and 900.
    const long long scaled = static_cast<long long>(position) * scale / positions_per_unit;
    // Zero padding keeps the fraction's leading zeros: position 5 of 100 with 2 decimals gives
    // "0.05", not "0.5".
    return QStringLiteral("%1.%2")
        .arg(scaled / scale)
        .arg(scaled % scale, decimals, 10, QLatin1Char('0'));
}

QString suggested_picture_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position) + QStringLiteral(".png");
}

QString suggested_history_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position) + QStringLiteral(".txt");
}

}  // namespace cobweb
