/*
 * Shares one atlas texture between avatars and hands out counted records for its cells.
 * `GetAvatar` finds or claims a cell and queues the callback on it; a `DownloadTask` then reports
 * to `OnAvatarLoaded`, which copies the picture into the atlas, and `Notify` answers the queue. A
 * cell's position in `atlasIndex` ties these steps together, so the list must not be reordered
 * after `BuildAtlas`. Whether a cell is in use is not stored but follows from its record being
 * alive.
 */
#include "src/social/avatars/registry.h"

#include <exception>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace SocialNetworks::Avatars {

KR_COMPONENT(Registry, KR_FIELD(avatarSize), KR_FIELD(atlasSize));

Registry* Registry::Instance() {
    // `Awake` of the new component sets `m_instance`, which is why it is read again for the
    // return.
    if (m_instance == nullptr) engine::GameObject::Create("AvatarsRegistry")->AddComponent<Registry>();
    return m_instance;
}

void Registry::Awake() {
    if (m_instance != nullptr) {
        // A second registry removes its own object and returns before it builds an atlas, so the
        // first one stays in charge.
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    m_instance = this;
    BuildAtlas();
    m_scheduler = gameObject()->GetComponent<Scheduler::TasksScheduler>();
    if (m_scheduler == nullptr) {
        m_scheduler = Scheduler::TasksScheduler::Create(*gameObject());
        // The limit is set only on a scheduler made here; one already on the object keeps its own.
        m_scheduler->maxParallelTasks = 2;
    }
}

void Registry::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real instance.
    if (m_instance == this) m_instance = nullptr;
}

void Registry::BuildAtlas() {
    atlas = std::make_shared<engine::Texture2D>(atlasSize, atlasSize, engine::TextureFormat::RGB24);
    spriteCollection = std::make_shared<ui::SpriteCollection>();
    // With the defaults 512 / 50 gives 10 cells per edge, so 100 cells, and 12 pixels stay unused
    // along each axis. A size of 0 or less gives no cells instead of a division by zero.
    const int perEdge = avatarSize > 0 ? atlasSize / avatarSize : 0;
    const auto edge = static_cast<float>(avatarSize);
    atlasIndex.clear();
    atlasIndex.reserve(static_cast<std::size_t>(perEdge) * perEdge);
    for (int x = 0; x < perEdge; ++x) {
        for (int y = 0; y < perEdge; ++y) {
            RegistryRecord& cell = atlasIndex.emplace_back();
            // Equal to the cell's position in the list, because y is the inner loop: x = 2, y = 3
            // gives 23 and the name "3_4". Sprites are added in the same order, so the index also
            // serves to look up the definition in the collection.
            cell.index = x * perEdge + y;
            cell.name = std::to_string(x + 1) + "_" + std::to_string(y + 1);
            cell.x = x;
            cell.y = y;
            spriteCollection->Add(cell.name, engine::Vector3(edge, edge, 0.0f));
        }
    }
}

int Registry::FindAvatar(SocialPlatform platform, const std::string& uid) const {
    for (const RegistryRecord& cell : atlasIndex) {
        // Cells still loading match too, so a second request for the same player joins the first
        // download instead of starting another.
        if (cell.platform == platform && cell.uid == uid) return cell.index;
    }
    return -1;
}

int Registry::FindFreePlace() const {
    for (int index = static_cast<int>(atlasIndex.size()) - 1; index >= 0; --index) {
        if (!atlasIndex[index].IsUsed()) return index;
    }
    return -1;
}

std::shared_ptr<AvatarRecord> Registry::CreateRecord(const RegistryRecord& cell) const {
    auto record = std::make_shared<AvatarRecord>();
    record->collection = spriteCollection;
    record->index = cell.index;
    record->uid = cell.uid;
    record->platform = cell.platform;
    return record;
}

std::shared_ptr<AvatarRecord> Registry::GetAvatarRecord(RegistryRecord& cell) const {
    // Holders share one record while it lives. Once it has expired, a new one is made for the same
    // cell, which puts the cell back in use.
    if (std::shared_ptr<AvatarRecord> live = cell.extRec.lock()) return live;
    std::shared_ptr<AvatarRecord> record = CreateRecord(cell);
    cell.extRec = record;
    return record;
}

void Registry::GetAvatar(SocialPlatform platform, const std::string& uid, AvatarCallback callback) {
    const int found = FindAvatar(platform, uid);
    if (found >= 0) {
        RegistryRecord& cell = atlasIndex[found];
        if (cell.loaded) {
            // The callback runs before `GetAvatar` returns, so a caller must have its own state
            // ready before asking.
            callback(true, GetAvatarRecord(cell));
        } else {
            cell.subscribers.push_back(std::move(callback));
        }
        return;
    }
    const int free = FindFreePlace();
    if (free < 0) {
        engine::Debug::LogWarning("Avatars atlas overload");
        callback(false, nullptr);
        return;
    }
    RegistryRecord& cell = atlasIndex[free];
    cell.uid = uid;
    cell.platform = platform;
    cell.loaded = false;
    // Made after the identity is stored, since the record copies it. From here on the record marks
    // the cell as used, and the task holds it through the download.
    std::shared_ptr<AvatarRecord> record = CreateRecord(cell);
    cell.extRec = record;
    // Queued before the task starts: a task that fails at once still finds it.
    cell.subscribers.push_back(std::move(callback));
    m_scheduler->Schedule(std::make_unique<DownloadTask>(
        std::move(record), [this](DownloadTask& task, std::shared_ptr<engine::Texture2D> picture) {
            OnAvatarLoaded(task, std::move(picture));
        }));
}

void Registry::OnAvatarLoaded(DownloadTask& task, std::shared_ptr<engine::Texture2D> picture) {
    if (!picture) {
        Notify(task, false);
        return;
    }
    // Each picture must fill its cell exactly, or the copy below would spill into its neighbours
    // or leave old pixels.
    if ((picture->width != avatarSize || picture->height != avatarSize) && !picture->Resize(avatarSize, avatarSize)) {
        engine::Debug::LogError("Can't resize avatar texture");
        Notify(task, false);
        return;
    }
    RegistryRecord& cell = atlasIndex[task.Index()];
    // Set before the callbacks run, so one that asks for the same player again is answered at
    // once.
    cell.loaded = true;
    // Rows are counted from the far end of the texture: with the defaults y = 0 starts at 462 and
    // y = 9 at 12, while x = 2 starts at 100.
    atlas->SetPixels(avatarSize * cell.x, atlasSize - avatarSize - avatarSize * cell.y, *picture);
    Notify(task, true);
}

void Registry::Notify(DownloadTask& task, bool success) {
    RegistryRecord& cell = atlasIndex[task.Index()];
    if (!success) {
        // Without its identity the cell no longer matches the player, so the next request starts a
        // new download instead of waiting on this one.
        cell.platform = SocialPlatform::Undefined;
        cell.uid.clear();
    }
    // Taken out first: a callback may ask again and queue on this cell.
    std::deque<AvatarCallback> waiting = std::move(cell.subscribers);
    // A moved-from deque has no guaranteed content, so it is emptied explicitly.
    cell.subscribers.clear();
    for (AvatarCallback& callback : waiting) {
        // One failing holder must not cost the others their picture.
        try {
            // The record is passed on failure too and is not null then, so a holder must look at
            // `success` first. The task still holds it here; if no callback keeps it, the cell
            // becomes free when the task is gone.
            callback(success, GetAvatarRecord(cell));
        } catch (const std::exception& error) {
            engine::Debug::LogError("An avatar callback failed: " + std::string(error.what()));
        }
    }
}

}  // namespace SocialNetworks::Avatars
