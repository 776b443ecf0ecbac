// The colours, layers and mixer groups that every screen shares.
#pragma once

#include "engine/Math.h"

namespace odds {

namespace Palettes {
inline constexpr Color kFelt = Color::Hex(0x24786A);
inline constexpr Color kDeepFelt = Color::Hex(0x11433E);
inline constexpr Color kWell = Color::Hex(0x06211F).WithAlpha(0.45f);  // the sunken panels on the felt
inline constexpr Color kIvory = Color::Hex(0xFFFBF0);
inline constexpr Color kCream = Color::Hex(0xFBE9C6);
inline constexpr Color kWood = Color::Hex(0xC4854A);
inline constexpr Color kInk = Color::Hex(0x2A1508);
inline constexpr Color kFadedInk = Color::Hex(0x6F5844);
inline constexpr Color kMoney = Color::Hex(0xFFC93C);
inline constexpr Color kPoints = Color::Hex(0x14A8F6);
inline constexpr Color kMult = Color::Hex(0xF68014);
inline constexpr Color kGo = Color::Hex(0x09D74F);
inline constexpr Color kDanger = Color::Hex(0xED4275);
}  // namespace Palettes

// Back to front.
namespace Layers {
inline constexpr const char* kTable = "Table";        // the felt
inline constexpr const char* kProps = "Props";        // boards, shelves, trays and panels
inline constexpr const char* kControls = "Controls";  // buttons and figures that pieces pass over
inline constexpr const char* kDefault = "Default";    // tiles and items
inline constexpr const char* kFront = "Front";        // pop-ups, item panels and whatever covers a piece
inline constexpr const char* kBlackout = "Blackout";
inline constexpr const char* kLifted = "TutorialBlackout";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kTooltip = "Tooltip";
inline constexpr const char* kPages = "Pages";
inline constexpr const char* kAll[] = {kTable,    kProps,  kControls, kDefault, kFront,
                                       kBlackout, kLifted, kTutorial, kTooltip, kPages};
}  // namespace Layers

// Each is also the key of its volume in the preferences.
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kEffectsVolume = "EffectsVolume";

}  // namespace odds
