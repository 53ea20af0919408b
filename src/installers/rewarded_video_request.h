// The one way the links hand a screen's rewarded-video request to the hangar's controller: the
// request tagged `stateTag` with the reactions given (an empty one adds nothing); `shown` runs as
// the video starts. Nothing happens
// without the controller. Main thread only.
#pragma once

#include <functional>
#include <string>

void ShowRewardedVideoRequest(std::string stateTag, std::function<void()> finished, std::function<void()> closed,
                              std::function<void()> serverResponse, std::function<void()> shown = {});
