/*
 * Exercises the interactive widgets as a player would, by clicks, drags and typing at screen
 * positions or object paths, and also by calls from code. Each test builds its widget by hand on a
 * fresh canvas, steps a frame so that the widget starts up, and then compares its state with a log
 * of the events it raised. The logs matter as much as the values, because events must come in the
 * right order and only on a real change. The last test concerns no input, but how text picks its
 * size.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UISystem.h"
#include "tests/support/UiDriver.h"

using engine::Vector2;
using uitest::RT;

namespace {

// Builds a toggle whose changes are written to the log as name and state. The log is captured by
// reference and must outlive every change raised, while the name is copied because the caller's
// string may be a temporary.
engine::Toggle* MakeToggle(engine::GameObject* parent, const std::string& name, Vector2 centre,
                           std::vector<std::string>& log) {
    auto* go = uitest::MakeRect(parent, name, centre, {100, 100});
    go->AddComponent<engine::Image>();
    auto* t = go->AddComponent<engine::Toggle>();
    t->onValueChanged.AddListener([&log, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    return t;
}

}  // namespace

TEST(Toggle, OneOnInAGroupAndTheLastOneCannotBeSwitchedOff) {
    engine::Application app;
    testkit::UiDriver ui(app);
    std::vector<std::string> log;
    auto* canvas = uitest::MakeCanvas();
    auto* group = canvas->AddComponent<engine::ToggleGroup>();
    auto* a = MakeToggle(canvas, "A", {-200, 0}, log);
    auto* b = MakeToggle(canvas, "B", {0, 0}, log);
    auto* c = MakeToggle(canvas, "C", {200, 0}, log);
    for (auto* t : {a, b, c}) t->SetGroup(group);
    app.Step();
    EXPECT_TRUE(a->isOn()) << "a group that forbids switching off turns its first member on";
    // Drops whatever was raised during start-up, so that the checks below see only their own
    // events.
    log.clear();

    ASSERT_TRUE(ui.Click("Canvas/B"));
    // The old toggle goes off before the new one comes on, so a listener never sees two on.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_FALSE(a->isOn());
    ASSERT_TRUE(ui.Click("Canvas/B"));
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    EXPECT_EQ(log.size(), 2u) << "and nothing changed, so nothing is raised";

    c->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on", "B off", "C on"})) << "from code too";
    // The silent setter still enforces the group's rule: C goes off as well, and neither change
    // reaches the log.
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), a);

    // From here on, a click on the toggle that is on may leave the group with none.
    group->SetAllowSwitchOff(true);
    ASSERT_TRUE(ui.Click("Canvas/A"));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log.back(), "A off");

    // Out of a group a toggle just flips; a disabled one does not.
    c->SetGroup(nullptr);
    c->SetIsOn(true);
    b->SetIsOn(true);
    // B came on inside the group, but C no longer belongs to it and stays on.
    EXPECT_TRUE(c->isOn());
    b->SetInteractable(false);
    // The click itself succeeds, because the driver reports that it pressed the object and not
    // that the toggle reacted.
    ASSERT_TRUE(ui.Click("Canvas/B"));
    EXPECT_TRUE(b->isOn());
}

TEST(Slider, WholeNumbersRoundHalfToEvenAndDraggingSetsTheValue) {
    engine::Application app;
    testkit::UiDriver ui(app);
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeRect(canvas, "Slider", {0, 0}, {1000, 40});
    auto* slider = go->AddComponent<engine::Slider>();
    auto* fillArea = engine::CreateUIObject("Fill Area", go);
    // The fill and handle areas stretch over the whole slider, so an anchor within them is
    // directly the fraction of the range.
    RT(fillArea)->SetAnchorMin({0, 0});
    RT(fillArea)->SetAnchorMax({1, 1});
    RT(fillArea)->SetSizeDelta({0, 0});
    auto* fill = engine::CreateUIObject("Fill", fillArea);
    fill->AddComponent<engine::Image>();
    // With no size of its own the fill covers exactly the span between its anchors, which the
    // slider moves.
    RT(fill)->SetSizeDelta({0, 0});
    slider->SetFillRect(RT(fill));
    auto* handleArea = engine::CreateUIObject("Handle Slide Area", go);
    RT(handleArea)->SetAnchorMin({0, 0});
    RT(handleArea)->SetAnchorMax({1, 1});
    RT(handleArea)->SetSizeDelta({0, 0});
    auto* handle = engine::CreateUIObject("Handle", handleArea);
    handle->AddComponent<engine::Image>();
    RT(handle)->SetSizeDelta({20, 0});
    slider->SetHandleRect(RT(handle));
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The last two pairs lie
    // outside 0 to 10 and are clamped.
    const std::vector<std::pair<float, float>> table = {{2.4f, 2}, {2.5f, 2}, {3.5f, 4},
                                                        {3.6f, 4}, {-1, 0},   {11, 10}};
    for (auto [in, out] : table) {
        slider->SetValue(in);
        EXPECT_EQ(slider->value(), out) << in;
    }
    // Six calls raise four events, since 2.5 and 3.6 round to the value already set.
    EXPECT_EQ(changes, (std::vector<float>{2, 4, 0, 10})) << "raised only when the value changes";
    slider->SetNormalizedValue(0.25f);
    EXPECT_EQ(slider->value(), 2) << "2.5 rounds to even";
    slider->SetValueWithoutNotify(7);
    // Four events from the table and one from the normalized value. The silent setter adds none.
    EXPECT_EQ(changes.size(), 5u);
    // Setting without an event still has to move the graphics: 7 of 10 is 0.7.
    EXPECT_FLOAT_EQ(RT(fill)->anchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(RT(handle)->anchorMin().x, 0.7f);

    app.Step();
    changes.clear();
    // The slider spans x 40..1040 on the screen: a press at 37% of it gives 3.7, shown as 4.
    ui.Tap({40 + 370, 960});
    EXPECT_EQ(slider->value(), 4);
    // Four moves of 120 pixels, each worth 1.2 on the scale of 10.
    ui.Drag({40 + 400, 960}, {40 + 880, 960}, 4);
    EXPECT_EQ(slider->value(), 9);
    // The leading 4 comes from the tap. The drag's press at 4.0 finds the value already there and
    // raises nothing.
    EXPECT_EQ(changes, (std::vector<float>{4, 5, 6, 8, 9})) << "4.0, 5.2, 6.4, 7.6, 8.8";
}

TEST(InputField, TypingRespectsTheContentTypeAndTheLimit) {
    engine::Application app;
    testkit::UiDriver ui(app);
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeRect(canvas, "Name", {0, 0}, {600, 80});
    go->AddComponent<engine::Image>();
    auto* field = go->AddComponent<engine::InputField>();
    auto* label = engine::CreateUIObject("Text", go);
    auto* text = label->AddComponent<engine::Text>();
    auto* hint = engine::CreateUIObject("Placeholder", go)->AddComponent<engine::Text>();
    hint->SetText("Enter a name");
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    // The limit counts code points, not bytes: the accepted text below takes seven bytes in UTF-8,
    // because ë needs two.
    field->SetCharacterLimit(6);
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    app.Step();
    // The placeholder shows while the field is empty and is switched off once there is text.
    EXPECT_TRUE(hint->enabled());

    ASSERT_TRUE(ui.Type("Canvas/Name", "Zoë Smith")) << ui.lastError();
    EXPECT_EQ(field->text(), "Zoë Sm") << "six code points";
    EXPECT_EQ(ui.ReadText("Canvas/Name/Text"), "Zoë Sm");
    // Typing through the driver ends the edit too, hence one end event, carrying the text already
    // cut to the limit.
    EXPECT_EQ(ended, std::vector<std::string>{"Zoë Sm"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(hint->enabled());

    // Backspace, then Escape puts the text back as it was.
    ASSERT_TRUE(ui.Click("Canvas/Name"));
    engine::Input::InjectKey(engine::KeyCode::Backspace, true);
    engine::Input::InjectKey(engine::KeyCode::Backspace, false);
    app.StepFrames(2);
    // One press removes one code point.
    EXPECT_EQ(field->text(), "Zoë S");
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    // Escape goes back to the text at the time of focus, so the deletion is undone.
    EXPECT_EQ(field->text(), "Zoë Sm");

    field->SetContentType(engine::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->text(), "") << "letters do not survive a switch to numbers";
    // The letter is dropped, and so is the second minus, which is allowed only in front. The last
    // argument leaves the field focused, so the tap below has an edit to end.
    ASSERT_TRUE(ui.Type("Canvas/Name", "-12a3-4", false));
    EXPECT_EQ(field->text(), "-1234");
    // A press elsewhere ends the edit.
    ui.Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "-1234");

    field->SetContentType(engine::InputField::ContentType::Pin);
    field->SetText("12ab34");
    // The content type filters text set from code as well as typed text.
    EXPECT_EQ(field->text(), "1234");
    // The mask exists only in the text component, while the field itself keeps the digits.
    EXPECT_EQ(text->text(), "****");
}

TEST(Dropdown, ClickOpensTheListAndAnItemChoosesItsOption) {
    engine::Application app;
    testkit::UiDriver ui(app);
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeRect(canvas, "Region", {0, 0}, {400, 60});
    go->AddComponent<engine::Image>();
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    auto* caption = engine::CreateUIObject("Label", go)->AddComponent<engine::Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Europe", "Asia", "America"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    app.Step();
    // Adding options selects the first one and shows it, without any call to set a value.
    EXPECT_EQ(caption->text(), "Europe");

    ASSERT_TRUE(ui.Click("Canvas/Region"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list opens as a child of the canvas, not of the dropdown, and its items are named by
    // index and label.
    ASSERT_TRUE(ui.Click("Canvas/Dropdown List/Content/Item 2: America")) << ui.lastError();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(caption->text(), "America");

    ASSERT_TRUE(ui.Click("Canvas/Region"));
    ui.Tap({10, 10});  // the blocker closes it
    // The list object must be gone after this step, and not merely hidden, for the search below to
    // find nothing.
    app.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(ui.Find("Canvas/Dropdown List"), nullptr);
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the options; no change, no event";
    EXPECT_EQ(chosen.size(), 1u);
}

TEST(Button, ColourTintFollowsPressAndInteractable) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeRect(canvas, "Play", {0, 0}, {200, 100});
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    app.Step();
    EXPECT_EQ(image->tintColor(), engine::Color::white);
    // The button's centre, held down until the touch ends below.
    engine::Input::InjectTouchBegin(1, {540, 960});
    // Ten frames at sixty a second last about 0.17 s, so the fade has finished.
    app.StepFrames(10);
    EXPECT_EQ(image->tintColor(), button->colors.pressedColor) << "faded in over 0.1 s";
    engine::Input::InjectTouchEnd(1, {540, 960});
    app.StepFrames(10);
    EXPECT_EQ(image->tintColor(), engine::Color::white);
    button->SetInteractable(false);
    app.StepFrames(10);
    EXPECT_EQ(image->tintColor(), button->colors.disabledColor);
    // Checks that the tint reaches what is drawn, not just the image's own field.
    for (const auto& item : engine::UISystem::BuildDrawList()) {
        if (item.graphic == image) {
            EXPECT_EQ(item.color, button->colors.disabledColor);
        }
    }
}

// With the headless metrics a code point is half the size wide and a line one size high.
TEST(Text, BestFitShrinksUntilNoWordIsSplitAndTheLinesFit) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* text = uitest::MakeRect(canvas, "Name", {0, 0}, {60, 30})->AddComponent<engine::Text>();
    text->SetFontSize(22);
    // The three settings that vary, then the size and line count expected from them.
    struct Case {
        const char* text;
        bool bestFit;
        int minSize;
        float size;
        std::size_t lines;
    };
    // The longest word decides the width: twelve code points at size 10 take 60, and ten at size
    // 12 take 60 as well. In the last row the minimum of 14 would need 84, so the word is split
    // after all, into eight and four code points, and two lines of 14 fit into 30.
    for (const Case& c : {
             Case{"default_name", false, 10, 22, 1},   // without best fit: cut inside the word, one line kept
             Case{"default_name", true, 8, 10, 1},     // twelve code points in 60: size 10
             Case{"Tarvek_533 wins", true, 8, 12, 2},  // wraps between the words, two lines in 30
             Case{"Hi", true, 8, 22, 1},               // fits already: the size stays
             Case{"default_name", true, 14, 14, 2},    // the smallest size: laid out as it comes
         }) {
        // One text object serves all rows, so each row sets all three values and inherits nothing
        // from the row before.
        text->SetResizeTextForBestFit(c.bestFit);
        text->SetResizeTextMinSize(c.minSize);
        text->SetText(c.text);
        const engine::TextLayout& laid = text->layout();
        // Guards the access to the first run below.
        ASSERT_FALSE(laid.runs.empty()) << c.text;
        EXPECT_FLOAT_EQ(laid.runs[0].size, c.size) << c.text << " min " << c.minSize;
        EXPECT_EQ(laid.lines.size(), c.lines) << c.text << " min " << c.minSize;
    }
}
