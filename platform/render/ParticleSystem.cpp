/*
 * Spawns, moves and expires particles on the CPU. Update feeds the frame time to Simulate, which
 * ages the living particles, drops the expired ones and then calls Emit for new ones. Play and
 * Stop switch emission, while enabling and disabling also join and leave the render registry.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

}  // namespace

Color Particle::CurrentColor() const {
    // Alpha fades linearly: age 0.5 of lifetime 2 leaves 0.75 of it. A lifetime of zero gives 0
    // without dividing.
    const float left = lifetime > 0 ? Mathf::Clamp01(1.0f - age / lifetime) : 0.0f;
    return {color.r, color.g, color.b, color.a * left};
}

ParticleSystem::ParticleSystem() : random_(GetInstanceID()) {}

ParticleSystem::~ParticleSystem() {
    RenderRegistry::Leave(RenderRegistry::Current().particles, this);
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        // A system still emitting is left alone, so repeated calls add no extra burst.
        if (p.emitting_) return;
        p.playing_ = true;
        p.emitting_ = true;
        p.time_ = 0.0f;
        p.rateCarry_ = 0.0f;
        p.Emit(p.emission.burstCount);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        p.playing_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    if (!t || count <= 0) return;
    const Vector3 origin = t->position();
    const Quaternion rotation = t->rotation();
    // Angle 0 gives 1, so particles all go along local up; 180 gives -1, the whole sphere.
    const float minCos = std::cos(Mathf::Clamp(shape.angle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        // Uniform over the cap of the unit sphere around local up.
        const float cosT = random_.Range(minCos, 1.0f);
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = random_.Range(0.0f, 2.0f * Mathf::PI);
        const Vector3 dir = rotation * Vector3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        Particle p;
        p.position = origin + dir * (shape.radius * random_.Value());
        p.velocity = dir * main.startSpeed;
        p.lifetime = main.startLifetime;
        p.size = main.startSize;
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * main.gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Runs before emission, so expired particles free room under maxParticles, and new ones start
    // at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // Carries the fraction between steps: rate 10 with dt 0.05 adds 0.5, so one particle is
        // due every second step.
        rateCarry_ += emission.rateOverTime * dt;
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= due;
        Emit(due);
        if (time_ >= main.duration) {
            if (main.loop && main.duration > 0) {
                // Keeps the overshoot, but a step spanning several durations still gives one
                // burst: time 2.5 with duration 1 becomes 0.5.
                time_ = std::fmod(time_, main.duration);
                Emit(emission.burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Playing outlasts emission until the last particle expires.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().particles, this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().particles, this);
    // Resetting the emitting flag matters here: otherwise Play would return early when the object
    // is enabled again.
    Stop(false, true);
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

}  // namespace engine
