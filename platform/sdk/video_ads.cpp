#include "platform/sdk/video_ads.h"

namespace sdk {
namespace {

VideoAds g_unsupported;
VideoAds* g_current = &g_unsupported;

}  // namespace

VideoAds& VideoAds::Current() { return *g_current; }

void VideoAds::SetCurrent(VideoAds* network) { g_current = network != nullptr ? network : &g_unsupported; }

}  // namespace sdk
