#pragma once
// The DTMF and 2-tone editors' own exchanges with the radio, on the one
// engine.  A read asks for the area's base block twice and stores the area
// only at the finish; a write sends Fixed_Block, then the area row by row.
// The window adds its display as the read's after_store.
#include "link/plans.h"

// Radio 0x2900..0x2AFF, rows 656..687: 9 requests, 32 frames.
comm::Plan Dtmf_Read_Plan();
comm::Plan Dtmf_Write_Plan();

// Radio 0x2D00..0x2FFF, rows 720..767: 13 requests, 48 frames.
comm::Plan Tone2_Read_Plan();
comm::Plan Tone2_Write_Plan();
