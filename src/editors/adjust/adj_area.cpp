#include "editors/adjust/adj_area.h"

#include <array>

#include "model/mem_rows.h"

std::int16_t Row_Sq_VHF, Row_SqOfs_VHF, Row_Sq_UHF0, Row_SqOfs_UHF0, Row_Sq_UHF1, Row_SqOfs_UHF1,
    Row_Sq_UHF2, Row_SqOfs_UHF2;

namespace {

using Row16 = std::array<int, 16>;

// Transmit power, the same at every frequency point of a band.
const int kPowerHigh[adj::kBands] = {60, 50, 40, 63};
const int kPowerLow[adj::kBands] = {30, 20, 10, 15};

const Row16 kSqVhf = {38, 35, 36, 37, 38, 39, 41, 43, 45, 48, 48, 48, 48, 48, 48, 48};
const Row16 kSqOfsVhf = {8, 8, 8, 5, 5, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
const Row16 kSqUhf = {38, 31, 32, 33, 34, 35, 36, 37, 39, 41, 41, 41, 41, 41, 41, 41};
const Row16 kSqOfsUhf = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const Row16 kSettings = {60, 21, 16, 9, 15, 15, 15, 12, 12, 2, 2, 2, 3, 50, 0, 0};

// Band limits as digits low then high, transmit allowed.
const std::array<int, 6> kBandLimits[adj::kBands] = {
    {1, 3, 0, 1, 7, 9},  // 130..179 MHz
    {2, 0, 0, 2, 7, 0},  // 200..270
    {4, 0, 0, 4, 8, 0},  // 400..480
    {3, 5, 0, 3, 9, 0},  // 350..390
};

void Put_Chars(int col, const char* text) {
    for (int i = 0; text[i] != '\0'; ++i)
        Adj_Default[adj::kPassWordRow][col + i] = static_cast<unsigned char>(text[i]);
}

}  // namespace

void Adj_Default_Load() {
    Row_Sq_VHF = 8;
    Row_SqOfs_VHF = 9;
    Row_Sq_UHF0 = 10;
    Row_SqOfs_UHF0 = 11;
    Row_Sq_UHF1 = 12;
    Row_SqOfs_UHF1 = 13;
    Row_Sq_UHF2 = 14;
    Row_SqOfs_UHF2 = 15;

    for (int b = 0; b < adj::kBands; ++b) {
        Rows_Fill(Adj_Default, adj::Power_High_Row(b), adj::Power_High_Row(b), kPowerHigh[b]);
        Rows_Fill(Adj_Default, adj::Power_Low_Row(b), adj::Power_Low_Row(b), kPowerLow[b]);
    }
    Row_Put(Adj_Default, Row_Sq_VHF, 0, kSqVhf);
    Row_Put(Adj_Default, Row_SqOfs_VHF, 0, kSqOfsVhf);
    for (int row : {Row_Sq_UHF0, Row_Sq_UHF1, Row_Sq_UHF2}) Row_Put(Adj_Default, row, 0, kSqUhf);
    for (int row : {Row_SqOfs_UHF0, Row_SqOfs_UHF1, Row_SqOfs_UHF2})
        Row_Put(Adj_Default, row, 0, kSqOfsUhf);
    Row_Put(Adj_Default, adj::kSettingsRow, 0, kSettings);
    for (int b = 0; b < adj::kBands; ++b) {
        Row_Put(Adj_Default, adj::Band_Row(b), adj::kBandLow, kBandLimits[b]);
        Adj_Default[adj::Band_Row(b)][adj::kBandTxAllow] = 1;
    }
    Put_Chars(adj::kUserPassWord, kDefaultUserPassWord);
    Put_Chars(adj::kSuperPassWord, kDefaultSuperPassWord);
    Row_Put(Adj_Default, adj::kPassWordRow, 14, {1, 18});
}

void Adj_Work_From_Default() {
    for (int r = 0; r < adj::kRows; ++r)
        for (int c = 0; c < 16; ++c) Adj_Work[r][c] = Adj_Default[r][c];
}
