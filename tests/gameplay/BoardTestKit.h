#pragma once
// The puzzle's world in tests: the shipped scenes and templates loaded headless on the default
// 1080 x 1920 portrait screen, next to the first scene's shell managers the puzzle calls (sounds
// on the shipped clips, heard by the null mixer; the input blocker; the loading cover), a level
// started from its text, and taps on vehicles through the input service as a finger would make
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameplayTestKit.h"
#include "gameplay/BusManager.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/TransformConverter.h"
#include "gameplay/WorldLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/BlockerEveryThing.h"
#include "shell/LoaderUtility.h"
#include "shell/LoadingManager.h"
#include "shell/SoundManager.h"

namespace boardtest {

using engine::Vector3;

// The board's own frame: a to the right of the screen, b up it. The camera looks at the world
// origin turned by this yaw, so the scene and the level texts are laid out turned by it too.
inline const float kBoardYaw = engine::Mathf::Rad2Deg * std::atan2(31.16f, 39.93f);
inline Vector3 BoardToWorld(float a, float b) {
    return engine::Quaternion::Euler(0, kBoardYaw, 0) * Vector3(a, 0, b);
}
inline std::string At(float a, float b) {
    const Vector3 p = BoardToWorld(a, b);
    return TransformConverter::Vector3ToString(p.x, p.y, p.z);
}
// Facing up the screen (0), right (90), down (180) or left (-90).
inline std::string Facing(float degrees) {
    const engine::Quaternion q = engine::Quaternion::Euler(0, kBoardYaw + degrees, 0);
    return TransformConverter::QuaternionToString(q.x, q.y, q.z, q.w);
}

// A level text from board records: {type, colour, "x,y,z", "x,y,z,w"} and the passenger queue.
struct Car {
    int type;
    int colour;
    std::string p;
    std::string r = "0,0,0,1";
};
inline std::string LevelText(const std::vector<Car>& cars, const std::string& pc = "[]") {
    std::string vd;
    for (const Car& car : cars) {
        if (!vd.empty()) vd += ",";
        vd += R"({"t":[)" + std::to_string(car.type) + R"(],"p":")" + car.p + R"(","r":")" + car.r +
              R"(","c":[)" + std::to_string(car.colour) + R"(],"g":false})";
    }
    return R"({"VD":[)" + vd + R"(],"pc":)" + pc + "}";
}

class WorldTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        engine::Assets::InstallSceneFileLoader();
        GameplayStartup::Register();
        auto null = std::make_unique<engine::NullAudioMixer>();
        mixer = null.get();
        engine::AudioMixer::Install(std::move(null));
        BuildShell();
    }
    void TearDown() override {
        engine::Screen::SetResolution(1080, 1920);
        GameplayTest::TearDown();
    }

    // The effect clips played since the last ForgetSounds, oldest first.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        const auto& plays = mixer->plays();
        for (std::size_t i = soundsSeen; i < plays.size(); ++i) names.push_back(plays[i].clip);
        return names;
    }
    void ForgetSounds() { soundsSeen = mixer->plays().size(); }

    // The world scene, stepped until the gameplay and user-interface scenes stand.
    void LoadWorld() {
        ASSERT_TRUE(
            engine::SceneManager::LoadScene(GameplayStartup::kWorldScene, engine::LoadSceneMode::Additive));
        for (int i = 0; i < 10 && !WorldLoader::IsInitialized; ++i) app.Step();
        ASSERT_TRUE(WorldLoader::IsInitialized);
        core = engine::SceneManager::FindFirstObjectOfType<CoreGameManager>();
        buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
        slots = engine::SceneManager::FindFirstObjectOfType<ParkingLotManager>();
        ASSERT_TRUE(core && buses && slots);
    }

    // Starts the level and steps until play has begun.
    void Play(const std::string& text, LevelType type = LevelType::NORMAL) {
        bool started = false;
        CoreGameManager::OnStartGame.Add(engine::EventKey::Tag(&started), [&started] { started = true; });
        core->SetLevel(1, text, type, type);
        core->InitGame();
        for (int i = 0; i < 120 && !started; ++i) app.Step();
        CoreGameManager::OnStartGame.Remove(engine::EventKey::Tag(&started));
        ASSERT_TRUE(started);
    }

    // An object by its path of names from a root of any loaded scene.
    static engine::GameObject* Find(const std::string& path) {
        const std::string first = path.substr(0, path.find('/'));
        const std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string();
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
                if (root->name() != first) continue;
                if (rest.empty()) return root;
                if (engine::GameObject* found = root->Find(rest)) return found;
            }
        return nullptr;
    }

    BusObject* Bus(int id) const {
        for (const auto& bus : buses->BusObjects)
            if (bus && bus->BusID() == id) return bus.Get();
        return nullptr;
    }

    // A finger down on the vehicle's roof and up in the next frame.
    void Tap(const BusObject* bus) {
        const engine::OrientedBox box = bus->boxCollider->worldBox();
        const Vector3 roof = box.center + bus->transform()->up() * (box.halfExtents.y * 0.9f);
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(roof);
        engine::Input::InjectTap({screen.x, screen.y});
        app.StepFrames(2);
    }

    void StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) app.Step();
    }

private:
    // As the first scene carries them, kept across loads; both panels start hidden.
    void BuildShell() {
        engine::CreationBatch batch;
        engine::GameObject* shell = engine::GameObject::Create("Shell");
        engine::DontDestroyOnLoad(shell);
        shell->AddComponent<LoaderUtility>();
        auto* effects = engine::GameObject::Create("Effects", shell)->AddComponent<SoundBase>();
        shell->AddComponent<SoundManager>()->soundEffect = effects;
        blockerPanel = engine::CreateUIObject("Blocker", shell);
        blockerPanel->SetActive(false);
        shell->AddComponent<BlockerEveryThing>()->panel = blockerPanel;
        cover = engine::CreateUIObject("Cover", shell)->AddComponent<engine::Image>();
        cover->gameObject()->SetActive(false);
        shell->AddComponent<LoadingManager>()->imgLoadingScene = cover;
    }

protected:
    engine::Application app;
    engine::LogCapture log;
    engine::NullAudioMixer* mixer = nullptr;
    std::size_t soundsSeen = 0;
    engine::GameObject* blockerPanel = nullptr;
    engine::Image* cover = nullptr;
    CoreGameManager* core = nullptr;
    BusManager* buses = nullptr;
    ParkingLotManager* slots = nullptr;
};

}  // namespace boardtest
