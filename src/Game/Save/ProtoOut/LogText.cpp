#include "Game/Save/ProtoOut/LogText.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace Game
{
namespace
{
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The credentials, the device's identifiers and the personal details that the identity check sends. The wire carries
// them unchanged.
constexpr std::string_view SECRET_FIELDS[] = {"Cookie",  "Password",  "PassWord", "JsCode", "DeviceToken",
                                              "Receipt", "Signature", "IdNum",    "IDFA",   "AdvertiseId"};
constexpr std::string_view SECRET_FULL_NAMES[] = {"pb.IDCARD_AUTH.Name", "pb.GS_IDCARD_AUTH.Name"};
constexpr std::string_view MASK = "***";

/// Only a text holds a secret, so a number of the same name is shown, and masking never meets a type it cannot set.
bool IsSecret(const FieldDescriptor& field)
{
    return field.cpp_type() == FieldDescriptor::CPPTYPE_STRING &&
           (std::ranges::count(SECRET_FIELDS, field.name()) > 0 ||
            std::ranges::count(SECRET_FULL_NAMES, field.full_name()) > 0);
}

/// Masks the secrets of the message and of every message inside it, map values included.
void Mask(Message& message)
{
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);

    for (const FieldDescriptor* field : fields)
    {
        if (IsSecret(*field) && field->is_repeated())
            for (int i = 0; i < reflection.FieldSize(message, field); ++i)
                reflection.SetRepeatedString(&message, field, i, std::string(MASK));
        else if (IsSecret(*field))
            reflection.SetString(&message, field, std::string(MASK));
        else if (field->message_type() && field->is_repeated())
            for (int i = 0; i < reflection.FieldSize(message, field); ++i)
                Mask(*reflection.MutableRepeatedMessage(&message, field, i));
        else if (field->message_type())
            Mask(*reflection.MutableMessage(&message, field));
    }
}
}

std::string ToLogText(const Message& message)
{
    const std::unique_ptr<Message> masked(message.New());
    masked->CopyFrom(message);
    Mask(*masked);

    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    const auto status = google::protobuf::util::MessageToJsonString(*masked, &text, options);
    if (status.ok())
        return text;
    // JSON has no form for such a value, so the rest of the message is shown in protobuf's own text form, which would
    // also show the fields that the schema does not know.
    masked->DiscardUnknownFields();
    return fmt::format("<{}> {}", status.message().as_string(), masked->ShortDebugString());
}
}
