// The longest history there is, 1503 lines, from a click on b_zeichne until the memo has
// repainted: w = 1.98 from x0 = 0.94 creeps toward the fixed point 1 and meets it exactly at
// step 1500, so the run ends with both "Wiederholung" and "Abruch, Ende des Arrays".
// The window and its controls are the real ones, found by their object names and driven by
// mouse events as a user's click would be.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "window/Unit1.h"
#include "window/memo_history.h"

namespace cobweb {
namespace {

constexpr int worst_rate_position = 396;  // w = 1.98
constexpr int worst_start_position = 94;  // x0 = 0.94

// Counts the paint events a widget receives, to show that the history did reach the screen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

class WorstCaseWindow {
public:
    WorstCaseWindow() : form_([this](const QString& message) { errors_ << message; }) {
        form_.show();
        // The offscreen platform exposes at once; this also lets the first paint happen.
        (void)QTest::qWaitForWindowExposed(&form_);
        find<QScrollBar>("sb_x")->setValue(worst_rate_position);
        find<QPushButton>("b_graph")->click();
        find<QScrollBar>("sb_startx")->setValue(worst_start_position);
        memo_ = find<QPlainTextEdit>("m_hist");
        memo_->viewport()->installEventFilter(&paints_);
        button_ = find<QPushButton>("b_zeichne");
    }

    void click() { QTest::mouseClick(button_, Qt::LeftButton); }
    void show_changes() { QCoreApplication::processEvents(); }
    int paints() const { return paints_.paints; }

    // Empty when the memo holds the whole worst-case history; otherwise what is wrong.
    QString fault() const {
        if (!errors_.isEmpty()) {
            return QStringLiteral("error box: ") + errors_.join(u' ');
        }
        const QStringList lines = history_lines(*memo_);
        if (lines.size() != 1503 || lines.value(1501) != QStringLiteral("Wiederholung") ||
            lines.back() != QStringLiteral("Abruch, Ende des Arrays")) {
            return QStringLiteral("history has %1 lines, the last %2")
                .arg(lines.size())
                .arg(lines.isEmpty() ? QString() : lines.back());
        }
        return {};
    }

private:
    template <typename Control>
    Control* find(const char* name) {
        return form_.findChild<Control*>(QString::fromLatin1(name));
    }

    QStringList errors_;
    TForm1 form_;
    PaintCounter paints_;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* button_ = nullptr;
};

bool skip_if_wrong(benchmark::State& state, const WorstCaseWindow& window) {
    const QString fault = window.fault();
    if (!fault.isEmpty()) {
        state.SkipWithError(fault.toStdString().c_str());
    }
    return !fault.isEmpty();
}

// What the user waits for: the handler, then the repaint of the memo and the plot.
void BM_ZeichneClickUntilShown(benchmark::State& state) {
    WorstCaseWindow window;
    for (auto _ : state) {
        window.click();
        window.show_changes();
    }
    if (skip_if_wrong(state, window)) {
        return;
    }
    state.counters["memo_paints_per_click"] =
        benchmark::Counter(window.paints(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZeichneClickUntilShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The click's handler alone: the cobweb command and the memo update, without the repaint.
void BM_ZeichneHandlerOnly(benchmark::State& state) {
    WorstCaseWindow window;
    for (auto _ : state) {
        window.click();
        state.PauseTiming();
        window.show_changes();
        state.ResumeTiming();
    }
    skip_if_wrong(state, window);
}
BENCHMARK(BM_ZeichneHandlerOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

QtMessageHandler default_message_handler = nullptr;

// The offscreen platform warns on every window resize that it cannot pass on size hints; that
// says nothing about the program and would bury the figures.
void drop_size_hint_warnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (!message.contains(QStringLiteral("propagateSizeHints"))) {
        default_message_handler(type, context, message);
    }
}

}  // namespace
}  // namespace cobweb

int main(int argc, char** argv) {
    // The figures are for the offscreen platform, whatever the caller's display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    cobweb::default_message_handler = qInstallMessageHandler(cobweb::drop_size_hint_warnings);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
