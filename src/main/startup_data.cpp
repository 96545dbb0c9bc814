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

namespace {

using Row = std::array<std::int16_t, kMemCols>;

void Lay_Out(const Row* rows, int count, int base, std::span<std::uint8_t> memory) {
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 16; ++c) {
            const std::size_t address = base + 16 * r + c;
            if (address < memory.size()) memory[address] = static_cast<std::uint8_t>(rows[r][c]);
        }
}

}  // namespace

void Startup_Memory(std::span<std::uint8_t> memory) {
    Opt_Addr_Init();
    Startup_Data_Load();
    Lay_Out(Radio_Mem.data(), kMemRows, 0, memory);
    Lay_Out(Adj_Work.data(), kAdjRows - 1, kAdjBase, memory);  // its last row is unused
}
