#include "output/file_target.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace cobweb {
namespace {

namespace fs = std::filesystem;

// The path with its folder resolved and its last part as written.
fs::path with_resolved_folder(const fs::path& path) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error ? path.lexically_normal() : folder / path.filename();
}

}  // namespace

QString final_target(const QString& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int most_links = 40;
    std::error_code error;
    fs::path target = fs::absolute(fs::path(QFile::encodeName(path).toStdString()), error);
    if (error) {
        return path;
    }
    target = with_resolved_folder(target);
    for (int link = 0; link < most_links && fs::is_symlink(fs::symlink_status(target, error));
         ++link) {
        const fs::path points_to = fs::read_symlink(target, error);
        if (error) {
            break;
        }
        target = with_resolved_folder(target.parent_path() / points_to);
    }
    return QFile::decodeName(QByteArray::fromStdString(target.string()));
}

}  // namespace cobweb
