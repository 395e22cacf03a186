/*
 * Starts a picked timeline on the object's player, moves that player to a given time, and finds
 * which item is playing.
 */
#include "Frameworks/Velkor/Components/TimelineList.h"

namespace Velkor
{
float TimelineList::Use(const VariantKey& key, WrapMode wrapMode) const
{
    const AssetPtr<Timeline> timeline = TimelineAt(key);
    // An item with an empty asset counts as none, and the player is left as it was.
    if (!timeline)
        return -1;
    Get<TimelinePlayer>().Play(timeline, wrapMode);
    // Applies time 0 now instead of leaving the first frame to a later update.
    Evaluate(0);
    return timeline->Duration();
}

void TimelineList::Evaluate(float time) const
{
    TimelinePlayer& director = Get<TimelinePlayer>();
    director.Position = time;
    director.Evaluate();
}

int TimelineList::GetIndex() const
{
    return NumberOf([this](const TimelinePair& item) { return item.Value == Get<TimelinePlayer>().Current(); });
}

AssetPtr<Timeline> TimelineList::TimelineAt(const VariantKey& key) const
{
    const TimelinePair* item = Pick(key);
    return item ? item->Value : nullptr;
}
}
