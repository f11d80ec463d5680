#pragma once
// The memo m_hist seen as the cobweb command's history list.

#include <QString>
#include <QStringList>
#include <string>

#include "model/history_list.h"

class QPlainTextEdit;

namespace cobweb {

// Lives for one command. Emptying the memo happens at once; appended lines are collected and
// shown in one update when the adapter goes out of scope, also when an error ends the command
// early, so the memo then holds exactly the lines written before the error. Each line ends
// with a line break, and the caret stands after the last one, in view.
// The window neither repaints nor takes input while a command runs, so the user sees the same
// memo as if every line had been added on its own; 1503 separate insertions would only cost
// 1503 relayouts.
class MemoHistory : public HistoryList {
public:
    explicit MemoHistory(QPlainTextEdit& memo);
    ~MemoHistory() override;
    MemoHistory(const MemoHistory&) = delete;
    MemoHistory& operator=(const MemoHistory&) = delete;

    void clear() override;
    void append(const std::string& line) override;

private:
    void show_pending();

    QPlainTextEdit& memo_;
    QString pending_;
};

// The memo's lines as the history list sees them: its text split at line breaks, without the
// empty piece after the final break. "History\n1 x: ...\n" gives {"History", "1 x: ..."}.
QStringList history_lines(const QPlainTextEdit& memo);

}  // namespace cobweb
