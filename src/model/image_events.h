#pragma once
// Tells every open window when the memory image changes under it, and keeps
// which rows the writes to the radio are sending, so that what a window
// shows is always what the image holds and no edit slips in beside a write.
// Standard C++; the windows register with a Watch for as long as they live.
#include <functional>
#include <vector>

#include "model/lang.h"

namespace image {

// What a command that would change rows being sent says instead.
inline constexpr Text2 Msg_Busy{"正在与对讲机进行读写操作 ！",
                                "Read-write operating with transceiver ."};

// The image changed outside the window `source` (nullptr: outside every
// window): a read ended, a file was loaded, a window's Default or Clear ran.
// Every other watching window hears of it at once; `source` does not.
void Changed(const void* source);

// Radio addresses first..last.
struct Span {
    int first, last;
    bool operator==(const Span&) const = default;
};

// What `writer` (a transfer engine) sends now or at its retry; empty when it
// sends nothing.  A change is told to every watching window.
void Sending(const void* writer, std::vector<Span> spans);
// Some write sends a byte of first..last: those rows must not change.
bool Sends(int first, int last);
bool Sends_Any();

class Watch {
  public:
    // `owner` is the window, compared with a change's source.
    Watch(const void* owner, std::function<void()> changed, std::function<void()> sending);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

  private:
    friend void Changed(const void*);
    friend void Sending(const void*, std::vector<Span>);
    const void* owner_;
    std::function<void()> changed_, sending_;
};

}  // namespace image
