/*
 * Tables of inputs check how a title is cut from a program's path, how an error message gets its
 * full stop and how run_guarded turns whatever a handler throws into one reported text. These
 * three tests call plain functions and need no window. The last one works on FormTest's form: it
 * sends a locale event, moves a bar and reads the label that follows.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <stdexcept>

#include "form_fixture.h"
#include "numeric/errors.h"
#include "text/number_text.h"
#include "widgets/application_title.h"
#include "widgets/error_report.h"
#include "widgets/guarded_handler.h"

namespace cobweb {
namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithTheRestLowercased) {
    struct Case {
        const char* path;
        const char* title;
    };
    // Backslashes have to end a directory just as slashes do, and a name that begins with its dot
    // leaves an empty title.
    const Case cases[] = {
        {"PLOT.EXE", "Plot"},
        {"MyTool.demo.exe", "Mytool"},
        {"cobweb", "cobweb"},  // the first character keeps its case
        {"/usr/local/bin/cobweb", "cobweb"},
        {"C:\\Programme\\PLOT.EXE", "Plot"},
        {"/opt/Demo.d/ÄRGER.bin", "Ärger"},  // a directory's dot does not cut the name
        {".hidden", ""},
        {"x", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(application_title(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
    }
}

// The last character's code decides: "-" is 45 and "." is 46, so both stay as they are, while "/"
// is 47 and gets the stop. An empty message stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {"Division durch Null", "Division durch Null."},
        {"Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."},
        {"", ""},
        {"Fertig.", "Fertig."},      // ends in "." itself
        {"Halt!", "Halt!"},          // "!" lies below "."
        {"a,", "a,"},                // and so does ","
        {"(Klammer)", "(Klammer)"},  // and ")"
        {"Strich-", "Strich-"},      // "-" is just below "."
        {"Pfad/", "Pfad/."},         // "/" is just above it
        {"Zahl 7", "Zahl 7."},
        {"Ende ü", "Ende ü."},
        {"Bild 😀", "Bild 😀."},  // a code point beyond 16 bits counts as one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_box_text(QString::fromUtf8(c.message)), QString::fromUtf8(c.text))
            << c.message;
    }
}

TEST(RunGuarded, HandsEveryErrorToTheReporterAndLetsNoneEscape) {
    struct Case {
        const char* what;
        std::function<void()> handler;
        const char* message;
    };
    const Case cases[] = {
        {"division", [] { throw EDivByZero(); }, "Division durch Null"},
        {"invalid operation", [] { throw EInvalidOp(); }, "Ungültige Gleitkommaoperation"},
        {"library error", [] { throw std::out_of_range("Bereich"); }, "Bereich"},
        {"anything else", [] { throw 42; }, "Unbekannter Fehler"},
    };
    for (const Case& c : cases) {
        QStringList reported;
        // Comparing the whole list below proves exactly one report per throw; an int is no
        // std::exception, so it must yield the general text.
        run_guarded(c.handler, [&](const QString& message) { reported.append(message); });
        EXPECT_EQ(reported, QStringList{QString::fromUtf8(c.message)}) << c.what;
    }
    // A handler that throws nothing must run and leave the reporter silent.
    QStringList reported;
    bool ran = false;
    run_guarded([&] { ran = true; }, [&](const QString& message) { reported.append(message); });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(reported.isEmpty());
}

using LocaleChangeTest = FormTest;

TEST_F(LocaleChangeTest, AnnouncedChangeRereadsTheSeparator) {
    // The event queue takes ownership of the event, and processEvents() delivers it before the
    // label is read.
    QCoreApplication::postEvent(form.get(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
    const std::string system = QLocale::system().decimalPoint().toStdString();
    // The labels follow with the next change, as every caption does.
    bar("sb_x")->setValue(201);
    // Position 201 stands for 201 / 200 = 1.005, written with the system's separator.
    EXPECT_EQ(label("l_w")->text(), QString::fromStdString("w: 1" + system + "005"));
}

}  // namespace
}  // namespace cobweb
