#pragma once
// Appends a resource search path unless the list has it already: the scenes that ask for
// "res" on every visit must not grow the list with each one. Main thread only.

#include <string>

namespace kit {

void addSearchPathOnce(const std::string& path);

} // namespace kit
