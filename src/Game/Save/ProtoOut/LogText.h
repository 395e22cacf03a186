#pragma once

#include <string>

namespace google::protobuf
{
class Message;
}

namespace Game
{
/// A message as the log shows it: the proto3 JSON form, with credentials and personal details masked at any depth.
/// A message that has no such form (a timestamp out of range) is shown in protobuf's text form after a note that says
/// why.
std::string ToLogText(const google::protobuf::Message& message);
}
