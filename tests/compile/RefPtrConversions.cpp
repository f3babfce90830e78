// What a handle may turn into, checked by compiling: CASE 0 holds every conversion the
// engine allows and must compile; each other CASE is one that must not (see
// ExpectCompile.cmake).

#include "engine/Actions.hpp"
#include "engine/Node.hpp"
#include "engine/Sprite.hpp"
#include "engine/WeakRef.hpp"

using namespace engine;

void allowed() {
    RefPtr<Sprite> sprite = make<Sprite>();
    RefPtr<Node> node = sprite;                  // to a base
    RefPtr<Ref> counted = std::move(node);       // moved to a base
    WeakRef<Node> weak = sprite;
    auto there = MoveBy::create(1.0f, {50, 0});
    auto delay = DelayTime::create(1.0f);
    auto seq = Sequence::create(there, reverseOf(there), cloneOf(delay));
    RefPtr<FiniteTimeAction> part = seq;
    (void)counted, (void)weak, (void)part;
}

#if CASE == 1
// A node is not necessarily a sprite.
void downcast() {
    RefPtr<Node> node = make<Sprite>();
    RefPtr<Sprite> sprite = node;
}
#elif CASE == 2
// Moving a handle does not make the downcast any better.
void movedDowncast() {
    RefPtr<Node> node = make<Sprite>();
    RefPtr<Sprite> sprite(std::move(node));
}
#elif CASE == 3
// clone() gives a plain action, which a sequence cannot take as one of its parts: a
// repeat without end has no duration.
void endlessPart() {
    auto forever = RepeatForever::create(MoveBy::create(1.0f, {50, 0}));
    auto seq = Sequence::create(DelayTime::create(1.0f), forever->clone());
}
#elif CASE == 4
// Unrelated kinds.
void sideways() {
    RefPtr<Node> node = make<Node>();
    RefPtr<Action> action = node;
}
#endif
