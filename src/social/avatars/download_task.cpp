/*
 * Downloads a single avatar in two requests: the game server is asked for the picture's address,
 * then the picture is fetched from there and decoded. `Run` yields one nested routine for each
 * request; the first leaves its result in `m_avatarUrl`, the second in a local of `Run`. A failure
 * in either ends that routine early and leaves its result empty, so `Run` still reaches the
 * handler, with a null picture.
 */
#include "src/social/avatars/download_task.h"

#include <span>

#include "platform/engine/debug.h"
#include "platform/render/image_codec.h"
#include "platform/web/download_handler.h"
#include "platform/web/web_request.h"
#include "platform/web/www_form.h"
#include "src/server/manager.h"

namespace SocialNetworks::Avatars {

namespace {

// Stops a download as soon as it announces or brings more than the limit.
class BoundedHandler : public web::DownloadHandler {
public:
    void ReceiveContentLength(std::uint64_t length) override {
        DownloadHandler::ReceiveContentLength(length);
        // An announced length over the limit is only noted here; the refusal comes with the first
        // block of data.
        m_tooLong = length > DownloadTask::kMaxAnswerBytes;
    }
    bool ReceiveData(std::span<const std::uint8_t> block) override {
        // The bytes are counted as well, since the announced length may be absent or too small.
        // The limit is 262144: with 262000 bytes received, a block of 144 still fits and one of
        // 145 is refused.
        if (m_tooLong || bytesReceived() + block.size() > DownloadTask::kMaxAnswerBytes) {
            // Once set, the mark refuses later blocks too, even small ones that would fit again.
            m_tooLong = true;
            return false;
        }
        return DownloadHandler::ReceiveData(block);
    }

private:
    bool m_tooLong = false;
};

void LogFailure(const std::string& address, const std::string& error) {
    engine::Debug::Log("Downloading " + address + " failed: " + error + ".");
}

}  // namespace

DownloadTask::DownloadTask(std::shared_ptr<AvatarRecord> record, LoadedHandler onAvatarLoaded)
    : m_avatarRecord(std::move(record)), OnAvatarLoaded(std::move(onAvatarLoaded)) {}

std::string DownloadTask::ServicePath(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::Facebook: return "/billing/fb/avatar/";
        case SocialPlatform::Vkontakte: return "/billing/vk/avatar/";
        case SocialPlatform::Odnoklassniki: return "/billing/ok/avatar/";
        case SocialPlatform::Mail: return "/billing/mailru/avatar/";
        default: return "";
    }
}

engine::Routine DownloadTask::Run() {
    engine::Routine address = FetchAddress();
    co_yield address;
    std::shared_ptr<engine::Texture2D> picture;
    // The address is empty when the network has no avatar service, when the request failed or when
    // the server answered with nothing.
    if (!m_avatarUrl.empty()) {
        engine::Routine download = FetchPicture(picture);
        co_yield download;
    }
    // Reached on success and failure alike. The registry depends on this call to answer the
    // callbacks waiting on the cell and, after a failure, to clear its identity.
    OnAvatarLoaded(*this, std::move(picture));
}

engine::Routine DownloadTask::FetchAddress() {
    const std::string path = ServicePath(Platform());
    if (path.empty()) co_return;
    // The uid is the network's and could hold "/" or "..": it stays one path segment.
    const std::string address = Http::Manager::CurrentServer() + path + web::WWWForm::Encode(Uid());
    const std::shared_ptr<web::WebRequest> request = web::WebRequest::Get(address);
    request->Send();
    co_yield request;
    if (!request->error().empty()) {
        engine::Debug::Log("Getting avatar URL " + address + " failed: " + request->error() + ".");
        co_return;
    }
    // The whole body of the answer is taken as the address, unchanged; `FetchPicture` checks how
    // it begins.
    m_avatarUrl = request->text();
}

// `picture` refers to a local of `Run`, which stays valid because `Run` is suspended at its
// `co_yield` while this routine works.
engine::Routine DownloadTask::FetchPicture(std::shared_ptr<engine::Texture2D>& picture) {
    if (!m_avatarUrl.starts_with("https://")) {
        LogFailure(m_avatarUrl, "not an https address");
        co_return;
    }
    const std::shared_ptr<web::WebRequest> request = web::WebRequest::Get(m_avatarUrl);
    request->SetDownloadHandler(std::make_shared<BoundedHandler>());
    request->Send();
    co_yield request;
    if (!request->error().empty() || request->text().empty()) {
        LogFailure(m_avatarUrl, request->error().empty() ? "no data" : request->error());
        co_return;
    }
    const std::string& text = request->text();
    // The span only views the text owned by `request`, so the request must live until decoding is
    // over.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::optional<engine::image::Size> size = engine::image::ReadSize(data);
    // The byte limit does not bound the decoded size, since a small compressed file can describe a
    // huge picture. Either edge is enough to refuse: 1025x10 fails, 1024x1024 passes.
    if (size && (size->width > kMaxPictureEdge || size->height > kMaxPictureEdge)) {
        LogFailure(m_avatarUrl, "a picture of " + std::to_string(size->width) + "x" + std::to_string(size->height));
        co_return;
    }
    auto decoded = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32);
    // The picture is handed over only once it has decoded; otherwise the caller's pointer stays
    // null.
    if (decoded->LoadImage(data)) picture = std::move(decoded);
}

}  // namespace SocialNetworks::Avatars
