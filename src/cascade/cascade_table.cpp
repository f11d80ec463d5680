/*
 * Turns each row into six strings once, in row_fields, and lets both formats lay out the same
 * strings. The CSV joins them with commas row by row, whereas the aligned text must collect all
 * rows first, because a column's width depends on its longest entry.
 */
#include "cascade/cascade_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/round_trip_text.h"

namespace cobweb {
namespace {

constexpr std::size_t column_count = 6;
using Fields = std::array<std::string, column_count>;

std::string optional_text(const std::optional<Extended>& value) {
    // An absent ratio becomes an empty field rather than a zero, which would read as a measured
    // value.
    return value ? round_trip_text(value->to_double()) : std::string();
}

Fields row_fields(const CascadeRow& row) {
    return {cascade_row_kind_name(row.kind), std::to_string(row.k),
            std::to_string(row.period),      round_trip_text(row.rate.to_double()),
            optional_text(row.delta),        optional_text(row.alpha)};
}

// `text` padded with spaces to `width`, on the left for numbers that line up on their right.
std::string padded(const std::string& text, std::size_t width, bool right_aligned) {
    // The sizes are unsigned, so the comparison guards the subtraction from wrapping round when
    // the text is wider than the column.
    const std::string fill(width > text.size() ? width - text.size() : 0, ' ');
    return right_aligned ? fill + text : text + fill;
}

std::string aligned_line(const Fields& fields,
                         const std::array<std::size_t, column_count>& widths) {
    // k and period line up on the right, the kind and the decimals on the left.
    constexpr std::array<bool, column_count> right_aligned{false, true, true, false, false, false};
    std::string line;
    for (std::size_t i = 0; i < column_count; ++i) {
        line += padded(fields[i], widths[i], right_aligned[i]);
        line += i + 1 < column_count ? "  " : "";
    }
    // Empty delta and alpha fields are padded like the others; this cuts the blanks they leave, so
    // a doubling row ends right after its rate.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

}  // namespace

std::string cascade_table_header() {
    return "kind,k,period,w,delta,alpha\n";
}

std::string cascade_table_row(const CascadeRow& row) {
    const Fields fields = row_fields(row);
    std::string line = fields[0];
    // Empty fields still get their comma, so every row has five and the columns stay in step with
    // the header.
    for (std::size_t i = 1; i < column_count; ++i) {
        line += "," + fields[i];
    }
    return line + "\n";
}

std::string cascade_table(const Cascade& cascade) {
    std::string table = cascade_table_header();
    for (const CascadeRow& row : cascade.rows) {
        table += cascade_table_row(row);
    }
    return table;
}

std::string cascade_text(const Cascade& cascade) {
    const Fields heading{"kind", "k", "period", "w", "delta", "alpha"};
    std::vector<Fields> lines{heading};
    for (const CascadeRow& row : cascade.rows) {
        lines.push_back(row_fields(row));
    }
    // The heading is among the lines measured, so a column is never narrower than its title:
    // "period" keeps 6 places even when the longest period is 4096.
    std::array<std::size_t, column_count> widths{};
    for (const Fields& fields : lines) {
        for (std::size_t i = 0; i < column_count; ++i) {
            widths[i] = std::max(widths[i], fields[i].size());
        }
    }
    std::string text = "Period-doubling cascade of x -> x + w*x*(1 - x), depth " +
                       std::to_string(cascade.depth) + " (logistic r = 1 + w)\n\n";
    for (const Fields& fields : lines) {
        text += aligned_line(fields, widths);
    }
    return text;
}

}  // namespace cobweb
