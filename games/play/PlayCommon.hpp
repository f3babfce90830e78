#pragma once
// What the play scenes share beyond the kit: the own-particle tap feedback with the four
// burst files they all use and a scene's own pictures, and a frame animation started on a
// node only while that node is idle (an animal that is still chewing drops the next
// chew, it does not queue it).
//
//   p.feedback = play::ownParticleFeedback(30, {"res/Particles/CONSTRUCTION/crane/1.png", ...});
//   play::runIfIdle(rabbit_, engine::Animate::create(chewing_));
//
// docs/play.md lists the pieces and who uses them. Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Ref.hpp"

#include <string>
#include <vector>

namespace play {

// The four burst files of the own-particle feedback: "res/Particles/particle_grape.plist",
// "…particle_common.plist", "…particle_explosion.plist", "…particle_heart.plist".
[[nodiscard]] const std::vector<std::string>& feedbackParticleFiles();

// The own-particle tap feedback: a vibration of `vibration` when vibration is on, one of
// the five funny sounds, and a burst from one of the four files wearing one of `pictures`
// (drawn in that order: sound, file, picture), removing itself, at z 5.
[[nodiscard]] TapFeedback ownParticleFeedback(long vibration, std::vector<std::string> pictures);

// Runs the action on the node when nothing runs on it; true when it was started. A busy
// node keeps what it is doing and the action is dropped.
bool runIfIdle(engine::Node* node, engine::RefPtr<engine::Action> action);

} // namespace play
