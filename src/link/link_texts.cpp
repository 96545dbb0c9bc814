#include "link/link_texts.h"

namespace comm {

std::string Tr_N(const Text_N& t, int n) { return Tr(t.before) + std::to_string(n) + Tr(t.after); }

}  // namespace comm
