#include "main/startup_data.h"

#include "editors/adjust/adj_area.h"
#include "editors/channel/channel_defaults.h"
#include "editors/fm/fm_area.h"
#include "editors/option/option_area.h"
#include "editors/signalling/dtmf_area.h"
#include "editors/signalling/tone2_area.h"
#include "editors/signalling/tone5_area.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"

void Startup_Data_Load() {
    Rows_Fill(Radio_Mem, 0, kMemRows - 1, 255);
    FM_Default_Load();
    Option_Default_Load();
    Dtmf_Default_Load();
    Tone2_Default_Load();
    Tone5_Default_Load();
    Adj_Default_Load();
    Adj_Work_From_Default();
    Chann_Default_Load();
}
