/*
 * Puts together the tap feedback shared by the play scenes and starts actions on nodes that are
 * idle.
 */
#include "games/play/PlayCommon.hpp"

#include "core/SoundLists.hpp"
#include "games/kit/Busy.hpp"
#include "games/assets/Shared.hpp"

#include <algorithm>

namespace play {

const std::vector<std::string>& feedbackParticleFiles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> files = {
        assets::shared::kParticleGrape,
        assets::shared::kParticleCommon,
        assets::shared::kParticleExplosion,
        assets::shared::kParticleHeart,
    };
    return files;
}

TapFeedback ownParticleFeedback(long vibration, std::vector<std::string> pictures) {
    TapFeedback fb;
    fb.form = TapFeedback::Form::OwnParticle;
    fb.effects = sounds::funnySounds();
    fb.vibration = vibration;
    fb.order = {FeedbackStep::Vibrate, FeedbackStep::Sound, FeedbackStep::Particle};
    fb.particleFiles = feedbackParticleFiles();
    fb.particlePictures = std::move(pictures);
    return fb;
}

bool runIfIdle(engine::Node* node, engine::RefPtr<engine::Action> action) {
    // A missing node or action is turned away here as well, so callers may pass either unchecked.
    if (!node || !action || kit::isBusy(node)) return false;
    return node->runAction(std::move(action)) != nullptr;
}

} // namespace play
