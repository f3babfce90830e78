/*
 * Interval actions that are given only their end value at creation; the start value is a separate
 * member that no constructor argument sets. FadeIn and FadeOut just fix FadeTo's end opacity and
 * inherit its startWithTarget and update, so a change there affects all three.
 */
#pragma once
// Opacity and colour over time: FadeTo reaches an opacity (0-255), FadeIn is FadeTo 255,
// FadeOut is FadeTo 0 (the two reverse each other); TintTo reaches a colour.

#include "engine/Action.hpp"
#include "engine/Types.hpp"

#include <cstdint>

namespace engine {

// Declares no reverse() of its own, unlike its two subclasses, whose opposite is known from their
// type.
class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);

    [[nodiscard]] RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    std::uint8_t end_;
    // Holds full opacity until something assigns it; the constructor leaves it alone.
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    // Overridden so that a copy can stay a FadeIn, with its own reverse(), instead of a plain
    // FadeTo.
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color);
    static RefPtr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);

    [[nodiscard]] RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}
    Color3B end_;
    // White by Color3B's defaults until assigned.
    Color3B start_;
};

} // namespace engine
