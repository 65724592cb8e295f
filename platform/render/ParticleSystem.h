#pragma once
// A simple particle effect: a burst (and optionally a steady rate) of coloured square
// particles that fly out from the object in random directions within a cone around its up
// axis, fall with gravity if asked, and fade out over their lifetime. Particles live in world
// space (they stay where they flew when the object moves); the world layer draws them as
// screen-facing squares, unlit. The effect advances on scaled time in the update; deactivating
// the object clears it. The random directions come from a generator of the effect's own, so
// effects never disturb the game's random sequence. Owned by its object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.3f;
    Color color = Color::white;

    // The colour drawn now: the start colour fading to clear over the lifetime.
    Color CurrentColor() const;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 1.0f;  // seconds of one emission cycle
        bool loop = false;
        float startLifetime = 1.0f;
        float startSpeed = 5.0f;  // world units per second
        float startSize = 0.3f;   // world units across
        Color startColor = Color::white;
        float gravityModifier = 0.0f;  // times the engine's 9.81 downward
        int maxParticles = 200;
        bool playOnAwake = true;  // play each time the object becomes active
        STRUCT_FIELDS(MainModule, duration, loop, startLifetime, startSpeed, startSize, startColor,
                      gravityModifier, maxParticles, playOnAwake)
    };
    struct EmissionModule {
        int burstCount = 20;        // at the start of each cycle
        float rateOverTime = 0.0f;  // particles per second while emitting
        STRUCT_FIELDS(EmissionModule, burstCount, rateOverTime)
    };
    struct ShapeModule {
        float angle = 180.0f;  // half the cone's opening around the object's up; 180: every way
        float radius = 0.0f;   // particles start within this distance of the object
        STRUCT_FIELDS(ShapeModule, angle, radius)
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts emitting from the start of a cycle, unless it is already playing.
    void Play(bool withChildren = true);
    // Stops emitting; the particles in flight finish unless clear is asked for.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emitting, or particles still in flight after a cycle that ended by itself.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds (the update does this with the scaled frame delta).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void Emit(int count);

    std::vector<Particle> particles_;
    RandomGenerator random_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;

    FIELDS(ParticleSystem, Behaviour, main, emission, shape)
};

}  // namespace engine
