#pragma once
// The FM editor's exchanges with the radio, as plans of the link's engine:
// after the identity the radio's password record (16 bytes at 0x3DF0) is
// read and checked against the password box; a wrong password ends the
// exchange at once, without retry.  Then the FM area, radio 0x3000..0x30FF,
// is read into image rows 768..783 or written from them.
#include <array>
#include <functional>

#include "editors/fm/fm_area.h"
#include "link/engine.h"

namespace fm {

inline constexpr int kArea = 0x3000;
inline constexpr int kPassWordAddr = 0x3DF0;

// Reads the area; after_store runs once the image holds it (the grid's
// refresh).
comm::Plan Read_Plan(std::function<void()> after_store);

// Writes the 16 rows of `rows` (the window's copy of the area taken when
// Write was pressed) to the radio.
comm::Plan Write_Plan(const std::array<comm::Table_Row, kChannels>& rows);

}  // namespace fm
