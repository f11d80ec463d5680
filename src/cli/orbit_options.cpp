/*
 * Turns the typed texts of the orbit diagram's settings into numbers in a request, or into one
 * sentence saying why a text is refused. Each reader parses one text and writes to the request
 * only after its own checks, so a refused text leaves that reader's fields as they were.
 * read_orbit_settings stops at the first refusal, and what earlier readers wrote stays written.
 * The rates are tested against the columns last, because that needs the final rates and the final
 * width, typed or default.
 */
#include "cli/orbit_options.h"

#include <QStringList>

#include "cli/count_text.h"
#include "cli/decimal_number.h"
#include "orbit/column_rates.h"

namespace cobweb {
namespace {

// Joined with + rather than arg(), so a percent sign in the typed text stays as typed. "--steps"
// with "abc" gives "--steps abc is not a whole number".
QString refusal(const char* option, const QString& text, const QString& why) {
    return QString::fromLatin1(option) + u' ' + text + u' ' + why;
}

QString not_a_number(const char* option, const QString& text, const QString& what) {
    return refusal(option, text, what + decimal_point_hint(text));
}

// The dereference has no check: it relies on read_decimal accepting the plain digits that
// QString::number writes for an int.
DecimalNumber whole_number(int value) {
    return *read_decimal(QString::number(value));
}

// A decimal within 0 .. maximum, compared exactly.
bool within(const DecimalNumber& number, int maximum) {
    // Both ends belong to the range, so 0 and the maximum itself pass.
    return compare(number, whole_number(0)) >= 0 && compare(number, whole_number(maximum)) <= 0;
}

std::optional<QString> read_rates(const QString& text, OrbitDiagramRequest& request) {
    const QStringList parts = text.split(u':');
    std::optional<DecimalNumber> low;
    std::optional<DecimalNumber> high;
    if (parts.size() == 2) {
        low = read_decimal(parts[0]);
        high = read_decimal(parts[1]);
    }
    // A text without exactly one colon leaves both ends empty, so "0.5", "1:2:3" and "a:1" share
    // this refusal.
    if (!low || !high) {
        return not_a_number("--rates", text, QStringLiteral("is not a range A:B of two numbers"));
    }
    // Tested before the order of the ends, so "5:4" is reported as out of range and not as needing
    // A < B.
    if (!within(*low, orbit_rates_max) || !within(*high, orbit_rates_max)) {
        return refusal("--rates", text,
                       QStringLiteral("is out of range: 0 <= A < B <= %1").arg(orbit_rates_max));
    }
    // Equal ends are refused too. The decimals are compared, not their doubles: two different
    // decimals can still round to one double, which is left to check_resolution.
    if (compare(*low, *high) >= 0) {
        return refusal("--rates", text, QStringLiteral("needs A < B"));
    }
    request.diagram.rate_low = nearest_double(*low);
    request.diagram.rate_high = nearest_double(*high);
    return std::nullopt;
}

std::optional<QString> read_start(const QString& text, OrbitDiagramRequest& request) {
    const std::optional<DecimalNumber> start = read_decimal(text);
    if (!start) {
        return not_a_number("--start", text, QStringLiteral("is not a number"));
    }
    if (!within(*start, orbit_start_max)) {
        return refusal("--start", text,
                       QStringLiteral("is out of range: 0 to %1").arg(orbit_start_max));
    }
    request.diagram.start = nearest_double(*start);
    return std::nullopt;
}

std::optional<QString> read_steps(const QString& text, OrbitDiagramRequest& request) {
    const std::int64_t steps = read_count(text);
    // A negative result stands for a text that is no count. Testing it first keeps such a text
    // from being reported as out of range.
    if (steps < 0) {
        return refusal("--steps", text, QStringLiteral("is not a whole number"));
    }
    if (steps < diagram_steps_min || steps > diagram_steps_max) {
        return refusal("--steps", text,
                       QStringLiteral("is out of range: %1 to %2")
                           .arg(diagram_steps_min)
                           .arg(diagram_steps_max));
    }
    request.diagram.steps = steps;
    return std::nullopt;
}

std::optional<QString> read_size(const QString& text, OrbitDiagramRequest& request) {
    const std::optional<Dimensions> size = read_dimensions(text);
    if (!size) {
        return refusal("--size", text, QStringLiteral("is not WIDTHxHEIGHT in pixels"));
    }
    const auto [width, height] = *size;
    for (const std::int64_t pixels : {width, height}) {
        if (pixels < orbit_size_min || pixels > orbit_size_max) {
            return refusal("--size", text,
                           QStringLiteral("is out of range: %1 to %2 pixels each way")
                               .arg(orbit_size_min)
                               .arg(orbit_size_max));
        }
    }
    // The bounds above keep both sides at 8000 or less, so narrowing from 64 bits to int loses
    // nothing. The width becomes the number of columns, one rate each.
    request.diagram.columns = static_cast<int>(width);
    request.height = static_cast<int>(height);
    return std::nullopt;
}

// Columns that would share a rate draw the same orbit twice and pretend to a resolution the
// doubles do not have, so such a range is refused rather than drawn.
std::optional<QString> check_resolution(const OrbitSettingTexts& texts,
                                        const OrbitDiagramRequest& request) {
    const DiagramRequest& diagram = request.diagram;
    // The width matters as much as the range: the same rates can pass with few columns and be
    // refused with many.
    if (columns_resolvable(diagram.rate_low, diagram.rate_high, diagram.columns)) {
        return std::nullopt;
    }
    return refusal("--rates", texts.rates,
                   QStringLiteral("is too narrow for %1 columns: neighbouring columns would get "
                                  "the same rate")
                       .arg(diagram.columns));
}

}  // namespace

std::optional<QString> read_orbit_settings(const OrbitSettingTexts& texts,
                                           OrbitDiagramRequest& request) {
    using Reader = std::optional<QString> (*)(const QString&, OrbitDiagramRequest&);
    // The order decides which refusal is returned when several texts are bad: the rates' first,
    // the size's last.
    const std::pair<const QString*, Reader> readers[] = {
        {&texts.rates, read_rates},
        {&texts.start, read_start},
        {&texts.steps, read_steps},
        {&texts.size, read_size},
    };
    for (const auto& [text, reader] : readers) {
        // An empty text that is not null still goes to its reader.
        if (!text->isNull()) {
            if (std::optional<QString> error = reader(*text, request)) {
                return error;
            }
        }
    }
    return check_resolution(texts, request);
}

}  // namespace cobweb
