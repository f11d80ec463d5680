/*
 * Hands the system locale's decimal point, converted to UTF-8, to the number text.
 */
#include "app/decimal_separator.h"

#include <QLocale>

#include "text/number_text.h"

namespace cobweb {

void use_system_decimal_separator() {
    set_decimal_separator(QLocale::system().decimalPoint().toStdString());
}

}  // namespace cobweb
