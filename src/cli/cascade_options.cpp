/*
 * Checks the depth's text character by character before converting it, and changes the request
 * only when the value is accepted.
 */
#include "cli/cascade_options.h"

namespace cobweb {

std::optional<QString> read_cascade_depth(const QString& text, CascadeRequest& request) {
    QStringView digits(text);
    bool only_digits = !digits.isEmpty();
    for (const QChar c : digits) {
        only_digits = only_digits && c >= u'0' && c <= u'9';
    }
    if (!only_digits) {
        return QStringLiteral("--depth %1 is not a whole number").arg(text);
    }
    // The last digit is kept, so "007" becomes "7" and "000" becomes "0", which still converts.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.mid(1);
    }
    // More digits than any depth has: out of range, without reading them into an int.
    const int depth = digits.size() > 2 ? cascade_depth_max + 1 : digits.toInt();
    if (depth < cascade_depth_min || depth > cascade_depth_max) {
        // The text holds only digits here, so it cannot bring in a place marker for the later arg
        // calls.
        return QStringLiteral("--depth %1 is out of range: %2 to %3")
            .arg(text)
            .arg(cascade_depth_min)
            .arg(cascade_depth_max);
    }
    request.depth = depth;
    return std::nullopt;
}

}  // namespace cobweb
