// `ThrottleLevel`: the throttle slider of the flying titles; the battle interface shows it in
// place of the second stick when the player chose slider control. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ThrottleLevel : public engine::Behaviour {};
