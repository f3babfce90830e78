#pragma once
// "AnimalSound.csb", the animal sounds picture: a farm under a jungle, the eight animals
// (sprites showing their first frames), a hidden spare button and the boat.

#include <array>

namespace layout::animalsound {

inline constexpr const char* kFile = "AnimalSound.csb";
// monkey, frog, rabbit, lion, cow, dog, goat, pig
inline constexpr std::array<int, 8> kAnimals{87, 88, 89, 90, 91, 92, 93, 94};
inline constexpr int kSpare = 95;         // hidden; also the home button's tag

} // namespace layout::animalsound
