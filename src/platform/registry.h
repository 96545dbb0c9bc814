#pragma once
// The system's settings, read only.  The program looks up just one thing
// there: where the system-information program lives.  Linux keeps no such
// entry, so the lookup finds nothing.
#include <string>

namespace platform {

// The path of the system-information program; false (and `path` emptied)
// when the system names none.
bool Sys_Info_Path(std::string& path);

}  // namespace platform
