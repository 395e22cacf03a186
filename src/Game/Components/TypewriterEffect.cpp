/*
 * Each frame adds up time and, once an interval is due, shows a longer prefix of the full text on
 * the label.
 */
#include "Game/Components/TypewriterEffect.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"

namespace Game
{
namespace
{
bool ContinuesCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}
}

void TypewriterEffect::SetText(std::string text)
{
    _fullTxt = std::move(text);
    _index = 0;
}

void TypewriterEffect::Clear() const
{
    Get<Text>().SetText("");
}

void TypewriterEffect::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("interval", Interval);
}

void TypewriterEffect::OnCreate()
{
    // A text may have been set while the object was still inactive.
    if (!_fullTxt)
        SetText(Get<Text>().GetText());
}

void TypewriterEffect::OnUpdate()
{
    if (!_fullTxt || _index == _fullTxt->size())
        return;
    _time += Time::DeltaTime();
    if (_time < Interval)
        return;

    // The remainder carries over, so uneven frames keep the pace. The loop then skips to the next
    // character's start: "é!" is cut at 2, then 3 bytes.
    _time -= Interval;
    do
        ++_index;
    while (_index < _fullTxt->size() && ContinuesCharacter((*_fullTxt)[_index]));
    Get<Text>().SetText(_fullTxt->substr(0, _index));
}
}
