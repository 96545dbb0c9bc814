#pragma once
// Reading and writing numbers in texts the way the radio's texts need them:
// "." is the decimal separator whatever the user's locale.
#include <string>
#include <string_view>

namespace platform {

// The number a text begins with: leading blanks skipped, an optional sign,
// digits with an optional "." fraction and an optional exponent.  An empty or
// non-numeric text reads as 0.
double Val(std::string_view text);

// The shortest decimal text of v with at most 15 significant digits: no
// trailing zeros, no "." for a whole number, no blanks ("146.0125", "136").
std::string Num_Text(double v);

// Num_Text with one leading blank for the sign of a non-negative number
// (" 136", "-5").
std::string Str(double v);

// Leading and trailing blanks removed.
std::string Trim(std::string_view s);

}  // namespace platform
