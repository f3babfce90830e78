#pragma once
// "TransportLayer.csb", the traffic picture: sky, a railway, roads and water as lanes, the
// nine vehicles at their starting places and a hidden spare button.

#include <array>

namespace layout::transport {

inline constexpr const char* kFile = "TransportLayer.csb";
// boat, ship, aeroplane, ambulance, car, helicopter, police car, truck, train
inline constexpr std::array<int, 9> kVehicles{21, 22, 23, 24, 25, 26, 27, 28, 29};
inline constexpr int kSpare = 30;         // hidden; also the home button's tag

} // namespace layout::transport
