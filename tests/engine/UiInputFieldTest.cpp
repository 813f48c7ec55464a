/*
 * Drives an input field through typing, filtering, loss of focus and hiding. The fixture links a
 * text and a placeholder to the field and records value changes and finished edits in two lists.
 * Tests type either straight into the field with AppendText or through the event system, whose
 * text goes to the focused field.
 */
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiInputFieldTest : public UiFixture {
protected:
    UiInputFieldTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* go = CreateUIObject("Field", canvas->transform());
        Rt(go)->SetSizeDelta({400, 100});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        Text* shown = CreateUIObject("Text", go->transform())->AddComponent<Text>();
        Text* hint = CreateUIObject("Placeholder", go->transform())->AddComponent<Text>();
        hint->text = "Enter value";
        field->textComponent = shown;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        // Its centre is 600 units above the field's, whose half height is 50, so a tap there
        // misses the field.
        MakeButton("Elsewhere", canvas, {0, 600});
        Tick();
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(UiInputFieldTest, TypedTextFollowsContentTypeAndLimit) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
    };
    // A limit of 0 means no limit. For integers the letter and the second minus are dropped; for
    // decimals the second point and the letter are. "0.25" just fits a limit of 4.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hello", "Hello"},
        {InputField::ContentType::Standard, 3, "Hello", "Hel"},
        {InputField::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // limit counts characters
        {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
        {InputField::ContentType::DecimalNumber, 4, "0.25", "0.25"},
    };
    for (const Case& c : cases) {
        // Emptied first, since AppendText adds to what the previous case left.
        field->SetText("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
    }
    field->SetText("ab\xC3\xA9");
    // The last character takes two bytes, and one Backspace must remove both.
    field->Backspace();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->textComponent->text, "ab");
    EXPECT_FALSE(field->placeholder->enabled());
    field->SetText("");
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(UiInputFieldTest, EditingEndsOnSubmitOrWhenTheFocusGoes) {
    Tap(Px());
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(events->focusedInputField(), field);
    events->SendText("1");  // one key at a time
    events->SendText("2");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));
    events->SendSubmit();
    EXPECT_EQ(ends, std::vector<std::string>{"12"});
    EXPECT_FALSE(field->isFocused());
    events->SendText("3");  // nothing has the focus
    EXPECT_EQ(field->text(), "12");

    // A press on another widget ends the edit before that widget gets it.
    Tap(Px());
    // The field kept "12" when it lost the focus, so this makes "123".
    events->SendText("3");
    Tap(Px({0, 600}));
    EXPECT_EQ(ends, (std::vector<std::string>{"12", "123"}));
    EXPECT_EQ(clicks, "Elsewhere;");

    // Hiding the field while editing ends the edit too.
    Tap(Px());
    // No frame runs between hiding and the checks, so the edit must end inside SetActive.
    field->gameObject()->SetActive(false);
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_EQ(events->focusedInputField(), nullptr);
}

}  // namespace
