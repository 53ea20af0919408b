// `EngineSoundControl`: what the sound controllers steer of a vehicle's layered engine sound
// (`EngineSound` of the ground vehicles): its pitch, and playing or stopping it. The engine sound
// component implements it; the controllers find it on their own object. Main thread only.
#pragma once

class EngineSoundControl {
public:
    virtual ~EngineSoundControl() = default;

    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};
