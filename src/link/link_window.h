#pragma once
// What every window that talks to the radio shares: its own engine (its own
// port, timers and busy flags), the progress bar and label the engine drives,
// the busy test of its buttons and its rule for closing while a transfer
// runs.  Destroying the window stops the engine, since the main window
// destroys a busy child without asking it.  The texts stay the window's own.
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "link/engine.h"
#include "model/image_events.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The captions of the editors' button row; a window whose wording of one
// differs keeps its own.
inline constexpr Text2 Cap_Read{"读 取", "Read"};
inline constexpr Text2 Cap_Write{"写  入", "Write"};
inline constexpr Text2 Cap_Default{"默 认", "Default"};
inline constexpr Text2 Cap_Save{"保  存", "Save"};
inline constexpr Text2 Cap_Open{"打  开", "Open"};
inline constexpr Text2 Cap_Close{"关  闭", "Close"};

class Link_Window : public QWidget {
    Q_OBJECT
  public:
    ~Link_Window() override;

    comm::Engine& engine() { return engine_; }
    bool Busy() const { return engine_.Busy(); }
    bool Reading() const { return engine_.Reading(); }
    bool Writing() const { return engine_.Writing(); }

    // What the close box does while a transfer runs: show the warning (if
    // any), then either stay open or close and cut the transfer short.
    struct Busy_Close {
        std::optional<Text2> warning;
        bool refused;
    };

    // The editors' button row (the transfer dialogs use Read and Write too);
    // a window makes only those it shows.
    QPushButton* Command_read = nullptr;
    QPushButton* Command_Write = nullptr;
    QPushButton* Command_Clear = nullptr;
    QPushButton* Command_def = nullptr;
    QPushButton* Command_save = nullptr;
    QPushButton* Command_open = nullptr;
    QPushButton* Command_close = nullptr;

  protected:
    Link_Window(QWidget* parent, Busy_Close busy_close);

    struct Button_Text {
        QPushButton* Link_Window::*button;
        Text2 text;
    };
    // Read, Write, Default, Save, Open, Close with the shared captions.
    static const Button_Text kButton_Row[6];
    // Makes the listed buttons as children of this window, captioned, in the
    // list's order (the tab order follows it); returns them in that order.
    std::vector<QPushButton*> Buttons_Create(std::span<const Button_Text> row = kButton_Row);
    // Captions them again in the current language.
    void Buttons_Caption(std::span<const Button_Text> row = kButton_Row);

    // The engine shows its progress on this bar (hidden when it ends) and its
    // steps on this label.
    void Show_Transfer_In(QProgressBar* bar, QLabel* label);
    // The bar hidden at 0 and the label empty: a new image owes nothing to
    // the last transfer.
    void Transfer_Clear();

    // Msg_Busy while a transfer runs; true when the button may act.
    bool Idle_Or_Tell();
    // The Close or Cancel button: `busy_text` while a transfer runs, else
    // true and the caller unloads the window, whose closing stops the engine
    // (a retry waiting).  Nothing stops before the window really goes: a
    // close that another check refuses leaves the transfer as it was.
    bool Close_Ready(const Text2& busy_text);

    // Runs when the window closes, after its engine stopped.
    virtual void Closing() {}

    // The image and this window (see model/image_events.h).  An editor lists
    // the radio addresses of the rows it edits; while a write of any window
    // sends one of them, the editor takes no edit of them and its commands
    // that change them are refused, so that what the program says was
    // written is what the radio got.
    std::vector<image::Span> Edited_Spans;
    bool Edit_Locked() const;
    // Once Edited_Spans is set: a window opened while a write sends its rows
    // is locked at once, and unlocked when the write ends.
    void Edit_Lock_Follow() { Sending_Changed(); }
    // For Open, Default, Clear and loads: Msg_Busy while a write sends the
    // window's rows; true when the command may act.
    bool Rows_Free_Or_Tell();
    // The image changed outside this window: every control shows it afresh,
    // and an edit still open, opened on the old rows, closes unstored.
    virtual void Image_Show() {}
    // An edit still open (a floating cell editor, a box typed into, a list
    // open) goes unstored: when a write starts sending the window's rows.
    virtual void Edits_Drop() {}
    // The frames and controls that edit the image: disabled while a write
    // sends the window's rows.  A grid (platform::CellGrid) among them is
    // locked instead, so that it still scrolls: a person who types into it
    // or double-clicks a cell is told, as by Rows_Free_Or_Tell.
    virtual std::vector<QWidget*> Edit_Frames() const { return {}; }
    // This window changed the image (its read, Default, Clear, a load): the
    // other windows show it.
    void Image_Changed_Here() { image::Changed(this); }
    // This window replaced the image (its read's end, a file load): it shows
    // it as any other window does, and tells them.
    void Image_Replaced_Here() {
        Image_Show();
        Image_Changed_Here();
    }
    void closeEvent(QCloseEvent* event) override;

  private:
    // When the lock differs from what it last was: the edits go, the frames
    // are disabled, or enabled again.
    void Sending_Changed();

    std::unique_ptr<image::Watch> watch_;
    bool locked_ = false;
    comm::Engine engine_;
    Busy_Close busy_close_;
    QProgressBar* bar_ = nullptr;
    QLabel* label_ = nullptr;
};
