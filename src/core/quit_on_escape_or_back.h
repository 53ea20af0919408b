// `QuitOnEscapeOrBack`: quits the application when Escape goes down (a phone's back button
// arrives as that key). Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class QuitOnEscapeOrBack : public engine::Behaviour {
public:
    void Update() override;
};
