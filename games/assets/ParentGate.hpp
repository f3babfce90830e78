#pragma once
// The grown-up gate's pictures (core/ParentGate): its card, the three dots to hold and the
// nine digit keys. The bar that fills under the dots is the splash's loading bar.

#include <array>

namespace assets::parent_gate {

inline constexpr const char* kCard = "res/P_settings/gate_card.png";
inline constexpr const char* kDots = "res/P_settings/gate_dots.png";
inline constexpr const char* kBar = "res/sliderProgress.png";
// kKeys[d - 1] is digit d's.
inline constexpr std::array<const char*, 9> kKeys{
    "res/P_settings/gate_key_1.png", "res/P_settings/gate_key_2.png", "res/P_settings/gate_key_3.png",
    "res/P_settings/gate_key_4.png", "res/P_settings/gate_key_5.png", "res/P_settings/gate_key_6.png",
    "res/P_settings/gate_key_7.png", "res/P_settings/gate_key_8.png", "res/P_settings/gate_key_9.png"};

} // namespace assets::parent_gate
