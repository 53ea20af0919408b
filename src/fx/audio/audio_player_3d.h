// `AudioPlayer3d`: plays a sound event at a point or on a moving object through the dispatcher's
// group pools, once the point is within the collection's hearing distance; a kept player also
// carries a cool-down for its owner to test. A plain object made per play or kept by its owner.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/fx/audio/sound_enums.h"

class AudioSourceInsert;
class SoundEventsKit;
struct SoundEventsItem;
namespace engine {
class Transform;
}

class AudioPlayer3d {
public:
    AudioPlayer3d() = default;
    explicit AudioPlayer3d(engine::Vector3 position) : pos(position) {}
    explicit AudioPlayer3d(engine::Transform* parent) { SetParent(parent); }
    explicit AudioPlayer3d(float coolDownSeconds) : coolDown(coolDownSeconds) {}

    AudioPlayer3d& SetCoolDown(float seconds);
    AudioPlayer3d& SetPosition(engine::Vector3 position);
    // Also takes the parent's current position.
    AudioPlayer3d& SetParent(engine::Transform* transform);

    // Never played, or `coolDown` has passed since the last kit play.
    bool isCoolDown(float time) const;
    // Plays the first item of the kit's selection that can play; false when the kit is empty or the
    // position is not within hearing distance (the cool-down then does not start).
    bool Play(const SoundEventsKit& kit, float time);
    // Plays that one item (`PlayDefault`).
    bool Play(SoundsCollectionEnum type, const SoundEventsItem& item);
    // With the configuration's `log3d` on, a warning naming the last sound and clip.
    void Log(std::string_view methodName, std::string_view addInfo) const;

    const std::shared_ptr<AudioSourceInsert>& Insert() const { return insert; }
    SoundsCollectionEnum ScType() const { return scType; }

private:
    bool PlayDefault(SoundsCollectionEnum type, const SoundEventsItem& item);

    std::optional<engine::Vector3> pos;
    engine::Ref<engine::Transform> parent;
    float coolDown = 0.0f;
    float startCoolDown = 0.0f;
    std::shared_ptr<AudioSourceInsert> insert;
    SoundsCollectionEnum scType = SoundsCollectionEnum::None;
};
