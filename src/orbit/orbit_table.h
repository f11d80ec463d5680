#pragma once
// The diagram's columns as a CSV table, one row per column in column order.
//
// Numbers never depend on the locale: "." as decimal point, no grouping. w, x_min and x_max
// are the shortest text that reads back as the same double; lyapunov has six decimals
// ("-inf" when a factor was zero). A column without values (diverging, or none with a step
// limit of 1) leaves x_min, x_max and lyapunov empty. `attracting` is "yes" or "no" for a
// cycle (whether the map has an attracting cycle of period rounding_period near its values,
// see orbit/rounding_period.h) and empty otherwise; it comes last, so that readers that went
// by the earlier columns' places still find them.

#include <string>

#include "orbit/orbit.h"

namespace cobweb {

// "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period,attracting\n"
std::string orbit_table_header();

// Example: the cycle at w = 0.5 with period 1, repeat step 37, the value 1 and exponent
// ln 0.5, attracting, gives "0.5,cycle,1,37,1,1,-0.693147,1,yes\n".
std::string orbit_table_row(const Orbit& orbit);

}  // namespace cobweb
