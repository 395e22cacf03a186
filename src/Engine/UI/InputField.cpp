/*
 * Edits a line of UTF-8 text with a cursor kept as a byte offset. A press sets the focus, OnUpdate
 * feeds keystrokes to Insert or Press, and both change the text through Replace, which moves the
 * cursor, refreshes the label and then signals. Cursor steps go by whole characters, so that an
 * edit cannot split one. EndEdit is the one way out of focus and signals only if there was any.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

size_t CharacterCount(std::string_view text)
{
    return std::ranges::count_if(text, StartsCharacter);
}

// In "aé", three bytes long, a step back from 3 passes the continuation byte and stops at 1. At 0
// it stays.
size_t Previous(std::string_view text, size_t at)
{
    while (at > 0)
        if (StartsCharacter(text[--at]))
            break;
    return at;
}

size_t Next(std::string_view text, size_t at)
{
    while (at < text.size())
        if (++at == text.size() || StartsCharacter(text[at]))
            break;
    return at;
}

std::string Bullets(std::string_view text)
{
    std::string bullets;
    for (size_t i = CharacterCount(text); i > 0; --i)
        bullets += "•";
    return bullets;
}

/// With any spaces at its end, which a layout leaves out.
float WidthOf(const std::string& line, const TextStyle& style)
{
    // The bar keeps the spaces from being last in the line; its own width is then taken off.
    return TextLayout(line + '|', style).Size().x - TextLayout("|", style).Size().x;
}
}

void InputField::SetText(std::string text)
{
    if (text != _text)
        Replace(0, _text.size(), text);
}

void InputField::OnPointerDown(const PointerEvent&)
{
    _focused = true;
    _pressFrame = Time::FrameCount();
    _cursor = _text.size();
    Show();
}

void InputField::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("text", _text)("masked", _masked)("limit", _limit);
    fields("label", _label)("placeholder", _placeholder)("caret", _caret);
}

void InputField::Validate() const
{
    if (!_label)
        throw Error("An input field needs a label");
}

void InputField::OnUpdate()
{
    // The touch that gave the focus still counts as begun in this frame and must not end the edit.
    // A later press on the field renews the frame number, so only presses elsewhere get through.
    if (_pressFrame != Time::FrameCount() && std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::Phase) > 0)
        EndEdit();

    // Focus is tested for each stroke, because Enter or Escape can end the edit halfway through
    // the list.
    for (const Keystroke& stroke : Input::Keystrokes())
        if (_focused)
            stroke.Key == EditKey::None ? Insert(stroke.Text) : Press(stroke.Key);

    if (_caret)
        _caret->SetActive(_focused && std::fmod(Time::RealElapsed(), 1.0f) < 0.6f);
}

void InputField::Insert(std::string_view typed)
{
    std::string accepted(typed);
    // Drops control characters such as line breaks. The byte must be unsigned, or the bytes of
    // non-ASCII characters could count as negative and be erased too.
    std::erase_if(accepted, [](unsigned char byte) { return byte < ' '; });
    // Shortens the typed part only, by whole characters: with a limit of 5, "xyz" typed into "abc"
    // goes in as "xy".
    while (_limit > 0 && !accepted.empty() && std::cmp_greater(CharacterCount(_text + accepted), _limit))
        accepted.resize(Previous(accepted, accepted.size()));
    Replace(_cursor, _cursor, accepted);
}

void InputField::Press(EditKey key)
{
    switch (key)
    {
    case EditKey::Backspace: Replace(Previous(_text, _cursor), _cursor, ""); break;
    case EditKey::Delete: Replace(_cursor, Next(_text, _cursor), ""); break;
    case EditKey::Left: _cursor = Previous(_text, _cursor); break;
    case EditKey::Right: _cursor = Next(_text, _cursor); break;
    case EditKey::Home: _cursor = 0; break;
    case EditKey::End: _cursor = _text.size(); break;
    case EditKey::Enter:
    case EditKey::Escape: EndEdit(); break;
    case EditKey::None: break;
    }
    Show();
}

// Needs from <= to, both at character boundaries. An empty change, such as Backspace at the start,
// signals nothing. The label is refreshed first, so listeners find it up to date.
void InputField::Replace(size_t from, size_t to, std::string_view text)
{
    if (from == to && text.empty())
        return;
    _text.replace(from, to - from, text);
    _cursor = from + text.size();
    Show();
    OnValueChanged(_text);
}

void InputField::EndEdit()
{
    // Focus is cleared before the signal, so a listener that causes another EndEdit does not
    // signal twice.
    if (!std::exchange(_focused, false))
        return;
    Show();
    OnEndEdit(_text);
}

void InputField::Show()
{
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_focused);
    if (!_label)
        return;

    const auto shown = [this](std::string_view text) { return _masked ? Bullets(text) : std::string(text); };
    _label->Style.RichText = false;
    _label->SetText(shown(_text));

    // A long text slides to the left, so that the caret stays in sight.
    const float caretX = WidthOf(shown(std::string_view(_text).substr(0, _cursor)), _label->Style);
    RectTransform& label = _label->GetRect();
    // With a label 200 wide and the caret at 260, the text moves to -60; at 150 it stays at 0.
    // Without focus it returns to its beginning.
    label.SetAnchoredPosition({_focused ? std::min(label.Width() - caretX, 0.0f) : 0, label.AnchoredPosition().y});
    if (_caret)
        _caret->SetAnchoredPosition({caretX, _caret->AnchoredPosition().y});
}
}
