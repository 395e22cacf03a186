#pragma once

#include "Engine/Core/Error.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <memory>

namespace Testing
{
/// A message of the package `pb`, from its name and its text form: `ParseNamed("SET_PET", "PetId: 3")`.
inline std::unique_ptr<google::protobuf::Message> ParseNamed(const std::string& name, const std::string& text)
{
    using namespace google::protobuf;
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName("pb." + name);
    std::unique_ptr<Message> message(type ? MessageFactory::generated_factory()->GetPrototype(type)->New() : nullptr);
    if (!message || !TextFormat::ParseFromString(text, message.get()))
        throw Engine::Error("\"{}\" is not a pb.{}", text, name);
    return message;
}
}
