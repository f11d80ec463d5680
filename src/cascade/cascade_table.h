#pragma once
// The cascade's rows as text: a CSV table for other programs, and a table for people.
//
// Both write every rate and ratio as the shortest text that reads back as its double (rounded
// once from the 64-bit value), with "." as the decimal point whatever the locale. delta and
// alpha are empty where they are not defined (doubling and window rows, and k < 2).

#include <string>

#include "cascade/cascade.h"

namespace cobweb {

// "kind,k,period,w,delta,alpha\n"
std::string cascade_table_header();

// Example: s_2 gives "superstable,2,4,2.4985616993277016,4.7089430135405035,2.74382214101914\n",
// w_1 "doubling,1,2,2,,\n".
std::string cascade_table_row(const CascadeRow& row);

// The header and every row.
std::string cascade_table(const Cascade& cascade);

// A heading, then the rows in aligned columns under "kind k period w delta alpha".
// Example, the first lines at depth 12:
//     Period-doubling cascade of x -> x + w*x*(1 - x), depth 12 (logistic r = 1 + w)
//
//     kind                 k  period  w                   delta               alpha
//     doubling             1       2  2
std::string cascade_text(const Cascade& cascade);

}  // namespace cobweb
