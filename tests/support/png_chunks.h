#pragma once
// A PNG file read chunk by chunk, as a plain reader of the format would, for tests of the text
// chunks: their keywords and texts, and the file without them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace cobweb::testing {

struct PngChunks {
    bool well_formed = false;  // signature, and chunk lengths that add up to the file
    std::map<std::string, std::string> texts;  // each tEXt chunk's keyword and text
    QByteArray without_texts;                  // the file with its tEXt chunks left out
};

inline PngChunks png_chunks(const QByteArray& file) {
    PngChunks chunks;
    constexpr qsizetype signature = 8;
    if (file.size() < signature || !file.startsWith("\x89PNG\r\n\x1A\n")) {
        return chunks;
    }
    chunks.without_texts = file.left(signature);
    qsizetype at = signature;
    while (at + 12 <= file.size()) {
        quint32 length = 0;
        for (int i = 0; i < 4; ++i) {
            length = length << 8 | static_cast<quint8>(file[at + i]);
        }
        const qsizetype end = at + 12 + static_cast<qsizetype>(length);
        if (end > file.size()) {
            return chunks;
        }
        const QByteArray type = file.mid(at + 4, 4);
        if (type == "tEXt") {
            const QByteArray data = file.mid(at + 8, length);
            const qsizetype zero = data.indexOf('\0');
            chunks.texts[data.left(zero).toStdString()] = data.mid(zero + 1).toStdString();
        } else {
            chunks.without_texts += file.mid(at, end - at);
        }
        at = end;
        if (type == "IEND") {
            chunks.well_formed = at == file.size();
            return chunks;
        }
    }
    return chunks;
}

// The command line's arguments that a picture's "cobweb options" chunk gives, writing the
// picture to `file`.
inline QStringList reproducing_arguments(const std::string& options, const QString& file) {
    QStringList arguments = QString::fromStdString(options).split(u' ');
    arguments.replaceInStrings(QStringLiteral("<file>"), file);
    return arguments;
}

}  // namespace cobweb::testing
