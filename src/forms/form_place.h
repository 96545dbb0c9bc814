#pragma once
// Where an editor opens: centred on the main window's area, never above or
// left of it.  A window that its controls make larger than its share of the
// main window (a small main window) then still shows its title bar, its
// first column and its first buttons; a separate window also stays on the
// screen as far as its size allows.
#include <QSize>
#include <vector>

#include "forms/forms.h"

class QWidget;

// Moves `form`: a child inside the area's view, a separate window over the
// area on the screen.  `outer` is the whole window's size with its frame;
// empty means the form's own size with the frame its place gives it.
// `top_div` divides the room left above and below (2 centres).
void Place_In_Main(QWidget* form, Form_Place place, QSize outer = {}, double top_div = 2);

// Centres a window of its own on the window `over`, frames included.
void Place_On(QWidget* form, const QWidget* over);

// A window of its own is never larger than the screen's free area: its
// controls go onto a sheet in a scroll area that fills the window, so what
// the window has no room for scrolls inside it, and the window, frame
// included, is cut to the free area and moved onto it.  Where there is room
// nothing changes to the eye.  Called once, before the window first shows.
void Fit_On_Screen(QWidget* form);

// Fit_On_Screen for a window of its own: the room it fits in is the free
// area below the main window's menu bar, so the menus stay in reach.  It
// opens as near as it can to its place with no title bar of `others` (the
// windows of their own on the screen) under it.  The window manager draws
// the frame and may place the window itself: once the window is on the
// screen, a frame that lies outside the room moves back into it, the window
// shorter or narrower where it has no room.
void Fit_Below_Menus(QWidget* form, const std::vector<QWidget*>& others = {});
