// `LogObjectStateChange`: a developer's probe that writes an error line with its object's path
// each time the object is enabled or disabled. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class LogObjectStateChange : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
