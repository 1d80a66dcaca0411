#pragma once
// The main window's sizes in twips. Its outer size counts a caption and borders as a fixed
// single border draws them at 96 dpi; Qt is given the inner area.

namespace quorvel {

inline constexpr int kRandTwips = 60;          // each side and the bottom, 4 px
inline constexpr int kTitelleisteTwips = 360;  // 24 px
inline constexpr int kInnenBreiteTwips = 10905;
inline constexpr int kEntwurfsInnenHöheTwips = 7590;

inline constexpr int AußenBreite(int innen) {
    return innen + 2 * kRandTwips;
}
inline constexpr int AußenHöhe(int innen) {
    return innen + kTitelleisteTwips + 2 * kRandTwips;
}
inline constexpr int InnenHöhe(int außen) {
    return außen - kTitelleisteTwips - 2 * kRandTwips;
}

}  // namespace quorvel
