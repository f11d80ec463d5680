#include "window/memo_history.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace cobweb {

MemoHistory::MemoHistory(QPlainTextEdit& memo) : memo_(memo) {}

MemoHistory::~MemoHistory() {
    show_pending();
}

void MemoHistory::clear() {
    pending_.clear();
    memo_.clear();
}

void MemoHistory::append(const std::string& line) {
    pending_ += QString::fromStdString(line);
    pending_ += u'\n';
}

void MemoHistory::show_pending() {
    if (pending_.isEmpty()) {
        return;
    }
    QTextDocument& document = *memo_.document();
    // A last line the user typed without a line break is ended first, so a new line never
    // joins it.
    if (!document.lastBlock().text().isEmpty()) {
        pending_.prepend(u'\n');
    }
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(pending_);
    pending_.clear();
    memo_.setTextCursor(cursor);
    memo_.ensureCursorVisible();
}

QStringList history_lines(const QPlainTextEdit& memo) {
    QStringList lines = memo.toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

}  // namespace cobweb
