#pragma once
// The main window Form1. How a click travels:
//   control (sb_x, b_graph, sb_startx, b_zeichne, b_end)
//   -> its handler below (b_graphClick, ...), always entered through run_guarded, which turns
//      an error into an error box instead of letting it unwind into the toolkit
//   -> a command of cobweb_core (graph_command + plot_sequence, cobweb_command) on the one
//      PlotState
//   -> the off-screen RasterSurface picture, and the lines of m_hist through MemoHistory
//   -> the screen: pb copies the picture when it repaints (and says in its accessible
//      description what it shows); m_hist shows the new lines when the handler ends.
// Copying and saving (SaveCopyActions: context menus and keys) only read the picture and
// m_hist; they are no commands and change nothing.
// F1 and "Help" in pb's menu open the program's one help window (help_window/).
//
// The window's names stay as they are: they are its objects' names, and the buttons' captions
// b_zeichne and b_end (b_graph's until the first graph). Each is a type prefix (b_ button,
// sb_ scroll bar, l_ label, m_ memo) and a short role word, German or English:
//   Form1, TForm1        the main window and its class; Unit1 is the pair of files
//   pb                   the plot: the paint box that shows the 440 x 440 picture
//   sb_x, l_w            the rate bar (w = position / 200) and the label showing w
//   b_graph              draws the graph; its caption becomes the curve's maximum
//   sb_startx, l_startx  the start bar (x0 = position / 100) and the label showing x0
//   b_zeichne            draws the cobweb ("zeichne": draw)
//   m_hist               the history beside the plot
//   b_end                ends the program
//   sb_xChange, b_graphClick, ...  the handlers: the control's name and its event
// The texts the window writes in German are in numeric/verbatim_texts.h.
//
// The iterate curve chosen in pb's menu (IterateCurveMenu) is drawn by b_graphClick after the
// graph; the stepped cobweb (SteppedCobweb, F10 and F5) runs b_zeichne's steps one at a time.

#include <QWidget>

#include "model/plot_description.h"
#include "model/plot_state.h"
#include "output/locale_number_format.h"
#include "plot/raster_surface.h"
#include "text/number_format.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace cobweb {

class IterateCurveMenu;
class PlotBox;
class SaveCopyActions;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Without a reporter, errors are shown in the error box.
    explicit TForm1(ErrorReporter report = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    void sb_xChange();
    void b_graphClick();
    void sb_startxChange();
    void b_zeichneClick();
    void b_endClick();

    const PlotState& plot_state() const { return state_; }
    const RasterSurface& picture() const { return picture_; }

    // Without a chooser, Save Picture As… and Save History As… ask with the save dialog.
    void set_file_chooser(FileChooser chooser);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build_controls(QWidget& content);
    void set_tab_order();
    void connect_handlers();
    void add_save_copy_actions();
    template <typename Sender, typename Signal>
    void connect_handler(Sender* sender, Signal signal, void (TForm1::*handler)());
    void describe_plot();

    PlotBox* pb = nullptr;
    QLabel* l_w = nullptr;
    QScrollBar* sb_x = nullptr;
    QPushButton* b_graph = nullptr;
    QLabel* l_startx = nullptr;
    QScrollBar* sb_startx = nullptr;
    QPushButton* b_zeichne = nullptr;
    QPlainTextEdit* m_hist = nullptr;
    QPushButton* b_end = nullptr;

    SaveCopyActions* save_copy_ = nullptr;
    IterateCurveMenu* iterate_curve_ = nullptr;

    ErrorReporter report_;
    PlotState state_;
    RasterSurface picture_;
    // What pb shows, for assistive tools.
    PlotDescription plot_description_;
    // How numbers are written: the locale's, read at start-up and again when it changes.
    NumberFormat number_format_ = system_number_format();
};

}  // namespace cobweb
