#pragma once
// Screens from the smallest the program supports to a common large one,
// each with main windows of its own size and of smaller sizes a user may
// give it: the cases the layout tests run over.
#include <array>
#include <ostream>
#include <string>

namespace test_support {

struct Screen_Case {
    int screen_w, screen_h, main_w, main_h;
};

inline void PrintTo(const Screen_Case& s, std::ostream* os) {
    *os << "screen " << s.screen_w << "x" << s.screen_h << ", main window " << s.main_w << "x"
        << s.main_h;
}

// The case in a test's name, which takes letters, digits and '_' only: the
// name generator of an instantiation over screen cases.
struct Screen_Case_Name {
    template <class Info>
    std::string operator()(const Info& info) const {
        const Screen_Case& s = info.param;
        return std::to_string(s.screen_w) + "x" + std::to_string(s.screen_h) + "_main_" +
               std::to_string(s.main_w) + "x" + std::to_string(s.main_h);
    }
};

inline constexpr std::array<Screen_Case, 9> kScreen_Cases{{
    {1280, 800, 1280, 800},
    {1280, 800, 1024, 640},
    {1440, 900, 1440, 900},
    {1440, 900, 1280, 760},
    {1600, 1000, 1600, 1000},
    {1600, 1000, 1280, 760},
    {1920, 1080, 1920, 1080},
    {1920, 1080, 1280, 760},
    {1920, 1080, 1024, 640},
}};

}  // namespace test_support
