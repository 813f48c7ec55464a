#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// An editable one-line text. A click focuses it; the window's text input then reaches it
// through EventSystem::SendText (or AppendText directly). Editing ends with Submit
// (Return) or when the focus goes (a press elsewhere, the field disabled); onEndEdit
// then reports the text.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;       // 0: no limit; counts characters, not bytes
    Handle<Text> textComponent;   // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) and reports a change.
    void SetText(std::string value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: reports onEndEdit if it was focused.
    void DeactivateInputField();

    // Typed text: characters the content type does not allow are dropped, the rest cut at
    // the limit.
    void AppendText(std::string_view utf8);
    void Backspace();
    // Return: ends editing.
    void Submit();

    void Start() override { Show(); }
    void OnDisable() override;
    void OnDeselect() override;

protected:
    void OnClicked() override { ActivateInputField(); }

private:
    void Show();
    bool Allows(char c, const std::string& current) const;
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
