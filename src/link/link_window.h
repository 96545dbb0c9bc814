#pragma once
// What every window that talks to the radio shares: its own engine (its own
// port, timers and busy flags), the progress bar and label the engine drives,
// the busy test of its buttons and its rule for closing while a transfer
// runs.  Destroying the window stops the engine, since the main window
// destroys a busy child without asking it.  The texts stay the window's own.
#include <QWidget>
#include <optional>

#include "link/engine.h"

class QLabel;
class QProgressBar;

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

  protected:
    Link_Window(QWidget* parent, Busy_Close busy_close);

    // The engine shows its progress on this bar (hidden when it ends) and its
    // steps on this label.
    void Show_Transfer_In(QProgressBar* bar, QLabel* label);
    // The bar hidden at 0 and the label empty: a new image owes nothing to
    // the last transfer.
    void Transfer_Clear();

    // Msg_Busy while a transfer runs; true when the button may act.
    bool Idle_Or_Tell();
    // The Close or Cancel button: `busy_text` while a transfer runs, else the
    // engine stops and the caller unloads the window.
    bool Close_Ready(const Text2& busy_text);

    // Runs when the window closes, after its engine stopped.
    virtual void Closing() {}
    void closeEvent(QCloseEvent* event) override;

  private:
    comm::Engine engine_;
    Busy_Close busy_close_;
    QProgressBar* bar_ = nullptr;
    QLabel* label_ = nullptr;
};
