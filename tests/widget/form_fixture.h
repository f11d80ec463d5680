#pragma once
// A shown TForm1 whose errors go to a recorder instead of a modal box, and ways to reach its
// controls by their names, as a user's tools would.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/test_support.h"
#include "window/Unit1.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace cobweb {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the form; an empty reporter gives the program's real error box.
    void open_form(ErrorReporter report);

    template <typename Control>
    Control* control(const char* name) const {
        auto* found = form->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            // Ends the test with this message instead of a crash on the missing control.
            throw std::runtime_error(std::string("no control named ") + name);
        }
        return found;
    }
    QScrollBar* bar(const char* name) const { return control<QScrollBar>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }
    QPlainTextEdit* memo() const { return control<QPlainTextEdit>("m_hist"); }

    void click(const char* name) const;
    QStringList history() const;
    // The picture pb shows on screen, as the window system would get it.
    QImage shown_plot() const;

    std::unique_ptr<TForm1> form;
    QStringList errors;
};

// The lines a run of the cobweb command writes, computed without the window.
struct ReferenceRun {
    QStringList lines;
    QString error;  // empty when the run ended normally
};
ReferenceRun reference_cobweb(PlotState state, int start_position);

std::string hex(double value);

}  // namespace cobweb
