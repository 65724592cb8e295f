#pragma once
// A drop-down: a list of options (text and optional image) with one chosen (value). The caption
// shows the chosen option. A click opens the list above everything (its own canvas, sorting
// order 30000) with a full-screen blocker behind it: a click on an item chooses it, a click on
// the blocker closes the list. onValueChanged is raised when the value changes. The list's items
// are built by code ("Item N: text", each with an Image, a Toggle and a Text). Owned by its
// object.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpriteRef image;
    };

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // Clamped to the options; nothing changes without options.
    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* value);
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* value);
    float itemHeight = 60;
    int itemFontSize = 36;

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's root (none while closed), for tests and the renderer.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
};

}  // namespace engine
