#pragma once
// A one-line (or multi-line) text entry. A press on it selects it and starts editing; while
// editing, the frame's typed text (Input::inputString) is appended when the content type allows
// each character and the character limit (in code points, 0 = none) leaves room; Backspace
// removes the last character; Return ends the edit (a new line instead in multi-line mode);
// Escape ends it and puts the text back as it was. onValueChanged follows every change,
// onEndEdit and onSubmit the end of the edit (a press elsewhere ends it too). The text component
// shows the text (asterisks for passwords and pins), the placeholder shows while it is empty.
// Owned by its object.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineNewline };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Keeps only what the content type and the limit allow; raises onValueChanged on a change.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType value);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType value) { lineType_ = value; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* value);
    char asteriskChar = '*';

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool IsSelectedForTransition() const override { return focused_; }

private:
    // The text after appending what is allowed of input.
    std::string Filter(const std::string& current, const std::string& input) const;
    bool Accepts(const std::string& current, const std::string& ch) const;
    void Assign(std::string value, bool sendCallback);
    void UpdateLabel();
    void End(bool canceled);

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::string originalText_;
};

}  // namespace engine
