// A particle system: the main module's settings (duration, looping, start delay, lifetime, size,
// colour, simulation speed, capacity), emission by rate and bursts, and the live particles with
// their ages, simulated in driven game time. Headless, so particles are only counted, placed and
// aged. A system that does not loop stops emitting after its duration and stops playing once its
// last particle has died, which is how effect pools find it free again. Calls that name children
// (on by default) reach every particle system in the object's active children too.
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/vector3.h"

namespace render {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

enum class ParticleSystemShapeType : int32_t {
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Mesh = 6,
    Circle = 10,
    SingleSidedEdge = 12,
    Rectangle = 18,
};

// A number of particles emitted at once when the system's time passes `time` (each loop).
struct ParticleBurst {
    float time = 0.0f;
    int32_t count = 0;
};

class ParticleSystem final : public engine::Behaviour {
public:
    struct Particle {
        engine::Vector3 position;
        engine::Color startColor;
        engine::Vector3 startSize3D;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
    };
    // What an emit call may set instead of the main module's values.
    struct EmitParams {
        std::optional<engine::Vector3> position;
        std::optional<engine::Color> startColor;
        std::optional<engine::Vector3> startSize3D;
        std::optional<float> startLifetime;
    };

    // Main module. Times are seconds of game time scaled by the simulation speed; a negative or
    // NaN value is refused with an error line.
    float duration() const { return m_duration; }
    void SetDuration(float seconds);
    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }
    float startDelay() const { return m_startDelay; }
    void SetStartDelay(float seconds);
    float startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds);
    float startSize() const { return m_startSize; }
    void SetStartSize(float size);
    const engine::Color& startColor() const { return m_startColor; }
    void SetStartColor(engine::Color color) { m_startColor = color; }
    float simulationSpeed() const { return m_simulationSpeed; }
    void SetSimulationSpeed(float speed);
    int32_t maxParticles() const { return m_maxParticles; }
    // Particles beyond a lowered capacity are dropped, newest first.
    void SetMaxParticles(int32_t count);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }
    uint32_t randomSeed() const { return m_randomSeed; }
    void SetRandomSeed(uint32_t seed) { m_randomSeed = seed; }
    // Emission module: particles per second while emitting, and the bursts of each loop.
    float rateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(float rate);
    const std::vector<ParticleBurst>& bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts);
    // Colour-over-lifetime module: the tint across each particle's life; white and opaque by default.
    const engine::Gradient& colorOverLifetime() const { return m_colorOverLifetime; }
    void SetColorOverLifetime(const engine::Gradient& gradient) { m_colorOverLifetime = gradient; }
    // Shape module: the emitter's form and scale (headless, particles start at the object).
    ParticleSystemShapeType shapeType() const { return m_shapeType; }
    void SetShapeType(ParticleSystemShapeType type) { m_shapeType = type; }
    engine::Vector3 shapeScale() const { return m_shapeScale; }
    void SetShapeScale(engine::Vector3 scale) { m_shapeScale = scale; }

    // Starts from time 0 after the start delay; resumes a paused system; nothing while playing.
    void Play(bool withChildren = true);
    // Ends emission; the live particles play out unless told to clear.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes time and particles until the next Play.
    void Pause(bool withChildren = true);
    // Removes the live particles; the system goes on as it was.
    void Clear(bool withChildren = true);
    // Emits now with the main module's values (or those given), up to the capacity.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_emitting && !m_paused; }
    bool isStopped() const { return !m_playing && !m_paused && m_particles.empty(); }
    // Still emitting or holding live particles (counting the children when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    // The playback position within the current loop, in seconds.
    float time() const { return static_cast<float>(m_time); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class Step>
    void ForEach(bool withChildren, Step step);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Age(float dt);
    // Emission over `length` seconds of the loop from `from` (bursts in [from, from + length)).
    void EmitFor(double from, double length);
    // Sets `field` when `value` is at least `min`; else one error line naming `what`.
    bool SetChecked(float& field, float value, float min, const char* what);

    float m_duration = 5.0f;
    bool m_loop = true;
    float m_startDelay = 0.0f;
    float m_startLifetime = 5.0f;
    float m_startSize = 1.0f;
    engine::Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_simulationSpeed = 1.0f;
    int32_t m_maxParticles = 1000;
    bool m_playOnAwake = true;
    uint32_t m_randomSeed = 0;
    float m_rateOverTime = 10.0f;
    std::vector<ParticleBurst> m_bursts;
    engine::Gradient m_colorOverLifetime;
    ParticleSystemShapeType m_shapeType = ParticleSystemShapeType::Cone;
    engine::Vector3 m_shapeScale{1.0f, 1.0f, 1.0f};

    std::vector<Particle> m_particles;  // capacity reserved to maxParticles
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    // Doubles, so that many short frames add up to the loop's end without drift.
    double m_time = 0.0;
    double m_delayLeft = 0.0;
    double m_emitCarry = 0.0;  // the part of a particle the rate has owed so far

    static const bool s_registered;
};

}  // namespace render
