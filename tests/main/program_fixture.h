#pragma once
// The program started as a user starts it, with no serial port to find: a
// main window on a 1280 x 800 screen, the virtual clock, every message
// captured; everything taken down again after the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <memory>

#include "forms/forms.h"
#include "main/mdi_main.h"
#include "platform/screen.h"
#include "platform/virtual_clock.h"
#include "support/pointer.h"
#include "support/program_state.h"
#include "support/recorder.h"

// Every editor the main window opens, by its window name.
inline constexpr const char* kEditors[] = {"frm_chann", "frm_option", "frm_dtmf",   "frm_2tone",
                                           "frm_5tone", "frm_FM",     "frm_Adj_Txp"};

class Program_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Program_Reset();
        win = std::make_unique<MDImain>();
    }
    void TearDown() override { test_support::Program_Take_Down(win); }

    // Opens one editor by itself (the channel editor, open from the start,
    // goes first) and gives the window, or nullptr.
    static QWidget* Open_Alone(const char* name) {
        Unload_Form("frm_chann");
        Load_Form(name);
        QCoreApplication::processEvents();
        return Loaded_Form(name);
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // A click on a menu-bar item, or on an item of one of its submenus.
    void Menu(const char* item) {
        QAction* a = win->Menu_Item(item);
        ASSERT_NE(a, nullptr) << item;
        for (QMenu* sub : win->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (sub->actions().contains(a)) {
                test_support::Click_Menu_Bar(win->menuBar(), sub->menuAction());
                ASSERT_TRUE(sub->isVisible()) << item;
                test_support::Click_Menu_Item(sub, a);
                return;
            }
        test_support::Click_Menu_Bar(win->menuBar(), a);
    }
    // A click on a key of the toolbar.
    void Tool(const char* key) {
        test_support::Click_Widget(win->Toolbar1->widgetForAction(win->Toolbar_Button(key)));
    }

    platform::ScopedVirtualClock clk;
    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::MessageRecorder messages;
    std::unique_ptr<MDImain> win;
};
