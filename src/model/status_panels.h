#pragma once
// The texts of the main window's 15 status-bar panels (1..15).  Any code may
// write a panel; the main window shows the texts and follows every change.
// Kept free of Qt so the transfer engine and its tests can write and read it.
#include <functional>
#include <string>

inline constexpr int kStatusPanels = 15;

// Panel numbers that the link writes.
enum Status_Panel : int {
    Panel_Model_Label = 1,
    Panel_Model = 2,
    Panel_Sim_Label = 3,
    Panel_Sim = 4,
    Panel_Mcu_Label = 5,
    Panel_Mcu = 6,
    Panel_BandA_Label = 7,
    Panel_BandA = 8,
    Panel_BandB_Label = 9,
    Panel_BandB = 10,
    Panel_BandC_Label = 11,
    Panel_BandC = 12,
    Panel_BandD_Label = 13,
    Panel_BandD = 14,
    Panel_Suffix = 15,
};

void Status_Set(int panel, const std::string& text);
std::string Status_Get(int panel);
// Called after every change with the panel number; one observer (the main window).
void Status_Set_Observer(std::function<void(int)> observer);
// All panels empty, no observer.
void Status_Reset();
