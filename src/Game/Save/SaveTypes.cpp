#include "Game/Save/SaveTypes.h"

#include <algorithm>

namespace Game
{
ServerDateTime ToDateTime(const google::protobuf::Timestamp& timestamp)
{
    using namespace std::chrono;
    constexpr int64_t LAST_SECOND = 253'402'300'799;  // Of the year 9999: a timestamp may name no later one.
    const seconds whole(std::clamp<int64_t>(timestamp.seconds(), 0, LAST_SECOND));
    return ServerDateTime(whole + floor<milliseconds>(nanoseconds(timestamp.nanos())));
}
}
