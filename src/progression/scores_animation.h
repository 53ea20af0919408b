// `ScoresAnimation`: the base of the two ways the climb window plays a climb on the player's own
// row (`PlaceChange`, `NumbersTransition`): the page, scroll area, climb and row it plays on, the
// slots of the page's rows, the growth of the own row and the tween of a row's transform. The
// step sequences advance once a frame in driven time and run on the animation component itself.
// Components of the climb window; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/progression/leaderboard_delta.h"

class ScoresItem;
class ScoresPage;
namespace engine {
class Transform;
}
namespace ui {
class ScrollableArea;
}

namespace Kroval::Scores::Animation {

class ScoresAnimation : public engine::Behaviour {
public:
    // One recorded slot of the page, by list position.
    struct InitTransform {
        engine::Vector3 pos;
        engine::Vector3 scale;
        float angle = 0.0f;
        float scrollPosition = 0.0f;
    };

    // Set in the template.
    float scaleMultiplier = 1.2f;

    bool isAnimating = false;
    engine::Ref<ScoresPage> scoresPage;
    engine::Ref<ui::ScrollableArea> scrollableArea;
    std::optional<LeaderboardDelta> delta;
    engine::Ref<ScoresItem> scoresItemToMove;
    std::vector<InitTransform> initTransforms;

    // Stores what the animation plays on and shows the row's "+N" marker; true.
    virtual bool Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row);
    // The whole animation; `isAnimating` from its first step to its last. The base plays nothing.
    virtual engine::Routine Show();

    // Grows the own row by `scaleMultiplier` over `duration` and the content by the growth,
    // keeping the row in view.
    engine::Routine ScaleUp(float duration);
    // Eases the transform (sine ease-out) to the local position, scale and z angle over `time`,
    // ending exactly on them; nothing once the transform is gone.
    static engine::Routine coTweenTransformTo(engine::Ref<engine::Transform> tr, float time, engine::Vector3 targetPos,
                                              engine::Vector3 targetScale, float targetAngle);

protected:
    // The smooth step 3a² − 2a³ of a = t / duration, limited to 0..1.
    static float SmoothStep(float t, float duration);
    // `from` + (`to` − `from`) × s, cut toward zero.
    static std::int32_t Between(std::int32_t from, std::int32_t to, float s);
    // The row's score, when it has one.
    static void SetScore(ScoresItem& row, std::int32_t score);
    // The own row back to its size before the growth, over `duration`.
    engine::Routine ShrinkBack(float duration);
    void Trace(const std::string& line) const;
};

}  // namespace Kroval::Scores::Animation
