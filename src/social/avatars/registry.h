// `Registry`: every avatar on screen drawn from one atlas texture of `avatarSize` cells and one
// sprite collection over it. `GetAvatar` answers from a cell that holds or loads the player's
// picture, or takes a free cell (from the last down) and downloads into it, two downloads at a time.
// A cell is free once nobody holds its record, and keeps its picture until another player takes
// it. One instance, alive across scene loads; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/sprite_collection.h"
#include "src/core/tasks_scheduler.h"
#include "src/social/avatars/download_task.h"
#include "src/social/avatars/registry_record.h"

namespace SocialNetworks::Avatars {

class Registry : public engine::Behaviour {
public:
    // The instance; makes "AvatarsRegistry" at the origin when there is none.
    static Registry* Instance();

    // The callback runs at once when the picture is there (or the atlas is full), else when its
    // download ends; a callback that throws is logged and the others still run.
    void GetAvatar(SocialPlatform platform, const std::string& uid, AvatarCallback callback);

    const std::shared_ptr<ui::SpriteCollection>& Collection() const { return spriteCollection; }
    const std::shared_ptr<engine::Texture2D>& Atlas() const { return atlas; }
    int AvatarSize() const { return avatarSize; }
    int AtlasSize() const { return atlasSize; }
    const std::vector<RegistryRecord>& Cells() const { return atlasIndex; }

    void Awake() override;
    void OnDestroy() override;

    int avatarSize = 50;
    int atlasSize = 512;

private:
    void BuildAtlas();
    int FindAvatar(SocialPlatform platform, const std::string& uid) const;
    int FindFreePlace() const;
    std::shared_ptr<AvatarRecord> CreateRecord(const RegistryRecord& cell) const;
    std::shared_ptr<AvatarRecord> GetAvatarRecord(RegistryRecord& cell) const;
    void OnAvatarLoaded(DownloadTask& task, std::shared_ptr<engine::Texture2D> picture);
    void Notify(DownloadTask& task, bool success);

    inline static Registry* m_instance = nullptr;

    std::shared_ptr<engine::Texture2D> atlas;
    std::shared_ptr<ui::SpriteCollection> spriteCollection;
    std::vector<RegistryRecord> atlasIndex;
    Scheduler::TasksScheduler* m_scheduler = nullptr;
};

}  // namespace SocialNetworks::Avatars
