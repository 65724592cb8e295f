/*
 * Edits a line or block of text one code point at a time. Text from code and from the keyboard
 * passes through Filter, which asks Accepts about each character, and then through Assign, which
 * stores it, refreshes the label and raises the change event. Editing runs from ActivateInputField
 * to End, with focused_ marking the time between, and Update handles the keys only during it.
 * originalText_ holds the text from the start of the edit, for Escape to restore.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontMetrics.h"

namespace engine {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes the last code point.
void PopCodePoint(std::string& s) {
    // Without this check, size() - 1 would wrap around on an empty string.
    if (s.empty()) return;
    // UTF-8 continuation bytes have the top bits 10, so stepping back over them finds the lead
    // byte. For the two bytes C3 A9 it stops at C3 and both are erased.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit with its text kept, so listeners still get onEndEdit.
    if (focused_) End(false);
    Selectable::OnDisable();
}

void InputField::SetTextComponent(Text* value) {
    textComponent_.Reset(value);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder_.Reset(value);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value) {
    characterLimit_ = value < 0 ? 0 : value;
    // Rebuilding from an empty string applies the new limit to the present text: with a limit of
    // 3, "hello" becomes "hel".
    Assign(Filter("", text_), true);
}

void InputField::SetContentType(ContentType value) {
    contentType_ = value;
    // Text the new type forbids is dropped: "12a.5" becomes "125" as an integer.
    Assign(Filter("", text_), true);
}

void InputField::SetText(const std::string& value) {
    Assign(Filter("", value), true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Assign(Filter("", value), false);
}

void InputField::Assign(std::string value, bool sendCallback) {
    // The label is refreshed even for equal text, because a change of content type may need it
    // masked. No event is raised then.
    if (value == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    // Comes last, so handlers that read text() already find the new value.
    if (sendCallback) onValueChanged.Invoke(text_);
}

// Judges one character, given as its UTF-8 bytes and not empty, by the text accepted before it.
// The limit comes first and counts newlines too.
bool InputField::Accepts(const std::string& current, const std::string& ch) const {
    if (characterLimit_ > 0 && static_cast<int>(Utf8Length(current)) >= characterLimit_) return false;
    const bool ascii = ch.size() == 1;
    const char c = ch[0];
    // Decided by the line type before the content type, so multi-line mode takes newlines even in
    // a number field.
    if (ch == "\n") return lineType_ == LineType::MultiLineNewline;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return ascii && IsDigit(c);
        case ContentType::IntegerNumber:
            return ascii && (IsDigit(c) || (c == '-' && current.empty()));
        case ContentType::DecimalNumber:
            if (!ascii) return false;
            if (IsDigit(c)) return true;
            if (c == '-') return current.empty();
            // Only one point is let in: "1.2.3" ends up as "1.23".
            if (c == '.') return current.find('.') == std::string::npos;
            return false;
        case ContentType::Alphanumeric:
            return ascii && (IsAsciiLetter(c) || IsDigit(c));
        case ContentType::Name:
            if (!ascii) return true;  // letters of other scripts
            if (IsAsciiLetter(c)) return true;
            if (c == ' ') return !current.empty() && current.back() != ' ';
            return c == '\'' && !current.empty() && current.back() != '\'';
        case ContentType::EmailAddress: {
            if (!ascii) return false;
            if (IsAsciiLetter(c) || IsDigit(c)) return true;
            if (c == '@') return current.find('@') == std::string::npos;
            // A dot can't come first or follow another, and a second @ is refused: "a..b@@c"
            // becomes "a.b@c".
            if (c == '.') return !current.empty() && current.back() != '.';
            static const std::string kAllowed = "!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::string::npos;
        }
    }
    return false;
}

// Each character is checked against the output so far, not the raw input, so a refused one doesn't
// affect the next. As a Name, "ann  lee" with two spaces becomes "Ann Lee".
std::string InputField::Filter(const std::string& current, const std::string& input) const {
    std::string out = current;
    for (std::size_t i = 0; i < input.size();) {
        const std::size_t n = Utf8CharLength(input, i);
        std::string ch = input.substr(i, n);
        i += n;
        // Control codes such as tab, backspace and carriage return never reach the text; newline
        // is left for Accepts to decide.
        if (static_cast<unsigned char>(ch[0]) < 0x20 && ch != "\n") continue;
        if (!Accepts(out, ch)) continue;
        // Names are written with capitals at the start of each word.
        if (contentType_ == ContentType::Name && ch.size() == 1 && (out.empty() || out.back() == ' '))
            ch[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ch[0])));
        out += ch;
    }
    return out;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        const bool hidden = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One mask character per code point, not per byte, so an accented letter of two bytes
        // shows as one.
        label->SetText(hidden ? std::string(Utf8Length(text_), asteriskChar) : text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A click and a selection both lead here. Returning while focused keeps the second call from
    // overwriting originalText_ in the middle of an edit.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
    EvaluateAndTransitionToSelectionState();
}

void InputField::DeactivateInputField() {
    if (focused_) End(false);
}

void InputField::End(bool canceled) {
    // Cleared before anything else: the transition reads it through IsSelectedForTransition, and a
    // deselect that follows finds the edit over and doesn't raise onEndEdit twice.
    focused_ = false;
    if (canceled) Assign(originalText_, true);
    EvaluateAndTransitionToSelectionState();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        End(false);
        return;
    }
    std::string typed = Input::inputString();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        if (lineType_ == LineType::MultiLineNewline) {
            // Joins the typed text and goes through Filter below, so the character limit covers it
            // as well.
            typed += "\n";
        } else {
            // Text typed in the same frame as Return is taken in before the edit ends, so
            // onEndEdit and then onSubmit receive it.
            Assign(Filter(text_, typed), true);
            End(false);
            onSubmit.Invoke(text_);
            EventSystem::current().SetSelectedGameObject(nullptr);
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        End(true);
        EventSystem::current().SetSelectedGameObject(nullptr);
        return;
    }
    std::string next = text_;
    // Removing comes before appending, which frees room under the limit: with a limit of 5,
    // "hello" plus Backspace and a typed "p" gives "hellp".
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(next);
    next = Filter(next, typed);
    Assign(std::move(next), true);
}

}  // namespace engine
