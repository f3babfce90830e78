// Leaks one block from our own code and ends: with the program's suppressions linked in,
// LeakSanitizer must still report it (tests/CMakeLists.txt expects the report).
#include <cstdlib>

namespace {
void* volatile kept = nullptr;
}

int main() {
    kept = std::malloc(4321);
    kept = nullptr;  // the only pointer to it is gone
    return 0;
}
