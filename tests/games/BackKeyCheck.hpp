#pragma once
// What the back key does in a game, as a child's parent would see it: the ad and the
// sounds stopped before the menu page is made (that page stops the music and all sound
// itself), the page it opens and whether a transition leads there.

#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "harness/Harness.hpp"

#include <string>
#include <vector>

struct BackKeyResult {
    std::vector<std::string> before;  // "bridge" and "stop…" events before the page is made
    std::string page;                 // the layer class of the page opened
    bool transition = false;
};

inline BackKeyResult pressBack(Harness& h) {
    const std::size_t from = h.events().size();
    h.keyBack();
    h.frames(1);
    BackKeyResult r;
    const auto log = h.events();
    for (std::size_t i = from; i < log.size(); ++i) {
        const std::string ev = log[i].value("ev", "");
        if (ev == "scene") {
            r.page = log[i].value("name", "");
            break;
        }
        if (ev == "bridge" || ev.rfind("stop", 0) == 0) r.before.push_back(ev);
    }
    // The new page stops the music and then all sound as it is made, before it is handed over.
    if (r.before.size() >= 2 && r.before[r.before.size() - 2] == "stop" && r.before.back() == "stop_all")
        r.before.resize(r.before.size() - 2);
    r.transition = std::string(engine::Director::getInstance()->getRunningScene()->className()) == "TransitionProgressOutIn";
    return r;
}
