#pragma once
// Maps every COM port to a device that does not exist, so no test touches a
// real serial device; a test that wants a radio plugs one in afterwards.
#include <string>

#include "platform/port_map.h"

namespace test_support {

inline void Ports_None() {
    for (int p = platform::kFirstPort; p <= platform::kLastPort; ++p)
        platform::Port_Map_Set(p, "/nonexistent/tty" + std::to_string(p));
}

}  // namespace test_support
