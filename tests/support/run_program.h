#pragma once
// Runs the built program the way a script on a machine without any display would.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace cobweb::testing {

struct ProgramResult {
    int exit_code = -1;
    QByteArray out;
    QString error;  // standard error, as UTF-8 text
};

// `program` with `arguments`, started in `directory`, with neither DISPLAY, WAYLAND_DISPLAY nor
// QT_QPA_PLATFORM set, plus `extra` ("NAME=value") variables. A program that does not end
// within a minute counts as crashed.
inline ProgramResult run_program_at(const QString& program_file, const QStringList& arguments,
                                    const QString& directory, const QStringList& extra = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : extra) {
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(directory);
    program.start(program_file, arguments);
    ProgramResult result;
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        result.error = QStringLiteral("the program crashed or hung");
        return result;
    }
    result.exit_code = program.exitCode();
    result.out = program.readAllStandardOutput();
    result.error = QString::fromUtf8(program.readAllStandardError());
    return result;
}

// The built program at COBWEB_EXECUTABLE, run as run_program_at() runs any program.
inline ProgramResult run_program(const QStringList& arguments, const QString& directory,
                                 const QStringList& extra = {}) {
    return run_program_at(QStringLiteral(COBWEB_EXECUTABLE), arguments, directory, extra);
}

}  // namespace cobweb::testing
