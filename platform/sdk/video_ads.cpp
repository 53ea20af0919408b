/*
 * Switches between a borrowed video-ads network and a static default; each object carries its own
 * listener.
 */
#include "platform/sdk/video_ads.h"

namespace sdk {
namespace {

VideoAds g_unsupported;
VideoAds* g_currentVideoAds = &g_unsupported;

}  // namespace

VideoAds& VideoAds::Current() { return *g_currentVideoAds; }

void VideoAds::SetCurrent(VideoAds* network) { g_currentVideoAds = network != nullptr ? network : &g_unsupported; }

}  // namespace sdk
