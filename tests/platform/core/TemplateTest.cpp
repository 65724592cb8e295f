/*
 * Runs object trees through their JSON form and back: templates and world files are parsed into
 * objects, copied, and dumped again as JSON. The fixture points the asset store at a temporary
 * directory, so a test can write a file, load it by its path without the extension and check the
 * objects that come out. Much of the checking is about references, written in files as object
 * paths: they have to lead into the new copy, keep pointing at objects outside it, and be set
 * before a component wakes. Refused input must leave an error text and no objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "tests/platform/core/FieldTestTypes.h"
#include "tests/support/TempDir.h"

namespace fieldtest {
namespace {

using engine::FieldJson;
using engine::GameObject;
using engine::Template;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(dir.Path()); }

    engine::Application app;
    testkit::TempDir dir;
    engine::LogCapture log;
};

// Paths count from the root of the template, not from the object that holds them: inside Items,
// "." is the root and "Panel/Items" is Items itself. The title path is used before Title appears
// in the text, so it can be resolved only once the objects after it are built.
const char* const kDialog = R"({
  "components": [{"type": "Test.Dialog", "fields": {"panel": "Panel", "title": "Panel/Title", "transitionTime": 0.5}}],
  "children": [
    {"name": "Panel", "transform": {"position": "0,10,0", "euler": "0,0,90", "scale": "2,2,2"},
     "children": [
       {"name": "Title", "components": [{"type": "Test.Label", "fields": {"text": "Hello", "color": "#00FF00"}}]},
       {"name": "Items", "active": false, "layer": 5,
        "components": [{"type": "Test.Everything", "enabled": false,
                        "fields": {"objects": [".", "Panel/Title"], "prize": {"target": "Panel/Items"}}}]}
     ]}
  ]
})";

TEST_F(TemplateTest, NestedTemplateInstantiatesTwiceIntoIndependentCopies) {
    dir.WriteFile("Dialogs/Dialog.json", kDialog);
    auto t = engine::Assets::Get<Template>("Dialogs/Dialog");
    ASSERT_TRUE(t);
    GameObject* parent = GameObject::Create("Canvas");
    auto* dialogA = t->Instantiate<Dialog>(parent);
    GameObject* b = t->Instantiate();
    ASSERT_TRUE(dialogA && b);
    GameObject* a = dialogA->gameObject();
    auto* dialogB = b->GetComponent<Dialog>();

    EXPECT_EQ(a->name(), "Dialog(Clone)");  // the root takes the file's name
    EXPECT_EQ(a->parent(), parent);
    for (GameObject* copy : {a, b}) {
        auto* d = copy->GetComponent<Dialog>();
        // The path gives an object; the type of the field decides what is taken from it, here its
        // transform and below its Label component.
        EXPECT_EQ(d->panel.Get(), copy->Find("Panel")->transform());
        EXPECT_EQ(d->title.Get(), copy->Find("Panel/Title")->GetComponent<Label>());
        EXPECT_FLOAT_EQ(d->transitionTime, 0.5f);
        // The creation hook ran once, after every reference was set.
        EXPECT_EQ(d->awakeCount, 1);
        EXPECT_TRUE(d->sawTitleInAwake);
        GameObject* items = copy->Find("Panel/Items");
        EXPECT_FALSE(items->activeSelf());
        EXPECT_EQ(items->layer(), 5);
        auto* e = items->GetComponent<Everything>();
        EXPECT_FALSE(e->enabled());
        // Items is inactive and Everything disabled, so its wake-up is held back, yet its
        // references are set already.
        EXPECT_FALSE(e->IsAwake());
        EXPECT_EQ(e->objects[0].Get(), copy);
        EXPECT_EQ(e->objects[1].Get(), copy->Find("Panel/Title"));
        EXPECT_EQ(e->prize.target.Get(), items);
        EXPECT_EQ(copy->Find("Panel")->transform()->localPosition(), engine::Vector3(0, 10, 0));
        EXPECT_EQ(copy->Find("Panel")->transform()->localScale(), engine::Vector3(2, 2, 2));
    }
    EXPECT_NE(dialogA->title.Get(), dialogB->title.Get());

    // Independent: changing or destroying one copy leaves the other and the prototype alone.
    dialogA->title->text = "Changed";
    EXPECT_EQ(dialogB->title->text, "Hello");
    // The prototype held by the template must not share fields with its copies, or later copies
    // would start out as "Changed".
    EXPECT_EQ(t->root()->Find("Panel/Title")->GetComponent<Label>()->text, "Hello");
    engine::DestroyImmediate(a);
    EXPECT_TRUE(dialogB->title);
    EXPECT_TRUE(dialogB->panel);

    // The prototype never wakes and is not among the scene's objects.
    EXPECT_EQ(t->GetComponent<Dialog>()->awakeCount, 0);
    // Even with inactive objects included, only the Dialog of b is found: a is destroyed and the
    // prototype does not count.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Dialog>(true).size(), 1u);
    // The store keeps one parsed template for the path.
    EXPECT_EQ(engine::Assets::Get<Template>("Dialogs/Dialog"), t);
}

TEST_F(TemplateTest, LiveCopyRedirectsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Original");
    GameObject* child = GameObject::Create("Child", original);
    auto* marker = original->AddComponent<Marker>();
    marker->other = outside;
    auto* e = child->AddComponent<Everything>();
    e->object = original;
    e->objects = {outside, child};
    e->number = 42;
    original->AddComponent<Unlisted>();

    // Copying through a component copies its whole object with children and returns the matching
    // component of the copy.
    auto* markerCopy = engine::Instantiate(marker);
    ASSERT_TRUE(markerCopy);
    GameObject* copy = markerCopy->gameObject();
    EXPECT_EQ(copy->name(), "Original(Clone)");
    EXPECT_EQ(markerCopy->other.Get(), outside);
    auto* eCopy = copy->Find("Child")->GetComponent<Everything>();
    EXPECT_EQ(eCopy->number, 42);
    EXPECT_EQ(eCopy->object.Get(), copy);
    EXPECT_EQ(eCopy->objects[0].Get(), outside);
    EXPECT_EQ(eCopy->objects[1].Get(), copy->Find("Child"));
    // A type without FIELDS cannot be copied: the copy goes without it, and says so.
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("has no FIELDS registration"));
}

TEST_F(TemplateTest, ABadFileIsRefusedWholeNamingTheFileAndThePointer) {
    struct Case {
        std::string rest;
        std::string error;
    };
    const Case cases[] = {
        {R"("children": [{"components": [{"type": "Test.Nope"}]}])",
         "/children/0/components/0/type: unknown component type 'Test.Nope'"},
        {R"("children": [{"components": [{"type": "Test.Label", "fields": {"txt": "x"}}]}])",
         "/children/0/components/0/fields/txt: unknown field 'txt' of 'Test.Label'"},
        {R"("children": [{"nme": "x"}])", "/children/0/nme: unknown key 'nme'"},
        {R"("transform": {"pos": "1,2,3"})", "/transform/pos: unknown transform key 'pos'"},
        {R"("transform": {"rotation": "0,0,0,1", "euler": "0,0,0"})",
         "/transform/euler: give either rotation or euler, not both"},
        {R"("children": [{"components": [{"type": "Test.Marker", "enabled": false}]}])",
         "/children/0/components/0/enabled: 'Test.Marker' is not a behaviour and has no enabled flag"},
        {R"("children": [{"components": [{"fields": {}}]}])",
         "/children/0/components/0: a component needs a type"},
        {R"("children": [{"components": [{"type": "Test.Label", "field": {}}]}])",
         "/children/0/components/0/field: unknown key 'field' (a component has type, enabled and fields)"},
        {R"("children": [{"name": "A", "components": [{"type": "Test.Dialog", "fields": {"panel": "B"}}]}])",
         "/children/0/components/0/fields/panel: no object at 'B'"},
        {R"("children": [{"name": 3}])", "/children/0/name: expected a string"},
        {R"("children": [{"layer": 2.5}])", "/children/0/layer: expected a whole number"},
        {R"("children": {})", "/children: expected an array of objects"},
    };
    for (const auto& c : cases) {
        // The Counted component comes before the bad part, so it may already be built when the
        // error is found. For the first case the file reads {"components": [{"type":
        // "Test.Counted"}], "children": [{"components": [{"type": "Test.Nope"}]}]}.
        dir.WriteFile("Dialogs/Bad.json", R"({"components": [{"type": "Test.Counted"}], )" + c.rest + "}");
        log.Clear();
        EXPECT_FALSE(engine::Assets::Get<Template>("Dialogs/Bad")) << c.rest;
        // Exactly one error per file: the file name, then the JSON pointer to the bad place and
        // the reason. All rounds write to one path, so a refusal must not be remembered for it, or
        // the next round would not report its own error.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Dialogs/Bad.json: " + c.error});
        EXPECT_EQ(Counted::alive, 0) << "nothing of a refused file is left: " << c.rest;
    }
    dir.WriteFile("Dialogs/Bad.json", R"({"components": [)");
    EXPECT_FALSE(engine::Assets::Get<Template>("Dialogs/Bad"));
    // Text cut off in the middle fails in the JSON library, so only the start of its message is
    // compared.
    EXPECT_TRUE(log.ContainsSubstring("Dialogs/Bad.json: [json.exception.parse_error.101]"));
}

TEST_F(TemplateTest, DumpWritesTheTreeInTheTemplateFormat) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    a->SetActive(false);
    a->SetLayer(2);
    a->transform()->SetLocalPosition({1, 2.5f, -3});
    root->AddComponent<Label>()->text = "hi";
    root->AddComponent<Marker>()->other = a;
    root->AddComponent<Marker>()->other = outside;
    // A target inside the dumped tree is written as a path from its root, "A"; one outside gets a
    // leading slash, "/Outside". Marker has no enabled entry because it is not a behaviour, and A,
    // with neither components nor children, has no such keys.
    EXPECT_EQ(engine::Dump(root), FieldJson::parse(R"({
      "name": "Root", "active": true, "layer": 0,
      "transform": {"position": "0,0,0", "rotation": "0,0,0,1", "scale": "1,1,1"},
      "components": [
        {"type": "Test.Label", "enabled": true, "fields": {"text": "hi", "color": "1,1,1,1"}},
        {"type": "Test.Marker", "fields": {"other": "A"}},
        {"type": "Test.Marker", "fields": {"other": "/Outside"}}],
      "children": [
        {"name": "A", "active": false, "layer": 2,
         "transform": {"position": "1,2.5,-3", "rotation": "0,0,0,1", "scale": "1,1,1"}}]
    })"));
}

TEST_F(TemplateTest, ScenesLoadFromWorldFilesWithReferencesAcrossRoots) {
    // Scene builders registered by code stay for the process, and one wins over a file: this
    // world gets a name no builder uses.
    dir.WriteFile("Worlds/TemplateWorld.json", R"([
      {"name": "Manager", "components": [{"type": "Test.Marker", "fields": {"other": "Canvas/Panel"}}]},
      {"name": "Canvas", "children": [
        {"name": "Panel", "components": [{"type": "Test.Dialog", "fields": {"title": "Canvas/Panel/Title"}}],
         "children": [{"name": "Title", "components": [{"type": "Test.Label", "fields": {"text": "Hello"}}]}]}]}
    ])");
    // Lets LoadScene find Worlds/TemplateWorld.json by the scene name, for which no builder is
    // registered.
    engine::Assets::InstallSceneFileLoader();
    engine::Scene* scene = engine::SceneManager::LoadScene("TemplateWorld");
    ASSERT_TRUE(scene);
    auto roots = scene->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Manager");
    // Manager comes first in the file, yet its path leads into the later root Canvas, so both
    // roots must exist before references are resolved.
    EXPECT_EQ(roots[0]->GetComponent<Marker>()->other.Get(), roots[1]->Find("Panel"));
    auto* dialog = roots[1]->Find("Panel")->GetComponent<Dialog>();
    EXPECT_TRUE(dialog->sawTitleInAwake);
    FieldJson dumped = engine::DumpLoadedScenes();
    ASSERT_EQ(dumped.size(), 1u);
    EXPECT_EQ(dumped[0]["scene"], "TemplateWorld");
    // Paths in a scene dump count from the scene's roots, the same form the world file uses.
    EXPECT_EQ(dumped[0]["roots"][0]["components"][0]["fields"]["other"], "Canvas/Panel");

    EXPECT_EQ(engine::SceneManager::LoadScene("Missing"), nullptr);
}

TEST_F(TemplateTest, ADerivedTransformKindReadsCopiesAndDumpsItsOwnKeys) {
    // Has to come before Parse, which recognises the key sizedTransform through this registration.
    RegisterSizedTransform();
    std::string error;
    // The text is passed in directly; ui.json shows up only as the prefix of error texts.
    auto t = Template::Parse(R"({"sizedTransform": {"position": "1,0,0", "size": "100,50"},
                                 "children": [{"name": "C", "sizedTransform": {"size": "1,2"}}]})",
                             "ui.json", error);
    ASSERT_TRUE(t) << error;
    GameObject* copy = t->Instantiate();
    // A plain transform would make the cast null, so this proves that copying keeps the derived
    // kind.
    auto* rect = dynamic_cast<SizedTransform*>(copy->transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->size, engine::Vector2(100, 50));
    EXPECT_EQ(rect->localPosition(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(dynamic_cast<SizedTransform*>(copy->Find("C")->transform())->size, engine::Vector2(1, 2));
    EXPECT_EQ(engine::Dump(copy)["sizedTransform"]["size"], "100,50");

    EXPECT_FALSE(Template::Parse(R"({"sizedTransform": {"width": 3}})", "ui.json", error));
    EXPECT_EQ(error, "ui.json: /sizedTransform/width: unknown transform key 'width'");
    // Both keys together are refused even when empty, since each would choose a transform kind for
    // the same object.
    EXPECT_FALSE(Template::Parse(R"({"transform": {}, "sizedTransform": {}})", "ui.json", error));
    EXPECT_EQ(error,
              "ui.json: /sizedTransform: an object takes one transform key, not both 'transform' and "
              "'sizedTransform'");
}

}  // namespace
}  // namespace fieldtest
