#include "Game/Save/SaveTypes.h"

#include <algorithm>

namespace Game
{
ServerDateTime ToDateTime(const google::protobuf::Timestamp& timestamp)
{
    // The clock counts nanoseconds in 64 bits. Up to 2100, no difference of two times can overflow it.
    constexpr int64_t LATEST = 4'102'444'800;
    const std::chrono::seconds seconds(std::clamp<int64_t>(timestamp.seconds(), 0, LATEST));
    return ServerDateTime(seconds + std::chrono::nanoseconds(timestamp.nanos()));
}
}
