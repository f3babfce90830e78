#pragma once
// "FeedRabbit.csb", feeding the rabbit: the rabbit in the middle, six foods round it
// (tags 51 carrots, 52 lettuce, 53 corn, 54 acorns, 55 nuts, 56 leaves) and a hidden
// button (1001).

#include <array>

namespace layout::feedrabbit {

inline constexpr const char* kFile = "FeedRabbit.csb";
inline constexpr const char* kRabbit = "rabbit";
inline constexpr std::array<int, 6> kFoods{51, 52, 53, 54, 55, 56};
inline constexpr int kHidden = 1001;

} // namespace layout::feedrabbit
