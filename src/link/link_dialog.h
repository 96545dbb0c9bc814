#pragma once
// A dialog of the link that owns an engine: the bulk read and write dialogs
// and the password dialog.  Its Cancel (or Close) button refuses while the
// exchange runs; so does its close box when the exchange writes to the
// radio.  The "busy" property tells the main window not to reload it then,
// and closing or destroying the dialog stops the engine and frees the port.
#include <QWidget>

#include "link/engine.h"

class Link_Dialog : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool busy READ Busy)
  public:
    ~Link_Dialog() override;

    bool Busy() const { return engine_.Busy(); }
    comm::Engine& engine() { return engine_; }

    void Command_Cancel_Click();

  protected:
    explicit Link_Dialog(bool close_box_refused);
    void closeEvent(QCloseEvent* event) override;

    comm::Engine engine_;

  private:
    bool close_box_refused_;
};
