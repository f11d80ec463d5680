/*
 * Turns typed digits into counts. read_dimensions cuts its text at the first x and hands each side
 * to read_count, whose -1 refuses the pair.
 */
#include "cli/count_text.h"

// QStringView's number conversions are defined with QString.
#include <QString>

namespace cobweb {

std::int64_t read_count(QStringView text) {
    if (text.isEmpty()) {
        return -1;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
    }
    // Leading zeros go before the length is measured, so "0000000010" is 10. At most nine digits
    // are then converted, which cannot overflow.
    while (text.size() > 1 && text.front() == u'0') {
        text = text.mid(1);
    }
    constexpr std::int64_t beyond_every_bound = 1'000'000'001;
    return text.size() > 9 ? beyond_every_bound : text.toLongLong();
}

std::optional<Dimensions> read_dimensions(QStringView text) {
    const qsizetype mark = text.indexOf(u'x');
    if (mark < 0) {
        return std::nullopt;
    }
    const std::int64_t width = read_count(text.left(mark));
    const std::int64_t height = read_count(text.mid(mark + 1));
    if (width < 0 || height < 0) {
        return std::nullopt;
    }
    return Dimensions{width, height};
}

}  // namespace cobweb
