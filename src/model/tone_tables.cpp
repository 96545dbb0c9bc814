#include "model/tone_tables.h"

#include <cmath>

#include "model/shared_state.h"
#include "platform/numbers.h"

std::array<std::string, kToneCount> Tone_Name;
std::array<std::string, kModelCount> Model_Name;
std::array<std::array<std::int16_t, 5>, kModelCount> Band_Lim{};

namespace {

constexpr const char* kCtcss[kCtcssLast] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

constexpr const char* kDcs[kDcsCount] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
    "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754"};

struct ModelRow {
    const char* name;
    std::int16_t low, high;
};

// Upper limits of rows 3..6 are 470.9875, 520.9875, 700.9875 and 88.9875
// rounded to whole MHz.
constexpr ModelRow kModels[] = {
    {"VHF0/UHF0", 130, 179},
    {"VHF1/UHF1", 136, 174},
    {"VHF2/UHF2", 144, 146},
    {"", 400, 471},
    {"", 450, 521},
    {"", 100, 701},
    {"", 66, 89},
};

}  // namespace

void Tone_Table_Load() {
    Tone_Name[0] = "OFF";
    for (int i = 0; i < kCtcssLast; ++i) Tone_Name[1 + i] = kCtcss[i];
    for (int i = 0; i < kDcsCount; ++i) {
        Tone_Name[1 + kCtcssLast + i] = std::string("D") + kDcs[i] + "N";
        Tone_Name[1 + kCtcssLast + kDcsCount + i] = std::string("D") + kDcs[i] + "I";
    }
}

void Band_Table_Load() {
    Model_Name = {};
    Band_Lim = {};
    int row = 0;
    for (const ModelRow& m : kModels) {
        Model_Name[row] = m.name;
        Band_Lim[row][0] = m.low;
        Band_Lim[row][1] = m.high;
        ++row;
    }
    if (Model_Index >= 0 && Model_Index < kModelCount) {
        Band1_Low = Band_Lim[Model_Index][0];
        Band1_High = Band_Lim[Model_Index][1];
    }
}

int Tone_Word_Of_Index(int index) {
    if (index <= 0 || index >= kToneCount) return 0;
    if (index > kCtcssLast) return index - kCtcssLast;
    return static_cast<int>(std::lround(platform::Val(Tone_Name[index]) * 10));
}
