#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Text.h"

namespace Engine
{
/// One line of text to edit. A press gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputField final : public Script, public IPointerHandler
{
public:
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);  ///< Signals a change.

    [[nodiscard]] bool IsFocused() const { return _focused; }

    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { EndEdit(); }

    void Insert(std::string_view typed);
    void Press(EditKey key);
    void Replace(size_t from, size_t to, std::string_view text);
    void EndEdit();
    void Show();

    std::string _text;
    bool _masked = false;
    int _limit = 0;  ///< In characters; 0 for none.
    Ref<Text> _label;
    Ref<Transform> _placeholder;
    Ref<RectTransform> _caret;

    bool _focused = false;
    int64_t _pressFrame = 0;
    size_t _cursor = 0;  ///< In bytes.
};
}
