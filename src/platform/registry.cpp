#include "platform/registry.h"

namespace platform {

bool Sys_Info_Path(std::string& path) {
    path.clear();
    return false;
}

}  // namespace platform
