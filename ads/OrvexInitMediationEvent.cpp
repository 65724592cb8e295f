/*
 * Creates a lasting object at SDK start-up that forwards application pauses to the mediation
 * network.
 */
#include "ads/OrvexInitMediationEvent.h"

#include <mutex>

#include "online/sdk/FGenerics.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/services/MediationSdk.h"

FEnumerator OrvexInitMediationEvent::Init() {
    // The object is complete before the first yield, so one step of the routine is enough.
    engine::GameObject* holder = engine::GameObject::Create(OrvexIronSourceEvent::kObjectName);
    holder->AddComponent<OrvexIronSourceEvent>();
    co_yield nullptr;
}

void OrvexInitMediationEvent::Register() {
    static engine::FreshOnce once;
    once([] { FGenerics::Register<OrvexInitMediationEvent, IFInit>("OrvexInitMediationEvent"); });
}

void OrvexIronSourceEvent::Awake() {
    // Without this a scene change would destroy the object and end the forwarding.
    engine::DontDestroyOnLoad(gameObject());
}

void OrvexIronSourceEvent::OnApplicationPause(bool paused) {
    if (engine::MediationSdk* sdk = engine::MediationSdk::Current()) sdk->OnApplicationPause(paused);
}
