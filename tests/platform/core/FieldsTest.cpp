/*
 * Feeds JSON templates through Template::Parse and checks the field values that arrive, the exact
 * text of refusals and the JSON that Dump writes back. The main path goes from text to Template to
 * a live component to Dump, and in the first test through Parse again, so that reading and writing
 * are held to the same format. The parsing tests create an Application first and keep it for the
 * whole test. Errors are compared as complete strings, which makes their wording part of the
 * tested behaviour. The registry test stands apart: it looks types up without an Application or a
 * template.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "tests/platform/core/FieldTestTypes.h"

namespace fieldtest {
namespace {

using engine::FieldJson;
using engine::Template;

// Gives each text the file name "test.json", which is why expected errors begin with it. A null
// result means the text was refused. errorOut is overwritten on success too, so one string can
// serve several calls in a test.
std::shared_ptr<Template> Parse(const std::string& text, std::string* errorOut = nullptr) {
    std::string error;
    auto t = Template::Parse(text, "test.json", error);
    if (errorOut) *errorOut = error;
    return t;
}

// Mixes the accepted spellings on purpose: v2 is a string, v3 an array, v4 a string with stray
// spaces, and references appear with and without a component type. "prize" names just its icon, so
// a struct may be given in part.
const char* const kEveryKind = R"({
  "name": "Root",
  "components": [{"type": "Test.Everything", "fields": {
    "flag": true, "number": -7, "small": 255, "big": 9007199254740993, "ratio": 0.25, "precise": 0.1,
    "words": "hi", "suit": "Spades", "plain": 1,
    "v2": "1,2", "v3": [1, 2, 3], "v4": " 1, 2.5 ,3,4", "q": "0,0,0.7071068,0.7071068", "color": "#FF000080",
    "object": "Child", "transformRef": "Child", "label": "Child:Test.Label", "sprite": "Sprites/coin",
    "numbers": [1, 2], "flags": [true, false], "objects": [".", "Child", null],
    "prizes": [{"amount": 3, "target": "Child"}], "prize": {"icon": "Sprites/gem"}}}],
  "children": [{"name": "Child", "components": [{"type": "Test.Label", "fields": {"text": "x"}}]}]
})";

TEST(Fields, ReadsEveryKindAndDumpsItInAFormThatReadsBack) {
    engine::Application app;
    std::string error;
    auto t = Parse(kEveryKind, &error);
    ASSERT_TRUE(t) << error;
    auto* e = t->GetComponent<Everything>();
    ASSERT_TRUE(e);
    engine::GameObject* child = t->root()->Find("Child");
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->number, -7);
    EXPECT_EQ(e->small, 255);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. A reader that passed whole numbers
    // through floating point would deliver 9007199254740992 and fail here.
    EXPECT_EQ(e->big, 9007199254740993LL);
    EXPECT_FLOAT_EQ(e->ratio, 0.25f);
    EXPECT_DOUBLE_EQ(e->precise, 0.1);
    EXPECT_EQ(e->words, "hi");
    EXPECT_EQ(e->suit, Suit::Spades);
    EXPECT_EQ(e->plain, Plain::B);
    EXPECT_EQ(e->v4, engine::Vector4(1, 2.5f, 3, 4));
    // The last two hex digits are the alpha: 80 is 128, so about 0.502 on the 0 to 1 scale.
    EXPECT_FLOAT_EQ(e->color.a, 128 / 255.0f);
    EXPECT_EQ(e->object.Get(), child);
    EXPECT_EQ(e->transformRef.Get(), child->transform());
    EXPECT_EQ(e->label.Get(), child->GetComponent<Label>());
    EXPECT_EQ(e->sprite.path(), "Sprites/coin");
    EXPECT_EQ(e->flags, (std::vector<bool>{true, false}));
    // The null entry keeps its place as an empty reference, so the list has three elements and
    // later indices do not shift.
    ASSERT_EQ(e->objects.size(), 3u);
    EXPECT_EQ(e->objects[0].Get(), t->root());
    EXPECT_FALSE(e->objects[2]);
    ASSERT_EQ(e->prizes.size(), 1u);
    EXPECT_EQ(e->prizes[0].target.Get(), child);
    EXPECT_EQ(e->prize.icon.path(), "Sprites/gem");

    // Dump picks one spelling per kind, whatever the input used: the array given for v3 comes back
    // as a string, and the label loses its type suffix.
    FieldJson dumped = engine::Dump(t->root());
    const FieldJson& fields = dumped["components"][0]["fields"];
    EXPECT_EQ(fields["v3"], "1,2,3");
    EXPECT_EQ(fields["suit"], "Spades");  // a name where the enumeration has a table
    EXPECT_EQ(fields["plain"], 1);        // a number where it has none
    EXPECT_EQ(fields["label"], "Child");  // the first Label there: no type needed
    // 0.25 is exact in binary, so the float widens to the same double and plain equality holds.
    EXPECT_EQ(fields["ratio"], 0.25);
    EXPECT_EQ(fields["objects"], FieldJson::parse(R"([".", "Child", null])"));

    // Compares one dump with the next, not with the input, because the input's spellings are not
    // all kept. A difference would mean that a value was lost or changed between writing and
    // reading.
    auto again = Parse(dumped.dump(), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(engine::Dump(again->root()), dumped);
}

// fields holds the inside of the "fields" object without its braces. pointer is relative to that
// object, so a fault deeper down reads like prizes/0/amount.
struct BadValue {
    std::string fields;
    std::string pointer;
    std::string message;
};

TEST(Fields, BadValuesNameTheFileAndTheJsonPointer) {
    engine::Application app;
    // Several cases sit just past a limit: 256 is one more than an unsigned char holds, and 1e300
    // is a valid double but too large for a float. Plain has no name table, so even its real
    // enumerator "A" is an unknown name, while the number 1 is accepted in the sample above.
    const BadValue cases[] = {
        {R"("number": "7")", "number", "expected a whole number"},
        {R"("number": 1.5)", "number", "expected a whole number"},
        {R"("small": 256)", "small", "number out of range for this field"},
        {R"("flag": 1)", "flag", "expected true or false"},
        {R"("ratio": "x")", "ratio", "expected a number"},
        {R"("ratio": 1e300)", "ratio", "number out of range for this field"},
        {R"("v3": "1,2")", "v3", R"(expected "x,y,z" or an array of 3 numbers)"},
        {R"("v2": "1,x")", "v2", R"(expected "x,y" or an array of 2 numbers)"},
        {R"("color": "#12")", "color", R"(expected a colour "#RRGGBB" or "#RRGGBBAA")"},
        {R"("suit": "Clubs")", "suit", "unknown name 'Clubs' for this field"},
        {R"("plain": "A")", "plain", "unknown name 'A' for this field"},
        {R"("words": null)", "words", "expected a string"},
        {R"("object": "Missing")", "object", "no object at 'Missing'"},
        {R"("object": "Child/")", "object", "bad reference path 'Child/'"},
        {R"("object": "/Root")", "object", "a reference must be a path inside the template, not '/Root'"},
        {R"("object": "Child:Test.Label")", "object", "a reference to an object takes no component type"},
        {R"("label": "Child:Test.Dialog")", "label", "no component 'Test.Dialog' at 'Child'"},
        {R"("label": ".")", "label", "'.' has no component of type 'Test.Label'"},
        {R"("transformRef": "Child:Test.Label")", "transformRef",
         "the component 'Test.Label' at 'Child' does not fit a field of type 'engine.Transform'"},
        {R"("objects": [".", "Nope"])", "objects/1", "no object at 'Nope'"},
        {R"("prizes": [{"amount": "x"}])", "prizes/0/amount", "expected a whole number"},
        {R"("prize": {"bogus": 1})", "prize/bogus", "unknown field 'bogus' of 'fieldtest.Prize'"},
        {R"("sprite": "../x")", "sprite", "'../x' is not an asset path"},
        {R"("nothing": 1)", "nothing", "unknown field 'nothing' of 'Test.Everything'"},
    };
    for (const auto& c : cases) {
        // Child exists and carries a Label in each document, so the reference cases fail for the
        // listed reason and not for want of a target. The case for "number" expects "test.json:
        // /components/0/fields/number: expected a whole number".
        std::string text = R"({"components": [{"type": "Test.Everything", "fields": {)" + c.fields +
                           R"(}}], "children": [{"name": "Child", "components": [{"type": "Test.Label"}]}]})";
        std::string error;
        EXPECT_FALSE(Parse(text, &error)) << c.fields;
        EXPECT_EQ(error, "test.json: /components/0/fields/" + c.pointer + ": " + c.message) << c.fields;
    }
}

// BigDialog lists just pages and names Dialog as its base, so transitionTime can arrive only
// through the base's list. The input sets one field of each class.
TEST(Fields, ADerivedTypeReadsAndWritesItsBaseFieldsFirst) {
    engine::Application app;
    std::string error;
    auto t =
        Parse(R"({"components": [{"type": "Test.BigDialog", "fields": {"pages": 4, "transitionTime": 1}}],
                       "children": [{"name": "Panel"}]})",
              &error);
    ASSERT_TRUE(t) << error;
    auto* d = t->GetComponent<BigDialog>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pages, 4);
    EXPECT_FLOAT_EQ(d->transitionTime, 1.0f);
    FieldJson fields = engine::Dump(t->root())["components"][0]["fields"];
    // Fields that the input left out are written as well, unset references as null. awakeCount and
    // sawTitleInAwake are not in FIELDS and so must not appear.
    EXPECT_EQ(fields,
              FieldJson::parse(R"({"panel": null, "title": null, "transitionTime": 1.0, "pages": 4})"));
}

// Mirror does not list its live map as a field. The map has to be rebuilt from keys and values by
// OnAfterDeserialize, and be turned back into them by OnBeforeSerialize.
TEST(Fields, SerialisationHooksRunAroundReadsWritesAndCopies) {
    engine::Application app;
    std::string error;
    auto t = Parse(R"({"components": [{"type": "Test.Inventory",
                                       "fields": {"counts": {"keys": ["a", "b"], "values": [1, 2]}}}]})",
                   &error);
    ASSERT_TRUE(t) << error;
    const Mirror& read = t->GetComponent<Inventory>()->counts;
    EXPECT_EQ(read.live, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // The hook clears and refills the map, so a second run would not show in live; the counter is
    // what proves a single call.
    EXPECT_EQ(read.afterReads, 1);

    auto* copy = t->Instantiate<Inventory>();
    EXPECT_EQ(copy->counts.live, read.live);
    // Changes the map alone and leaves keys and values behind. "c" can reach the dump only if
    // OnBeforeSerialize runs before the fields are written; std::map iterates in key order, which
    // fixes the order of both lists.
    copy->counts.live["c"] = 3;
    FieldJson fields = engine::Dump(copy->gameObject())["components"][0]["fields"]["counts"];
    EXPECT_EQ(fields["keys"], FieldJson::parse(R"(["a", "b", "c"])"));
    EXPECT_EQ(fields["values"], FieldJson::parse("[1, 2, 3]"));
}

TEST(ComponentRegistry, KnowsTypesByFullAndCppNameFromTheirHeaderAlone) {
    using engine::ComponentRegistry;
    // All three lookups must return the same pointer, not merely equal descriptions.
    const engine::ComponentType* byFull = ComponentRegistry::Find("Test.Label");
    ASSERT_TRUE(byFull);
    EXPECT_EQ(ComponentRegistry::Find("fieldtest.Label"), byFull);
    EXPECT_EQ(ComponentRegistry::Find(typeid(Label)), byFull);
    EXPECT_TRUE(byFull->behaviour);
    EXPECT_FALSE(ComponentRegistry::Find("Test.Marker")->behaviour);
    // Unlisted has no FIELDS, and looking it up gives null instead of an error.
    EXPECT_EQ(ComponentRegistry::Find(typeid(Unlisted)), nullptr);
}

}  // namespace
}  // namespace fieldtest
