#pragma once
// The password check of the FM transfer: the radio's password record
// (PassWord_Rec, bytes 0..5 the user password, 6..11 the super password)
// against the text of the FM editor's password box.
#include <array>
#include <cstdint>
#include <string>

namespace fm {

inline constexpr int kPassLen = 6;

// PassWord_Asc_Buf(0..5) := the codes of the box text without blanks at
// either end, left-aligned and padded with blanks; characters after the
// sixth do not take part.  A character that is no byte value (above 255) is
// kept as -1, so it can never match a byte of the record.
void PassWord_Asc_Fill(const std::u32string& box_text);

// True when the record holds no user password (six blanks or six 0xFF
// bytes) or when PassWord_Asc_Buf(0..5) equals its user or its super
// password.
bool PassWord_Accepts(const std::array<std::uint8_t, 17>& block,
                      const std::array<std::int16_t, 17>& asc);

}  // namespace fm
