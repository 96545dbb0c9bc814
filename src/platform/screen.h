#pragma once
// The size of the user's screen in pixels.  Start-up sizes the main window
// and panels from it and warns about small screens; tests set it.
class QRect;
class QWidget;

namespace platform {

struct Screen_Px {
    int width = 0;
    int height = 0;
};

// The primary screen, or the size a ScopedScreenSize set.
Screen_Px Screen_Size();

// The desktop rectangle of the screen that shows `on` (the primary screen
// when `on` is null) less the desktop's panels, or one at the origin of the
// size a ScopedScreenSize set.
QRect Screen_Rect(const QWidget* on);

// Makes Screen_Size() answer `size` for the life of the object.
class ScopedScreenSize {
  public:
    explicit ScopedScreenSize(Screen_Px size);
    ~ScopedScreenSize();
};

}  // namespace platform
