// The CSV table of the diagram's columns, exact strings.

#include "orbit/orbit_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace cobweb {
namespace {

Orbit cycle_at_one_half() {
    Orbit orbit;
    orbit.w = 0.5;
    orbit.kind = OrbitKind::cycle;
    orbit.period = 1;
    orbit.rounding_period = 1;
    orbit.repeat_step = 37;
    orbit.values = {1.0};
    orbit.shows_values = true;
    orbit.x_min = 1.0;
    orbit.x_max = 1.0;
    orbit.lyapunov = -0.6931471805599453;
    orbit.attracting = true;
    return orbit;
}

TEST(OrbitTable, Header) {
    EXPECT_EQ(orbit_table_header(),
              "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period,attracting\n");
}

TEST(OrbitTable, Rows) {
    Orbit split = cycle_at_one_half();
    split.w = 0.1 + 0.2;  // needs 17 digits to read back
    split.period = 2;
    split.rounding_period = 1;
    split.repeat_step = 300;
    split.x_min = 0.9999999999999996;
    split.x_max = 1.0000000000000004;
    split.lyapunov = -0.10536051565782628;

    Orbit superstable = cycle_at_one_half();
    superstable.w = 1;
    superstable.lyapunov = -std::numeric_limits<double>::infinity();

    // A repetition with no attracting cycle near it: the orbit sits on the repelling fixed point.
    Orbit repelling = cycle_at_one_half();
    repelling.w = 2.9;
    repelling.repeat_step = 1;
    repelling.lyapunov = 0.6418538861723947;
    repelling.attracting = false;

    Orbit chaos;
    chaos.w = 2.9;
    chaos.kind = OrbitKind::none;
    chaos.shows_values = true;
    chaos.x_min = 5.44972984700782e-09;
    chaos.x_max = 1.25;
    chaos.lyapunov = 0.2500005;  // a hair above the half: rounds up

    Orbit neutral = chaos;
    neutral.lyapunov = -2.5e-7;  // rounds to zero and keeps its sign

    // With a step limit of 1 a column without a repetition shows floor(1/2) = 0 values.
    Orbit one_step = chaos;
    one_step.shows_values = false;

    Orbit diverges;
    diverges.w = 3;
    diverges.kind = OrbitKind::diverges;
    diverges.repeat_step = 1;
    diverges.x_min = 7;  // not shown for a diverging column
    diverges.lyapunov = 7;

    struct Case {
        const char* shows;
        Orbit orbit;
        const char* expected;
    };
    const Case cases[] = {
        {"the header's example", cycle_at_one_half(), "0.5,cycle,1,37,1,1,-0.693147,1,yes\n"},
        {"shortest round-trip text, exact and within rounding periods", split,
         "0.30000000000000004,cycle,2,300,0.9999999999999996,1.0000000000000004,-0.105361,1,"
         "yes\n"},
        {"minus infinity", superstable, "1,cycle,1,37,1,1,-inf,1,yes\n"},
        {"a cycle that does not attract", repelling, "2.9,cycle,1,1,1,1,0.641854,1,no\n"},
        {"no repetition: zero periods and step, attracting empty", chaos,
         "2.9,none,0,0,5.44972984700782e-09,1.25,0.250001,0,\n"},
        {"a small negative exponent", neutral,
         "2.9,none,0,0,5.44972984700782e-09,1.25,-0.000000,0,\n"},
        {"diverging: no range and no exponent", diverges, "3,diverges,0,1,,,,0,\n"},
        {"no values to show: no range and no exponent", one_step, "2.9,none,0,0,,,,0,\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orbit_table_row(c.orbit), c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
