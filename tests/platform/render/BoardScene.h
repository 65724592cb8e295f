#pragma once
// A puzzle board built in code for the world tests and the world benchmark: a ground plane,
// vehicles made of a few boxes and four wheels with a box collider on the "BusObject" layer,
// stick figures (capsule and sphere under an animator), and an orthographic camera looking
// down at 50 degrees as the board's camera does.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace boardscene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

// A few of the vehicle colours.
inline const Color kColors[] = {{1.0f, 0.3f, 0.3f},    {0.97f, 0.76f, 0.06f}, {0.0f, 0.9f, 0.0f},
                                {0.157f, 0.48f, 1.0f}, {1.0f, 0.3f, 1.0f},    {0.0f, 0.95f, 0.95f},
                                {1.0f, 0.47f, 0.0f}};
inline constexpr float kTilt = 50.0f;

inline engine::Camera* MakeCamera(float orthographicSize = 22.0f, const Vector3& lookAt = Vector3::zero) {
    GameObject* go = GameObject::Create("Main Camera");
    const Quaternion rotation = Quaternion::Euler(kTilt, 0, 0);
    go->transform()->SetPositionAndRotation(lookAt - rotation * Vector3::forward * 80.0f, rotation);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetMainTagged(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.9f});
    return camera;
}

inline GameObject* MakePart(GameObject* parent, const std::string& name, PrimitiveType shape,
                            const Vector3& position, const Vector3& scale,
                            std::shared_ptr<engine::Material> material,
                            const Quaternion& rotation = Quaternion::identity) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetPrimitive(shape);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

inline GameObject* MakeGround(float width = 26.0f, float depth = 60.0f) {
    GameObject* ground =
        MakePart(nullptr, "Ground", PrimitiveType::Plane, Vector3::zero, {width / 10.0f, 1, depth / 10.0f},
                 engine::Material::ForColor({0.42f, 0.45f, 0.5f}));
    ground->GetComponent<engine::MeshRenderer>()->SetSortingOrder(-1);
    return ground;
}

// A vehicle of length 4.4 (bus) or 3 (car) along its forward axis, standing on the ground.
inline GameObject* MakeVehicle(GameObject* parent, const std::string& name, const Vector3& position,
                               float yaw, const Color& color, bool bus) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetLayer(engine::LayerMask::NameToLayer("BusObject"));
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    const float length = bus ? 4.4f : 3.0f;
    auto paint = engine::Material::ForColor(color);
    auto glass = engine::Material::ForColor({0.85f, 0.93f, 1.0f});
    auto tyre = engine::Material::ForColor({0.12f, 0.12f, 0.14f});
    GameObject* body = GameObject::Create("Body", root);
    MakePart(body, "Chassis", PrimitiveType::Cube, {0, 0.75f, 0}, {1.9f, 0.9f, length}, paint);
    MakePart(body, "Cabin", PrimitiveType::Cube, {0, 1.45f, bus ? -0.2f : -0.3f}, {1.7f, 0.5f, length * 0.7f},
             glass);
    MakePart(body, "Roof", PrimitiveType::Cube, {0, 1.75f, bus ? -0.2f : -0.3f},
             {1.8f, 0.12f, length * 0.72f}, paint);
    const Quaternion wheelTurn = Quaternion::Euler(0, 0, 90);
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 0.95f : -0.95f, z = (i & 2) ? length * 0.32f : -length * 0.32f;
        MakePart(body, "Wheel" + std::to_string(i), PrimitiveType::Cylinder, {x, 0.4f, z},
                 {0.8f, 0.12f, 0.8f}, tyre, wheelTurn);
    }
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0, 0.9f, 0});
    collider->SetSize({1.9f, 1.8f, length});
    return root;
}

// A figure 1.7 high with its origin at its feet, as the animator's poses expect.
inline GameObject* MakePassenger(GameObject* parent, const std::string& name, const Vector3& position,
                                 const Color& color) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetPosition(position);
    root->AddComponent<engine::Animator>();
    auto paint = engine::Material::ForColor(color);
    MakePart(root, "Body", PrimitiveType::Capsule, {0, 0.6f, 0}, {0.5f, 0.6f, 0.5f}, paint);
    MakePart(root, "Head", PrimitiveType::Sphere, {0, 1.45f, 0}, {0.5f, 0.5f, 0.5f}, paint);
    return root;
}

struct Board {
    engine::Camera* camera = nullptr;
    GameObject* ground = nullptr;
    GameObject* vehicles = nullptr;  // parent of every vehicle
    std::vector<GameObject*> cars;
    std::vector<GameObject*> figures;
};

// Vehicles in a grid over the middle of the board, turned by multiples of 45 degrees; figures
// in rows near the top edge, where the queues stand.
inline Board MakeBoard(int vehicleCount, int figureCount) {
    Board board;
    board.camera = MakeCamera();
    board.ground = MakeGround();
    board.vehicles = GameObject::Create("Vehicles");
    const int columns = 6;
    const int rows = (vehicleCount + columns - 1) / columns;
    // Rows 4.5 apart, closer when many rows must share the middle of the board.
    const float rowStep = rows > 8 ? 32.0f / static_cast<float>(rows - 1) : 4.5f;
    const float firstRow = -2.0f - rowStep * static_cast<float>(rows - 1) * 0.5f;
    for (int i = 0; i < vehicleCount; ++i) {
        const int row = i / columns, column = i % columns;
        const Vector3 at(-10.0f + column * 4.0f, 0, firstRow + row * rowStep);
        board.cars.push_back(MakeVehicle(board.vehicles, "Bus" + std::to_string(i), at, ((i * 3) % 8) * 45.0f,
                                         kColors[i % 7], i % 3 == 0));
    }
    for (int i = 0; i < figureCount; ++i) {
        const int row = i / 30, column = i % 30;
        const Vector3 at(-11.6f + column * 0.8f, 0, 22.0f + row * 1.0f);
        board.figures.push_back(
            MakePassenger(nullptr, "Figure" + std::to_string(i), at, kColors[(i / 3) % 7]));
    }
    return board;
}

}  // namespace boardscene
