// `ScoresLink`: what the interface asks of the hangar's leaderboard box above it
// (`ScoresController.Instance`): whether its data has arrived and its toggle arrow, whose parent
// carries the box's touch area. The defaults mean "no leaderboard". Installed through `UpwardLink`
// by the progression layer; main thread only.
#pragma once

namespace engine {
class Transform;
}

class ScoresLink {
public:
    virtual ~ScoresLink() = default;
    virtual bool IsScoresReceived() const { return false; }
    // `ScoresController.btnToggleArrow`; null without a leaderboard.
    virtual engine::Transform* ToggleArrow() const { return nullptr; }
};
