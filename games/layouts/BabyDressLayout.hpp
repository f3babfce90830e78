#pragma once
// "BabyDressupLayer.csb", the teddy bear to dress: the bear, its head (which shows the
// face animations and takes the tickles), ten garment pictures tagged 72-81 that sit on
// the bear where they belong (hidden at the start), ten garment buttons tagged 61-70 in
// the same order, the undo button and a hidden spare button.

namespace layout::bear {

inline constexpr const char* kFile = "BabyDressupLayer.csb";
inline constexpr const char* kBody = "teddy_bear";
inline constexpr const char* kHead = "teddy_bear_head";
inline constexpr int kGarments = 10;
inline constexpr int kFirstButton = 61;   // garment button 61 + i puts on garment 72 + i
inline constexpr int kFirstGarment = 72;
inline constexpr int kUndo = 71;
inline constexpr int kSpare = 82;         // hidden; it leaves like the home button

} // namespace layout::bear
