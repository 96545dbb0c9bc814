#pragma once
// The program's own table of windows: every window it can load by name.
// It is handed to forms.h at start-up (Forms_Set_Program_Table).
#include <vector>

#include "forms/forms.h"

const std::vector<Form_Entry>& Form_Table();
