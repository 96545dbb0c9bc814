#pragma once
// The 5-tone editor's exchanges with the radio, as plans for its engine.  A
// read fetches the standard records, encode entries and settings (radio
// 0x2400..0x25FF, image rows 576..607) and leaves the tone table alone; a
// write sends Fixed_Block and then the whole area, tone table included
// (0x2000..0x25FF from rows 512..607), as the image holds it.
#include "link/plans.h"

namespace tone5 {

comm::Plan Tone5_Read_Plan();
comm::Plan Tone5_Write_Plan();

}  // namespace tone5
