#include "cli/window_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/window_module_location.h"
#include "window_entry/window_entry.h"

namespace cobweb {
namespace {

// The folder of the running program, from the kernel rather than argv[0], which a caller may
// set to anything; empty when the kernel does not say.
QString program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return QFile::decodeName(program.parent_path().c_str());
}

void report_failure(const QString& reason) {
    const QByteArray message = "Cannot open the window: " + reason.toUtf8() + '\n';
    std::fwrite(message.constData(), 1, static_cast<std::size_t>(message.size()), stderr);
}

}  // namespace

QString window_module_path(const QString& program_folder) {
    const QString file = QString::fromUtf8(window_module_file);
    if (program_folder.isEmpty()) {
        return QDir(QString::fromUtf8(window_module_installed_folder)).filePath(file);
    }
    const QDir folder(program_folder);
    const QString beside_program = folder.filePath(file);
    if (QFileInfo::exists(beside_program)) {
        return beside_program;
    }
    return folder.filePath(QString::fromUtf8(window_module_relative_folder) + u'/' + file);
}

int run_window(int& argc, char** argv) {
    // Never unloaded: the window's objects and the toolkit's plug-ins live until the end.
    QLibrary module(window_module_path(program_folder()));
    const auto entry = reinterpret_cast<WindowEntry>(module.resolve(window_entry_name));
    if (entry == nullptr) {
        report_failure(module.errorString());
        return 1;
    }
    return entry(&argc, argv);
}

}  // namespace cobweb
