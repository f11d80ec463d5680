#pragma once
// The number format of the user's locale, as the toolkit reports it now.

#include "text/number_format.h"

namespace cobweb {

// The system locale's decimal separator; one that is not a single character falls back to
// ".". Under LC_ALL=C it is "."; under de_DE.UTF-8 it is ",".
NumberFormat system_number_format();

}  // namespace cobweb
