#pragma once
// The command line's options as the toolkit's parser knows them, with the help's lines.

#include <QCommandLineOption>
#include <QString>
#include <array>

namespace cobweb {

// What --help prints above the options.
QString program_description();

// Every option, its name, its help line and its value's name. The lines that state a bound, a
// step, a size or a default build it from the constant the reader uses.
struct Options {
    Options();

    QCommandLineOption rate;
    QCommandLineOption start;
    QCommandLineOption picture;
    QCommandLineOption history;
    QCommandLineOption iterate;
    QCommandLineOption orbit_diagram;
    QCommandLineOption rates;
    QCommandLineOption steps;
    QCommandLineOption size;
    QCommandLineOption table;
    QCommandLineOption cascade;
    QCommandLineOption depth;
    QCommandLineOption time_series;
    QCommandLineOption offset;

    // In the order the help lists them, which is the order settings/option_rules.cpp checks
    // them in.
    std::array<const QCommandLineOption*, 14> all() const {
        return {&rate,  &start, &picture, &history, &iterate, &orbit_diagram, &rates,
                &steps, &size,  &table,   &cascade, &depth,   &time_series,   &offset};
    }
};

}  // namespace cobweb
