#pragma once
// Every window of the program is known by its name and has at most one
// instance for the run.  Loading a window creates and shows it unless it is
// already loaded (then an editor stays as it is and a dialog comes to the
// front); unloading closes it, which runs its close handler (a window may
// refuse, for example while its transfer runs); reloading is unload, then
// load, so it always gives a freshly opened window.  Child editors open
// inside the main window's MDI area, the other editors as separate top-level
// windows ("windows of their own"): while the main window is open they belong
// to it (the window manager keeps them above it).  Every window that opens
// on its own fits on the screen, scrolling inside what it has no room for.
//
// Dialogs follow one rule, wherever the program would have put them: a
// dialog is a window of its own, centred on the window it belongs to, and
// stands in front of every window of the program until it closes, whatever
// a person clicks or opens meanwhile (platform/in_front.h).  It belongs to
// the window whose command asked for it (`asker`; an editor inside the main
// window asks for the main window), else to the main window, and closes when
// that window closes: Exit takes the main window's dialogs along.  The
// whole-image save dialog, which serves the image rather than its window,
// stays open instead (`stays`).  A window of its own that has closed takes no
// more input, as the closed main window takes none.
//
// To add a window, add one line to the table in form_table.cpp:
//     {"frm_option", Form_Place::Child, &Make_Form<frm_option>},
// A name with no line loads nothing, so menu items and toolbar keys of
// windows not built yet simply do nothing.
//
// A window whose Qt property "busy" is true (its transfer runs) is never cut
// off by a reload: the reload only brings it to the front.  When the main
// window closes, a busy child or dialog is destroyed without being asked, so
// its destructor must stop its work.
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

class QMdiArea;

enum class Form_Place { Child, Separate };

struct Form_Entry {
    const char* name;
    Form_Place place;
    std::function<QWidget*()> create;  // builds the window; its constructor is its load handler
    bool dialog = false;               // a dialog (see above) rather than an editor
    bool stays = false;                // a dialog that outlives the window it belongs to
};

template <class W>
QWidget* Make_Form() {
    return new W;
}

// Loading (and reloading) is a command: nothing happens while a window
// keeps an edit it would refuse (see Edit_Holder).  `asker` is the window
// whose command loads it; a window of its own asks for its dialogs on it.
void Load_Form(std::string_view name, QWidget* asker = nullptr);
// True when the window is gone afterwards (also when it was not loaded).
bool Unload_Form(std::string_view name);
// A window that refuses to unload stays as it is and comes to the front.
void Reload_Form(std::string_view name, QWidget* asker = nullptr);
// For a window's own Cancel, OK or close: unloads it by its name; a window
// made outside the table (tests) is simply closed.
void Unload_Me(QWidget* form);
// The loaded window, or nullptr.
QWidget* Loaded_Form(std::string_view name);

// A window that can hold an edit not yet stored (a cell editor still open).
// Every command that opens a window, reads, saves, loads or writes the
// image, or ends the program asks it first, when the command starts (never
// on a focus change, which a message box itself brings about):
// Edit_Settle() stores the edit, or, when storing it would be refused, says
// so once, keeps it open for correction and returns false; the command
// then does not start.
class Edit_Holder {
  public:
    virtual bool Edit_Settle() = 0;

  protected:
    Edit_Holder();
    ~Edit_Holder();
};

// Every live Edit_Holder settles its edit; false when one kept it open, or
// when `asker`, the window whose command asks, went while a holder's message
// was up.  Load_Form and Reload_Form ask it themselves.
bool Forms_Settle_Edits(const QObject* asker = nullptr);

// The main window's MDI area that child windows open in (nullptr: none).
void Forms_Set_Area(QMdiArea* area);
QMdiArea* Forms_Area();
// Closes every child window in the area; one that refuses is destroyed
// anyway, since the main window with it is going away.
void Forms_Close_Children();
// The main window has closed for good: its children and its dialogs are
// closed, and a window still open elsewhere that loads a child window gets
// it as a window of its own.  Forms_Set_Area() undoes it.
void Forms_Main_Closed();

// The program's own table, which only the start-up knows in full (it names
// every window); it is handed over here before the main window opens.
void Forms_Set_Program_Table(std::vector<Form_Entry> entries);
// Adds or replaces a line of the table for this run (tests use stand-ins);
// Forms_Reset_Table() goes back to the program's own table.
void Forms_Register(const Form_Entry& entry);
void Forms_Reset_Table();
