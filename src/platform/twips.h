#pragma once
// Window geometry in the program is worked out in twips (1/1440 inch); the
// screen is taken as 96 dpi, so 15 twips make one pixel.
namespace platform {

constexpr int kTwipsPerPixel = 15;
constexpr int Twips_To_Px(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int Px_To_Twips(int px) { return px * kTwipsPerPixel; }

}  // namespace platform
