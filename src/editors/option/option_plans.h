#pragma once
// The option editor's own exchanges with the radio: the read of the option
// area (0x0E00..0x0FFF, the text rows included, rows 252..255 not stored) and
// its write (Fixed_Block, then rows 224..255).  The window adds its display
// as the read's after_store.
#include "link/plans.h"

comm::Plan Option_Read_Plan();
comm::Plan Option_Write_Plan();
