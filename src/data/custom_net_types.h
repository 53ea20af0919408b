// `CustomNetTypes`: the custom network types of the layers above the game data, registered when the
// game data registers its own ('A'), through `UpwardLink`. Without an implementation only 'A' is
// known. Main thread, at start-up.
#pragma once

class CustomNetTypes {
public:
    virtual ~CustomNetTypes() = default;
    virtual void Register() {}
};
