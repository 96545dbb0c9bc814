#pragma once
// The rules by which the adjustment editor turns what the user enters into
// bytes of Adj_Work, and bytes back into what it shows.  No Qt.
#include <optional>
#include <string>
#include <string_view>

#include "editors/adjust/adj_area.h"
#include "model/lang.h"

namespace adj {

// Lowest lower limit and highest upper limit a band accepts (MHz); the
// first is also the band's first transmit-power point.
inline constexpr int kBand_Min[kBands] = {130, 200, 400, 300};
inline constexpr int kBand_Max[kBands] = {179, 270, 520, 399};

// A numeric box's text: blanks around it allowed, otherwise digits only and
// at most max; an empty text is 0.  Nothing when the text is refused.
std::optional<int> Num_Entry(std::string_view text, int max);

// Stores a password text into the six cells of a slot (kUserPassWord or
// kSuperPassWord) of row 31: blanks around it dropped, the first six
// characters centred (the odd free cell on the right), 32 in free cells,
// each character as its Disp_Char code.
void PassWord_Put(AdjTable& t, int slot, std::string_view text);
// What a password box shows of a slot: the characters of its codes, blanks
// and codes the radio cannot show left out.
std::string PassWord_Show(const AdjTable& t, int slot);

// A band limit (first_col kBandLow or kBandHigh) as the window shows it:
// 100 x hundreds + 10 x tens + units.
int Limit_Get(const AdjTable& t, int band, int first_col);
// Stores a limit 0..999 MHz as its three digits.
void Limit_Put(AdjTable& t, int band, int first_col, int mhz);
// The whole MHz that a limit box's text stands for when stored: its leading
// number cut to a whole number; nothing when that is not 0..999.
std::optional<int> Limit_Whole(std::string_view text);

// Why a band-limit commit is refused; the box is reset to Limit_Reset.
enum class Limit_Fault {
    None,
    Upper_Above_Max,    // upper box: above the band's maximum
    Lower_Above_Upper,  // upper box: below its lower limit
    Lower_Below_Min,    // lower box: below the band's minimum
    Upper_Below_Lower,  // lower box: above its upper limit
};
// Checks a commit of band's upper (upper_box) or lower box; each box is
// compared with its own bound and the other box of its band only.
Limit_Fault Limit_Check(int band, bool upper_box, double lower, double upper);
// The message of a refusal, and the value its box goes back to.
Text2 Limit_Message(Limit_Fault f);
int Limit_Reset(int band, bool upper_box);

}  // namespace adj
