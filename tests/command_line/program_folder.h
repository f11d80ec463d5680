#pragma once
// A fixture for runs of the program: a fresh folder to run it in, and what it left there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/run_program.h"

namespace cobweb::testing {

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    ProgramResult run(const QStringList& arguments, const QStringList& environment = {}) const {
        return run_program(arguments, folder.path(), environment);
    }
    QStringList written_files() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray file_bytes(const char* name) const {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

}  // namespace cobweb::testing
