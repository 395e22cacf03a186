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

constexpr std::string_view SECRET_FIELDS[] = {"Cookie",  "Password",  "PassWord", "JsCode", "DeviceToken",
                                              "Receipt", "Signature", "IdNum",    "IDFA",   "AdvertiseId"};

bool IsSecret(const FieldDescriptor& field)
{
    return std::ranges::count(SECRET_FIELDS, field.name()) > 0 || field.full_name().ends_with("IDCARD_AUTH.Name");
}

void Mask(Message& message)
{
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);

    for (const FieldDescriptor* field : fields)
    {
        if (IsSecret(*field))
            reflection.SetString(&message, field, "***");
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
    return status.ok() ? text : fmt::format("<{}: {}>", message.GetTypeName(), status.ToString());
}
}
