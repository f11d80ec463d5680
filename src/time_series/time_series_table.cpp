#include "time_series/time_series_table.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace cobweb {
namespace {

// The shortest text that reads back as the same double, appended to `row`. Every NaN is
// written "nan": its sign bit differs between CPUs and means nothing.
void append_shortest(std::string& row, double value) {
    if (std::isnan(value)) {
        row += "nan";
        return;
    }
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    row.append(text, result.ptr);
}

void append_step(std::string& row, std::size_t step) {
    char text[24];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, step);
    row.append(text, result.ptr);
}

}  // namespace

std::string time_series_table_header() {
    return "n,x,x_offset,distance\n";
}

std::string time_series_table(const TimeSeries& series) {
    std::string table = time_series_table_header();
    // A row is at most some 80 characters; most are near 60.
    table.reserve(table.size() + series.values.size() * (series.has_offset() ? 64 : 28));
    for (std::size_t n = 0; n < series.values.size(); ++n) {
        append_step(table, n);
        table += ',';
        append_shortest(table, series.values[n]);
        table += ',';
        if (series.has_offset()) {
            append_shortest(table, series.offset_values[n]);
            table += ',';
            append_shortest(table, series.distances[n]);
        } else {
            table += ',';
        }
        table += '\n';
    }
    return table;
}

}  // namespace cobweb
