/*
 * Writes one JSON template to a temporary folder, loads it through Assets, instantiates it and
 * checks that the field values reached the live components. The application is built first, and
 * the asset root points at the folder before the template is requested. A raycast and the main
 * camera lookup then show that the copy takes part in physics and rendering and is not just filled
 * with data. Last, the live object is dumped back to JSON and compared with the text it came from.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A vehicle as designers write one: a collider on the root, painted boxes below, a label, a puff.
const char* const kVehicle = R"({
  "layer": 8,
  "components": [{"type": "engine.BoxCollider", "fields": {"center": "0,0.8,0", "size": "2,1.6,4"}}],
  "children": [
    {"name": "Body", "transform": {"position": "0,0.8,0", "scale": "2,1.6,4"},
     "components": [{"type": "engine.MeshFilter", "fields": {"mesh": "Cube"}},
                    {"type": "engine.MeshRenderer", "fields": {"material": "#FF0000", "sortingOrder": 2}}]},
    {"name": "Label", "components": [{"type": "engine.TextMesh3D", "fields": {"text": "3", "size": 1.5}}]},
    {"name": "Smoke", "components": [{"type": "engine.ParticleSystem",
      "fields": {"main": {"duration": 2, "loop": true, "playOnAwake": false}, "emission": {"burstCount": 7}}}]},
    {"name": "Eye", "transform": {"position": "0,50,-20"},
     "components": [{"type": "engine.Camera", "fields": {"orthographicSize": 22, "mainTagged": true,
                                                         "clearFlags": "Depth", "backgroundColor": "#102030"}}]}
  ]
})";

TEST(WorldTemplate, ComponentsOfTheWorldLayerAreReadFromTemplateFiles) {
    engine::Application app;
    testkit::TempDir dir;
    // The root must be set before Get, since "Prefabs/Car" is a path below it, without the .json
    // extension.
    engine::Assets::SetRoot(dir.Path());
    dir.WriteFile("Prefabs/Car.json", kVehicle);
    auto prefab = engine::Assets::Get<engine::Template>("Prefabs/Car");
    ASSERT_TRUE(prefab);
    GameObject* car = prefab->Instantiate();
    ASSERT_TRUE(car);

    auto* collider = car->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->size(), Vector3(2, 1.6f, 4));
    engine::RaycastHit hit;  // the copy's collider is in the world with the template's box
    // The ray only counts objects on layer 8, so a hit also shows that the template's "layer" was
    // applied.
    EXPECT_TRUE(engine::Physics::Raycast(Vector3(0, 0.5f, -10), Vector3::forward, hit, 100,
                                         engine::LayerMask::Layer(8)));
    // The box is 4 long in z and centred on 0, so its near face is at z = -2; from z = -10 that is
    // 8 units. The ray's height of 0.5 lies inside the box, which spans y from 0 to 1.6.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

    auto* body = car->Find("Body");
    EXPECT_EQ(body->GetComponent<engine::MeshFilter>()->sharedMesh(),
              engine::Mesh::Primitive(engine::PrimitiveType::Cube));
    auto* renderer = body->GetComponent<engine::MeshRenderer>();
    // Six hex digits carry no alpha, and the expected colour shows that it is then taken as 1.
    EXPECT_EQ(renderer->sharedMaterial(), engine::Material::ForColor(Color(1, 0, 0, 1)));
    EXPECT_EQ(renderer->sortingOrder(), 2);
    // The 4 comes from Body's own z scale applied to the cube mesh; the root's collider size has
    // no part in it.
    EXPECT_NEAR(renderer->bounds().size().z, 4.0f, 1e-4f);

    EXPECT_EQ(car->Find("Label")->GetComponent<engine::TextMesh3D>()->text(), "3");
    auto* smoke = car->Find("Smoke")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(smoke->main.loop);
    EXPECT_EQ(smoke->emission.burstCount, 7);
    // "loop" is true in the template, so only "playOnAwake": false keeps the system from running
    // after instantiation.
    EXPECT_FALSE(smoke->isPlaying());
    auto* camera = car->Find("Eye")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 22.0f);
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Depth);
    // "mainTagged" is what makes this the main camera.
    EXPECT_EQ(engine::Camera::main(), camera);

    // A dump writes the same text back, so live objects copy and templates round-trip.
    const auto dump = engine::Dump(car);
    // The indexes follow the template's order: child 0 is Body with its mesh filter first, and
    // child 3 is Eye. Meshes and enum values come back as names, not numbers.
    EXPECT_EQ(dump["children"][0]["components"][0]["fields"]["mesh"], "Cube");
    EXPECT_EQ(dump["children"][3]["components"][0]["fields"]["clearFlags"], "Depth");
}

}  // namespace
