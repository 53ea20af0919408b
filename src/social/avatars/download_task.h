// `DownloadTask`: fetches one cell's picture for the avatars registry: the picture's address from
// the game server's avatar service of the network, then the picture, decoded (PNG or JPEG). Only
// https pictures are fetched; an answer over `kMaxAnswerBytes` or a picture wider or taller than
// `kMaxPictureEdge` is refused before it is decoded. Holds the cell's record while it runs, so the
// cell stays in use. A scheduler task; main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/texture_2d.h"
#include "src/core/tasks_scheduler.h"
#include "src/social/avatars/avatar_record.h"

namespace SocialNetworks::Avatars {

class DownloadTask : public Scheduler::Task {
public:
    static constexpr std::size_t kMaxAnswerBytes = 256 * 1024;
    static constexpr int kMaxPictureEdge = 1024;

    using LoadedHandler = std::function<void(DownloadTask& task, std::shared_ptr<engine::Texture2D> picture)>;

    DownloadTask(std::shared_ptr<AvatarRecord> record, LoadedHandler onAvatarLoaded);

    engine::Routine Run() override;

    SocialPlatform Platform() const { return m_avatarRecord->platform; }
    const std::string& Uid() const { return m_avatarRecord->uid; }
    int Index() const { return m_avatarRecord->index; }

    // The path of the network's avatar service; empty for a network without one.
    static std::string ServicePath(SocialPlatform platform);

private:
    engine::Routine FetchAddress();
    engine::Routine FetchPicture(std::shared_ptr<engine::Texture2D>& picture);

    std::shared_ptr<AvatarRecord> m_avatarRecord;
    LoadedHandler OnAvatarLoaded;
    std::string m_avatarUrl;
};

}  // namespace SocialNetworks::Avatars
