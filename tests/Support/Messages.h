#pragma once

#include "Engine/Core/Error.h"

#include <google/protobuf/text_format.h>

namespace Testing
{
/// A message from protobuf's text form: `Parse<pb::SET_PET>("PetId: 3")`.
template <typename Message>
Message Parse(const std::string& text)
{
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(text, &message))
        throw Engine::Error("\"{}\" is not a {}", text, message.GetTypeName());
    return message;
}

/// A list of messages in that form: "{ItemType: 1 Count: 2} {ItemType: 3}".
template <typename Messages>
std::string Describe(const Messages& messages)
{
    std::string text;
    for (const auto& message : messages)
        text += (text.empty() ? "{" : " {") + message.ShortDebugString() + "}";
    return text;
}
}
