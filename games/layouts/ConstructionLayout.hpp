#pragma once
// "res/ConstructionLayer.csb", the construction site: twelve machines and signs found by
// name, in the order a touch tests them, and a hidden button (68).

#include <array>

namespace layout::construction {

inline constexpr const char* kFile = "res/ConstructionLayer.csb";
inline constexpr std::array<const char*, 12> kTargets{
    "big_drill", "CRANE", "digging", "painting", "small_drill", "stop1",
    "stop2", "truck", "with_cart", "construction_board1", "construction_board2", "construction_board3",
};
inline constexpr int kHidden = 68;

} // namespace layout::construction
