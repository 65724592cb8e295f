/*
 * Holds a list of options and a selected index, mirrors the selected option in a caption text and
 * image, and builds a pop-up list of toggles when clicked. Show creates the whole list afresh from
 * the current options and Hide destroys it, so nothing of it is kept between openings. Picking an
 * item goes through SetValue and then Hide. Edits to the options refresh the caption, but a list
 * already open keeps the items it was built with.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* value) {
    captionText_.Reset(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value) {
    captionImage_.Reset(value);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0. The comparison below uses the clamped
    // index, so asking for 7 while 2 is selected raises no event.
    const int clamped = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, such as 0 after ClearOptions, gives null, which blanks the
    // text and turns the image off.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                  ? &options_[static_cast<std::size_t>(value_)]
                                  : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* img = captionImage_.Get()) {
        img->SetSprite(shown ? shown->image : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it has to be closed
    // explicitly here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    auto* ownRect = dynamic_cast<RectTransform*>(transform());
    Canvas* own = nullptr;
    // Starts at the drop-down's own object and takes the nearest canvas; without one there is
    // nowhere to put the list.
    for (GameObject* g = gameObject(); g && !own; g = g->parent()) own = g->GetComponent<Canvas>();
    if (!own || !ownRect) return;
    Canvas* root = own->rootCanvas();

    // The list lives under the root canvas, over everything, sized to the screen.
    GameObject* list = CreateUIObject("Dropdown List", root->gameObject());
    list_.Reset(list);
    auto* listRect = static_cast<RectTransform*>(list->transform());
    listRect->SetAnchorMin(Vector2::zero);
    listRect->SetAnchorMax(Vector2::one);
    listRect->SetSizeDelta(Vector2::zero);
    auto* listCanvas = list->AddComponent<Canvas>();
    // The list's canvas is nested under the root, so its sorting order counts only with this
    // override on.
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(30000);

    GameObject* blocker = CreateUIObject("Blocker", list);
    auto* blockerRect = static_cast<RectTransform*>(blocker->transform());
    blockerRect->SetAnchorMin(Vector2::zero);
    blockerRect->SetAnchorMax(Vector2::one);
    blockerRect->SetSizeDelta(Vector2::zero);
    // A clear image filling the list gives the button an area to be pressed on, so a press beside
    // the items closes the list.
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    blocker->AddComponent<Button>()->onClick.AddListener(this, [this] { Hide(); });

    // The items hang below the drop-down, as wide as it.
    const auto corners = ownRect->GetWorldCorners();
    // The corner is in world space and the list may be scaled with its canvas, so it is converted
    // before it is used as a position. The content's pivot, its top left, is then placed from it.
    const Vector3 below = listRect->InverseTransformPoint(corners[0]);
    const float width = ownRect->rect().width;
    GameObject* content = CreateUIObject("Content", list);
    auto* contentRect = static_cast<RectTransform*>(content->transform());
    contentRect->SetPivot({0, 1});
    // One row per option: with itemHeight 40 and three options the content is 120 high and the
    // rows start at 0, -40 and -80.
    contentRect->SetSizeDelta({width, itemHeight * static_cast<float>(options_.size())});
    contentRect->SetAnchoredPosition(below.xy());
    content->AddComponent<Image>();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = CreateUIObject("Item " + std::to_string(i) + ": " + options_[i].text, content);
        auto* r = static_cast<RectTransform*>(item->transform());
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({1, 1});
        r->SetPivot({0.5f, 1});
        // The anchors span the content's top edge, so a zero width delta makes the row as wide as
        // the content.
        r->SetSizeDelta({0, itemHeight});
        r->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>();
        auto* toggle = item->AddComponent<Toggle>();
        // Marks the current option without raising a change, since building the list is not a
        // choice by the player.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        GameObject* label = CreateUIObject("Item Label", item);
        auto* lr = static_cast<RectTransform*>(label->transform());
        lr->SetAnchorMin(Vector2::zero);
        lr->SetAnchorMax(Vector2::one);
        lr->SetSizeDelta(Vector2::zero);
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetFontSize(itemFontSize);
        text->SetColor(Color::black);
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Leaves presses to the item's own image instead of the label covering it.
        text->SetRaycastTarget(false);
        const int index = static_cast<int>(i);
        // The index is captured by value because i moves on with the loop. The toggle's new state
        // is ignored: pressing the item that is already on switches it off, yet still picks that
        // item and closes the list.
        toggle->onValueChanged.AddListener(this, [this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) {
        // Cleared before the destroy, so a further Hide finds no list and does nothing.
        list_.Reset();
        Destroy(list);
    }
}

}  // namespace engine
