#include "model/status_panels.h"

#include <array>

namespace {
std::array<std::string, kStatusPanels + 1> g_panels;
std::function<void(int)> g_observer;
}  // namespace

void Status_Set(int panel, const std::string& text) {
    if (panel < 1 || panel > kStatusPanels) return;
    g_panels[panel] = text;
    if (g_observer) g_observer(panel);
}

std::string Status_Get(int panel) {
    if (panel < 1 || panel > kStatusPanels) return {};
    return g_panels[panel];
}

void Status_Set_Observer(std::function<void(int)> observer) { g_observer = std::move(observer); }

void Status_Reset() {
    g_panels = {};
    g_observer = nullptr;
}
