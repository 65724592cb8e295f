/*
 * Takes a JSON description of a UI tree through its whole cycle: parsing, instantiating under a
 * canvas, dumping back to JSON and copying a live object. One panel, with an image, a text, a
 * button and a scroll list, covers the value kinds at stake: vectors, colours, enums, nested
 * structures and references to other objects. A second test gives the parser bad values and checks
 * that the error says where or what the fault is. Parsing reports failure through an empty result
 * and the error string.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using engine::FieldJson;
using engine::Template;
using uitest::RT;

namespace {

// Vectors are comma-separated strings, enums go by name, and colours may be hexadecimal or
// comma-separated. References are paths from the panel's root, so "List/Content" works from a
// component that sits on List itself. The raw literal lets the JSON keep its quotes unescaped.
const char* const kPanel = R"({
  "name": "Panel",
  "rectTransform": {"anchorMin": "0,1", "anchorMax": "1,1", "pivot": "0.5,1", "anchoredPosition": "0,-40",
                    "sizeDelta": "-80,600"},
  "components": [{"type": "engine.Image", "fields": {"color": "#336699", "sprite": "Sprites/panel",
                                                     "type": "Sliced", "raycastTarget": false}},
                 {"type": "engine.CanvasGroup", "fields": {"alpha": 0.5}}],
  "children": [
    {"name": "Title", "rectTransform": {"sizeDelta": "400,80"},
     "components": [{"type": "engine.Text", "fields": {"text": "<b>Hi</b>", "fontSize": 40,
                                                       "alignment": "MiddleCenter", "color": "1,1,1"}}]},
    {"name": "Button", "rectTransform": {"anchoredPosition": "0,-200", "sizeDelta": "300,90"},
     "components": [{"type": "engine.Image"},
                    {"type": "engine.Button", "fields": {"targetGraphic": "Button",
                                                          "colors": {"pressedColor": "#808080", "fadeDuration": 0}}}]},
    {"name": "List", "rectTransform": {}, "components": [{"type": "engine.ScrollRect", "fields": {"content": "List/Content",
                                                                            "horizontal": false}}],
     "children": [{"name": "Content", "rectTransform": {}, "components": [{"type": "engine.VerticalLayoutGroup",
                                                      "fields": {"spacing": 8, "padding": {"top": 4},
                                                                 "childForceExpandHeight": false}}]}]}
  ]
})";

TEST(UiTemplate, ReadsInstantiatesAndDumpsUiComponentsAndRectTransforms) {
    engine::Application app;
    std::string error;
    auto t = Template::Parse(kPanel, "Prefabs/Panel.json", error);
    // Stops the test with the parser's message, since the template is dereferenced just below.
    ASSERT_TRUE(t) << error;
    auto* canvas = uitest::MakeCanvas();
    engine::GameObject* panel = t->Instantiate(canvas);
    ASSERT_TRUE(panel);

    auto* rt = RT(panel);
    EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(rt->pivot(), engine::Vector2(0.5f, 1));
    EXPECT_EQ(rt->rect().width, 1000);  // stretched across the 1080 canvas less 80
    // With a centred pivot the missing 80 units split evenly, so the left edge is at 40. The top
    // edge hangs 40 below the canvas top: 1920 - 40 = 1880.
    uitest::ExpectNear(rt->GetWorldCorners()[1], {40, 1880}, "top-left corner");

    auto* image = panel->GetComponent<engine::Image>();
    // The six-digit form names no alpha, so the colour must come out opaque.
    EXPECT_EQ(image->color(), engine::Color::FromBytes(0x33, 0x66, 0x99, 255));
    EXPECT_EQ(image->spritePath(), "Sprites/panel");
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);

    auto* title = panel->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
    // The text keeps its tags; the component stores the source string, not the parsed runs.
    EXPECT_EQ(title->text(), "<b>Hi</b>");
    EXPECT_EQ(title->fontSize(), 40);
    EXPECT_EQ(title->alignment(), engine::TextAnchor::MiddleCenter);

    // References point into the copy.
    engine::GameObject* buttonObject = panel->Find("Button");
    auto* button = buttonObject->GetComponent<engine::Button>();
    // Comparing pointers proves that the path was resolved to the component on this very instance,
    // not just to one that looks alike.
    EXPECT_EQ(button->targetGraphic(), buttonObject->GetComponent<engine::Image>());
    // Hexadecimal 80 is 128 in each channel.
    EXPECT_EQ(button->colors.pressedColor, engine::Color::FromBytes(128, 128, 128, 255));
    EXPECT_FLOAT_EQ(button->colors.fadeDuration, 0);
    auto* scroll = panel->Find("List")->GetComponent<engine::ScrollRect>();
    // The field holds a rect transform while the template gives an object path, so reading has to
    // get from the object to its transform.
    EXPECT_EQ(scroll->content(), RT(panel->Find("List/Content")));
    EXPECT_FALSE(scroll->horizontal);
    auto* group = panel->Find("List/Content")->GetComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(group->spacing(), 8);
    // The template names only the top side, so a partly given nested structure has to be accepted.
    EXPECT_EQ(group->padding().top, 4);
    EXPECT_FALSE(group->childForceExpandHeight());

    // A dump reads back into the same tree: the dump of the copy of a dump is the dump.
    FieldJson dumped = engine::Dump(panel);
    // Dumped values use the same notation as the template, enum names included, which is what lets
    // the dump be parsed again.
    EXPECT_EQ(dumped["components"][0]["fields"]["sprite"], "Sprites/panel");
    EXPECT_EQ(dumped["children"][0]["components"][0]["fields"]["alignment"], "MiddleCenter");
    auto again = Template::FromJson(dumped, "dump.json", error);
    ASSERT_TRUE(again) << error;
    engine::GameObject* copy = again->Instantiate(canvas);
    FieldJson redumped = engine::Dump(copy);
    // The copy's root name is taken out of the comparison. All other keys, down to the last child,
    // must match exactly.
    redumped["name"] = dumped["name"];
    EXPECT_EQ(redumped, dumped);

    // A live copy keeps everything too.
    engine::GameObject* live = engine::Instantiate(panel, canvas);
    EXPECT_EQ(live->Find("Title")->GetComponent<engine::Text>()->text(), "<b>Hi</b>");
    EXPECT_EQ(RT(live)->anchoredPosition(), engine::Vector2(0, -40));
}

// Covers wrong values and unknown keys alike: a misspelt key must be an error, not silently
// ignored.
TEST(UiTemplate, BadUiValuesNameTheirPlace) {
    engine::Application app;
    engine::LogCapture log;
    // A template with one fault, and a fragment that its error message must contain.
    struct Case {
        const char* json;
        const char* message;
    };
    // The faults are an enum name that does not exist, a sprite path that climbs out of its
    // folder, an unknown transform key, a vector with one number instead of two, and an unknown
    // key inside a nested structure. Two rows expect the JSON path to the value, the others the
    // reason or the key.
    const Case cases[] = {
        {R"({"components": [{"type": "engine.Text", "fields": {"alignment": "Middle"}}]})",
         "/components/0/fields/alignment"},
        {R"({"components": [{"type": "engine.Image", "fields": {"sprite": "../secret"}}]})",
         "is not an asset path"},
        {R"({"rectTransform": {"anchors": "0,0"}})", "unknown transform key 'anchors'"},
        {R"({"rectTransform": {"pivot": "0.5"}})", "/rectTransform/pivot"},
        {R"({"components": [{"type": "engine.Button", "fields": {"colors": {"tint": "#fff"}}}]})",
         "unknown key 'tint'"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so that an earlier message cannot satisfy a later check.
        std::string error;
        EXPECT_FALSE(Template::Parse(c.json, "Prefabs/Bad.json", error)) << c.json;
        // Searching for a fragment leaves the rest of the wording free to change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
