#pragma once
// Scaling: ScaleTo reaches a scale (uniform, or x and y apart), ScaleBy multiplies the
// scale by a factor, reached linearly over the duration.
//
// ScaleBy stacks by multiplying: each step applies only its own change since its last
// step, so two overlapping ScaleBys multiply (a pulse and its undoing, twice over, end at
// the scale they found) and a scale set meanwhile is kept.

#include "engine/Action.hpp"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);

    [[nodiscard]] RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

class ScaleBy : public ActionInterval {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // One axis: the start scale, the factor, and what this action and the others did.
    struct Axis {
        float by = 1;
        float start = 1;
        float previous = 1;  // the scale this action set last
        float drift = 1;     // the factor others scaled the node by meanwhile
        float last = 0;      // the t of the last step

        void begin(float scale);
        [[nodiscard]] float step(float scale, float t);
    };

    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration) {
        x_.by = fx;
        y_.by = fy;
    }
    Axis x_, y_;
};

} // namespace engine
