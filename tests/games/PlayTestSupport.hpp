#pragma once
// Helpers the play scenes' tests share: the draws a seed gives, the home button's item,
// a point no target covers, and the own-particle tap feedback read from the event log and
// the layer's bursts.

#include "BoardTestSupport.hpp"

#include "core/CommonLayer.hpp"
#include "engine/Menu.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Texture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace play_test {

using board_test::burstsOn;
using board_test::centreOf;
using board_test::runningLayer;
using board_test::since;

// The first n values lrand48 gives after srand48(seed).
inline std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

// The first seed from 1 on whose first draw modulo n is k.
inline long seedDrawing(long k, long n) {
    for (long seed = 1;; ++seed)
        if (draws(seed, 1)[0] % n == k) return seed;
}

// The home button of the layer's overlay (the layout's hidden button may share its tag).
inline engine::Node* homeItem(const engine::Node* layer) {
    for (const auto& child : layer->getChildren())
        if (auto* home = dynamic_cast<CommonLayer*>(child.get())) return home->homeItem();
    return nullptr;
}

// A world point on a 24-unit grid that no node `covers` and the home button does not hold.
inline std::optional<engine::Vec2> freePoint(const engine::Node* layer, const std::function<bool(engine::Vec2)>& covers) {
    const engine::Node* home = homeItem(layer);
    for (float y = 1256; y > 24; y -= 24)
        for (float x = 24; x < 744; x += 24) {
            const engine::Vec2 p{x, y};
            if (covers(p)) continue;
            if (home && home->getBoundingBox().containsPoint(home->getParent()->convertToNodeSpace(p))) continue;
            return p;
        }
    return std::nullopt;
}

// The own-particle feedback of a tap at `at` whose events start at index `from`: the
// vibration (value / 10 seconds, when vibration is on), funny sound r[0] % 5, and a new
// burst on the layer at the point, at z 5, removing itself, wearing picture r[2] % n.
struct OwnFeedback {
    long vibration;
    std::vector<std::string> pictures;
};
inline void expectOwnFeedback(const Harness& h, std::size_t from, const engine::Node* layer, std::size_t burstsBefore,
                              const std::vector<long>& r, const OwnFeedback& fb, engine::Vec2 at, bool vibrationOn = true) {
    std::vector<std::string> evs;
    for (const auto& e : since(h, from)) {
        const std::string ev = e.value("ev", "");
        if (ev == "vibrate" || ev == "play") evs.push_back(ev);
    }
    const std::vector<std::string> want = vibrationOn ? std::vector<std::string>{"vibrate", "play"}
                                                      : std::vector<std::string>{"play"};
    EXPECT_EQ(evs, want);
    if (vibrationOn && !since(h, from, "vibrate").empty()) {
        EXPECT_EQ(since(h, from, "vibrate")[0].value("ms", 0L), fb.vibration);
    }
    const auto plays = since(h, from, "play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0].value("path", ""), "sounds/FunnySounds/random" + std::to_string(r[0] % 5 + 1) + ".mp3");
    const auto bursts = burstsOn(layer);
    ASSERT_EQ(bursts.size(), burstsBefore + 1);
    const engine::ParticleSystem* burst = bursts.back();
    EXPECT_EQ(burst->getLocalZOrder(), 5);
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    const engine::Vec2 p = layer->convertToWorldSpace(burst->getPosition());
    EXPECT_NEAR(p.x, at.x, 0.01);
    EXPECT_NEAR(p.y, at.y, 0.01);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_EQ(burst->getTexture()->path(), fb.pictures[static_cast<std::size_t>(r[2]) % fb.pictures.size()]);
}

} // namespace play_test
