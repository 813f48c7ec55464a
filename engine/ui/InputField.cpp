/*
 * Edits UTF-8 text by whole characters and keeps focus in step with the EventSystem. Typing and
 * deleting build a new string and hand it to SetText, which cuts it, stores it, updates the
 * visuals and then reports the change. Ending an edit goes through DeactivateInputField, whichever
 * side starts it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CountChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Cuts to at most `limit` characters without splitting one.
void CutTo(std::string& s, int limit) {
    if (limit <= 0) return;
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // This byte starts the character after the last allowed one. With limit 2, "aéb" is cut at
        // byte 3 and leaves "aé".
        if (n == size_t(limit)) {
            s.resize(i);
            return;
        }
        ++n;
    }
}

}  // namespace

void InputField::SetText(std::string value) {
    CutTo(value, characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    onValueChanged.Invoke(text_);
}

bool InputField::Allows(char c, const std::string& current) const {
    switch (contentType) {
        case ContentType::Standard:
            return c != '\n' && c != '\r';
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
    }
    return false;
}

void InputField::AppendText(std::string_view utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        // Checked only where a character starts, so one that was let in gets its remaining bytes.
        if (characterLimit > 0 && !IsContinuation(static_cast<unsigned char>(c)) &&
            CountChars(next) >= size_t(characterLimit))
            break;
        bool multibyte = static_cast<unsigned char>(c) >= 0x80;
        if (multibyte ? contentType == ContentType::Standard : Allows(c, next)) next.push_back(c);
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    size_t i = next.size() - 1;
    // Steps back to the character's first byte, so all its bytes go together.
    while (i > 0 && IsContinuation(static_cast<unsigned char>(next[i])))
        --i;
    next.resize(i);
    SetText(std::move(next));
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first: SetSelected calls back through OnDeselect, and that nested call must return
    // at once or onEndEdit would fire twice.
    focused_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->selected() == this) es->SetSelected(nullptr);
    // A copy, as a listener may change the text or destroy the field.
    std::string value = text_;
    onEndEdit.Invoke(value);
}

void InputField::Submit() {
    if (focused_) {
        DeactivateInputField();
    } else {
        std::string value = text_;
        onEndEdit.Invoke(value);
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
