/*
 * Registers the home layer's components, installs the mission routes and makes sure that the two
 * long-lived managers exist. The action queue is built in code on an empty object, while the
 * tutorial manager comes with a canvas template. Registration comes first because instantiating
 * that template needs its component types.
 */
#include "home/HomeStartup.h"

#include <string>

#include "home/DoActionManager.h"
#include "home/MissionDialogs.h"
#include "home/RewardStepLayout.h"
#include "home/TutorialManager.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

void HomeStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DoActionManager>();
    ComponentRegistry::Register<TutorialManager>();
    ComponentRegistry::Register<TutorialFaceImage>();
    ComponentRegistry::Register<TutorialHighLight>();
    ComponentRegistry::Register<MissionItem>();
    ComponentRegistry::Register<PurchaseMissionItem>();
    ComponentRegistry::Register<MissionDialogs>();
    ComponentRegistry::Register<MissionIcon>();
    ComponentRegistry::Register<ScrollMoveToTarget>();
    ComponentRegistry::Register<RewardStepItem>();
    ComponentRegistry::Register<RewardStepLayout>();
    ComponentRegistry::Register<RewardStepScrollLayout>();
}

void HomeStartup::CreateManagers() {
    RegisterComponents();
    MissionRoutes::Install();
    // Creates the queue only if none is found, so a second call does not add another.
    if (!engine::SceneManager::FindFirstObjectOfType<DoActionManager>()) {
        engine::GameObject* holder = engine::GameObject::Create("DoActionManager");
        // The queue must outlive scene changes, since actions can be added during a level and run
        // at home.
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<DoActionManager>();
    }
    if (!engine::SceneManager::FindFirstObjectOfType<TutorialManager>(true)) {
        auto found = engine::Assets::Get<engine::Template>(kTutorialCanvas);
        engine::GameObject* canvas = found ? found->Instantiate() : nullptr;
        // Covers both a template that was not found and one that failed to instantiate. The action
        // queue already exists at this point, so the home screen runs without the tutorial
        // overlay.
        if (!canvas) {
            engine::Log::Error(std::string("cannot build the home tutorial's overlay from ") +
                               kTutorialCanvas);
            return;
        }
        // found cannot be null here, because a canvas exists only if the template was found.
        canvas->SetName(found->root()->name());
        engine::DontDestroyOnLoad(canvas);
    }
}
