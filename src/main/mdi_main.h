#pragma once
// The main window: menus, toolbar, the 15-panel status bar and the area in
// which the editors and most dialogs open.  Building it runs the program's
// start-up (MDIForm_Load).
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "model/status_panels.h"

class Link_Monitor;

class MDImain : public QMainWindow {
    Q_OBJECT
  public:
    MDImain();
    ~MDImain() override;

    // Tests watch the start-up steps go by, by name, in the order they run.
    static inline std::function<void(std::string_view step)> Startup_Spy;

    // The menu item (or submenu) of that name, e.g. "Prog_read", "File".
    QAction* Menu_Item(std::string_view name) const;
    // The toolbar button of that key, e.g. "read".
    QAction* Toolbar_Button(std::string_view key) const;

    // The link monitor; the port dialog tests and restarts it.
    Link_Monitor& Link() { return *link_; }

    void Language_chn_Click();
    void Language_eng_Click();
    void Toolbar1_ButtonClick(std::string_view key);

    QMdiArea* Area;
    QToolBar* Toolbar1;
    std::array<QLabel*, kStatusPanels + 1> StatusBar1{};  // panels 1..15
    std::array<int, kStatusPanels + 1> Panel_Width{};     // their share of the screen

  protected:
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void MDIForm_Load();
    void Menus_Create();
    void Toolbar_Create();
    void StatusBar_Create();
    void Menu_Click(std::string_view name);
    void Panels_Fit();
    // Captions, marks, status labels and title of the current language;
    // at start-up only the captions that start-up sets.
    void Labels_Apply(bool startup);
    void Exit();
    // While any window writes to the radio, Exit says so and does nothing.
    bool Exit_Refused() const;

    std::unique_ptr<Link_Monitor> link_;
};
