/*
 * Helpers that scenes share for touch and key listeners, vibration, a moving boat and the feedback
 * to a tap. listen registers touches itself and leaves the keys to listenToKeys; playTapFeedback
 * runs its three steps through randomEntry and vibrateIfOn. The random choices come from lrand48,
 * whose state is shared by the whole process and is not seeded here.
 */
#include "games/frame/Shared.hpp"

#include "core/GameData.hpp"
#include "core/KZAdsHelper.hpp"
#include "core/ParticleCollection.hpp"
#include "core/SoundManager.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/TextureCache.hpp"

#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

const std::string& randomEntry(const std::vector<std::string>& list) {
    // The list must not be empty, or the modulo divides by zero. lrand48 is never negative, so the
    // index stays in range. The result refers into the list, so the list must outlive it.
    return list[static_cast<std::size_t>(lrand48() % static_cast<long>(list.size()))];
}

void listen(engine::Node* layer, LayerInput input) {
    auto touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(input.swallowTouches);
    touch->onTouchBegan = std::move(input.began);
    touch->onTouchMoved = std::move(input.moved);
    touch->onTouchEnded = std::move(input.ended);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    listenToKeys(layer, std::move(input.keyPressed), std::move(input.keyReleased));
}

void listenToKeys(engine::Node* layer, std::function<void(engine::KeyCode)> pressed,
                  std::function<void(engine::KeyCode)> released) {
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [pressed = std::move(pressed)](engine::KeyCode key, engine::Event*) {
        // Calling an empty std::function throws, so a layer may leave either key callback unset.
        if (pressed) pressed(key);
    };
    keys->onKeyReleased = [released = std::move(released)](engine::KeyCode key, engine::Event*) {
        if (released) released(key);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}

void reportFailedCreation(std::string_view layerClass) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    engine::log("%.*s could not be made; the current scene stays", static_cast<int>(layerClass.size()),
                layerClass.data());
}

bool vibrateIfOn(long value) {
    if (!GameData::instance()->isVibrationOn()) return false;
    KZAdsHelper::getAdsHelper()->vibrate(value);
    return true;
}

void Boat::step(float measuredWidth, float originX) {
    if (!node) return;
    // With a width of 100, a window of 960 and origin 0, the boat goes on until x passes 1010,
    // then jumps to -50. speed is added once per call, not scaled by elapsed time.
    if (node->getPositionX() > measuredWidth + 0.5f * size.width) node->setPositionX(originX - 0.5f * size.width);
    else node->setPositionX(node->getPositionX() + speed);
}

bool Boat::tap(Vec2 point, const std::vector<std::string>& sounds) {
    if (!node || !node->getBoundingBox().containsPoint(point)) return false;
    // Gives 1 ... 6. The new speed also holds for later steps, besides the one move made at once
    // here.
    speed = static_cast<float>(lrand48() % 6 + 1);
    node->setPositionX(node->getPositionX() + speed);
    if (!sounds.empty()) SoundManager::getInstance()->playEffect(randomEntry(sounds));
    return true;
}

void playTapFeedback(engine::Node* layer, Vec2 point, const TapFeedback& fb) {
    const bool common = fb.form == TapFeedback::Form::Common;
    using S = FeedbackStep;
    // An order given in fb wins over both defaults; a step named twice in it runs twice.
    const std::array<S, 3> order =
        fb.order.value_or(common ? std::array{S::Sound, S::Particle, S::Vibrate} : std::array{S::Vibrate, S::Sound, S::Particle});
    for (S step : order) {
        switch (step) {
        case S::Sound:
            if (!fb.effects.empty()) SoundManager::getInstance()->playEffect(randomEntry(fb.effects));
            break;
        case S::Vibrate:
            // The return value is dropped: with vibration switched off, the remaining steps still
            // run.
            if (fb.vibration > 0) vibrateIfOn(fb.vibration);
            break;
        case S::Particle: {
            RefPtr<engine::ParticleSystem> burst;
            if (common) {
                ParticleCollection* particles = ParticleCollection::getInstance();
                burst = fb.burst == TapFeedback::Burst::Transport ? particles->createTransportParticle()
                                                                  : particles->createCommonParticle();
            } else {
                // Leaves the switch, not the loop: without files or pictures only the particle is
                // skipped, and later steps still run.
                if (fb.particleFiles.empty() || fb.particlePictures.empty()) break;
                const std::string& file = randomEntry(fb.particleFiles);
                burst = engine::ParticleSystem::create(file);
                burst->setTexture(engine::TextureCache::instance().addImage(randomEntry(fb.particlePictures)));
                burst->setAutoRemoveOnFinish(true);
            }
            burst->setPosition(point);
            layer->addChild(burst, common ? 3 : 5);
            break;
        }
        }
    }
}
