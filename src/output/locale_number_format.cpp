/*
 * Asks the system locale anew on each call and keeps no copy.
 */
#include "output/locale_number_format.h"

#include <QLocale>

namespace cobweb {

NumberFormat system_number_format() {
    return NumberFormat::with_separator(QLocale::system().decimalPoint().toStdString());
}

}  // namespace cobweb
