/*
 * Shows the built-in Markdown page in a text browser that fills a top-level window. The
 * constructor loads the text once; show_section then finds headings in the parsed document, not in
 * the Markdown source. place_on sets size and position for a given screen, taking the size from
 * fitted_size.
 */
#include "help_window/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "help_window/help_text.h"
#include "widgets/window_icon.h"

namespace cobweb {
namespace {

// Room for about 80 characters a line and a good part of a section.
constexpr QSize wanted_size(640, 720);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("cobweb Help"));
    setWindowIcon(program_icon());
    setAccessibleName(QStringLiteral("Help"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help_text"));
    browser_->setAccessibleName(QStringLiteral("Help text"));
    browser_->setAccessibleDescription(
        QStringLiteral("What the program's windows show, their menus and keys, and about it"));
    browser_->setFrameShape(QFrame::NoFrame);
    // Without a frame, the text needs room of its own from the window's edges.
    browser_->document()->setDocumentMargin(12);
    browser_->setOpenExternalLinks(true);
    browser_->setMarkdown(help_markdown());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    auto* close_action = new QAction(QStringLiteral("Close"), this);
    close_action->setObjectName(QStringLiteral("close_help"));
    close_action->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // The shortcuts work only once the action belongs to a widget; being its child is not enough.
    addAction(close_action);
    connect(close_action, &QAction::triggered, this, &QWidget::close);
}

void HelpWindow::show_section(const QString& heading) {
    QTextDocument& document = *browser_->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The text must match exactly, and body text that reads the same is passed over. The first
        // matching heading wins.
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
            // Setting the cursor scrolls only as far as needed to make it visible, so the scroll
            // bar is set afterwards to bring the heading to the top. The bar limits the value to
            // its maximum, so a heading near the end stays lower down.
            browser_->setTextCursor(QTextCursor(block));
            const QRectF place = document.documentLayout()->blockBoundingRect(block);
            browser_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
            return;
        }
    }
}

QString HelpWindow::text() const {
    return browser_->toPlainText();
}

void HelpWindow::place_on(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    // Resized first, since the centring below reads the new width and height. On a free area of
    // 1280 x 1024 at (1920, 0) the window stays 640 x 720 and moves to (2240, 152).
    resize(fitted_size(wanted_size, available.size()));
    // For a window, move() places its frame: the centred frame stays on the screen.
    move(available.topLeft() +
         QPoint((available.width() - width()) / 2, (available.height() - height()) / 2));
}

QSize fitted_size(QSize wanted, QSize available) {
    // Width and height are limited separately, so the proportions can change: 640 x 720 on 1366 x
    // 768 becomes 640 x 614.
    return wanted.boundedTo(available * 4 / 5);
}

}  // namespace cobweb
