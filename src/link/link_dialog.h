#pragma once
// A dialog of the link that owns an engine: the bulk read and write dialogs
// and the password dialog.  Its Cancel (or Close) button refuses while the
// exchange runs; so does its close box when the exchange writes to the
// radio.  The "busy" property tells the main window not to reload it then.
#include "link/link_window.h"

class Link_Dialog : public Link_Window {
    Q_OBJECT
    Q_PROPERTY(bool busy READ Busy)
  public:
    void Command_Cancel_Click();

  protected:
    explicit Link_Dialog(bool close_box_refused);
};
