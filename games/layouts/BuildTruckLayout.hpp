#pragma once
// "res/BuildTruckLayer.csb", the truck builder: three truck bodies at one place (only one
// is shown), each with three part pictures as children (the sticker on its side, the flag
// on its pole, the tyres under it), the twelve choice buttons and a hidden spare button.

#include <array>

namespace layout::truck {

inline constexpr const char* kFile = "res/BuildTruckLayer.csb";
inline constexpr std::array<const char*, 3> kTrucks{"truck_1", "truck_2", "truck_3"};
inline constexpr const char* kSticker = "sticker";
inline constexpr const char* kFlag = "horn";   // the flag's part keeps its old name
inline constexpr const char* kTyres = "Tyre";

inline constexpr int kFirstTruck = 184;    // 184-186: the bodies
inline constexpr int kFirstSticker = 187;  // 187-189
inline constexpr int kFirstFlag = 190;     // 190-192
inline constexpr int kFirstTyres = 193;    // 193-195
inline constexpr int kSpare = 196;         // hidden; it leaves like the home button

} // namespace layout::truck
