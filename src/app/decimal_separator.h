#pragma once

namespace cobweb {

// Takes the decimal separator for all number text from the user's locale, as the toolkit's
// system locale reports it now; a separator that is not one character falls back to ".".
void use_system_decimal_separator();

}  // namespace cobweb
