#include "time_series/time_series_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// A row's text is put together in place, then appended once: a million rows are some 60 MB.
// The longest row: a step of 7 digits, three numbers of at most 24 characters, 3 commas, the
// line's end.
constexpr std::size_t longest_row = 7 + 3 * 24 + 3 + 1;

// The shortest text that reads back as the same double, written at `out`. Every NaN is written
// "nan": its sign bit differs between CPUs and means nothing.
char* write_shortest(char* out, double value) {
    if (std::isnan(value)) {
        constexpr char nan[] = {'n', 'a', 'n'};
        return std::copy(std::begin(nan), std::end(nan), out);
    }
    const std::string text = round_trip_text(value);
    return std::copy(text.begin(), text.end(), out);
}

}  // namespace

std::string time_series_table_header() {
    return "n,x,x_offset,distance\n";
}

std::string time_series_table(const TimeSeries& series) {
    std::string table = time_series_table_header();
    table.reserve(table.size() + series.values.size() * longest_row);
    std::array<char, longest_row> row;
    char* const end = row.data() + row.size();
    for (std::size_t n = 0; n < series.values.size(); ++n) {
        char* out = std::to_chars(row.data(), end, n).ptr;
        *out++ = ',';
        out = write_shortest(out, series.values[n]);
        *out++ = ',';
        if (series.has_offset()) {
            out = write_shortest(out, series.offset_values[n]);
            *out++ = ',';
            out = write_shortest(out, series.distances[n]);
        } else {
            *out++ = ',';
        }
        *out++ = '\n';
        table.append(row.data(), out);
    }
    return table;
}

}  // namespace cobweb
