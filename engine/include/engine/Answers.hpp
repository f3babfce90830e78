#pragma once
// What the child perceives of the app answering: every sound started, every vibration
// asked for and every scene change counts one answer. A scene that wants to know whether a
// touch was answered compares the count from before the touch with the count after it
// (the frame's touch ripple does). Main thread only.

#include <cstdint>

namespace engine::answers {

// One answer more (the audio engine, the device and the director call it).
void note();
// The answers so far, in this process.
[[nodiscard]] std::uint64_t count();

} // namespace engine::answers
