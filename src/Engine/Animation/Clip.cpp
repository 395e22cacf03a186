/*
 * Reads keyframe clips and answers what a track's value is at a given time. A player turns its
 * elapsed seconds into a place in the clip with TimeAt, and Track::Sample finds the value there.
 * Read rejects clips that would break either of them, so neither checks again.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
/// "seconds:value"
void ParseField(Key& key, std::string_view text, ReadContext& context)
{
    const size_t colon = text.find(':');
    if (colon == text.npos)
        throw Error("\"{}\" is not seconds:value", text);
    ParseField(key.Time, text.substr(0, colon), context);
    ParseField(key.Value, text.substr(colon + 1), context);
}

// Finds the first key later than `time` and eases from the one before it: keys 0:0 and 1:10 give
// 2.5 at 0.25 when linear. Where two keys share a time, the later one counts from that moment,
// which makes a jump. The division can't be by zero, as `next` is later than `time` and `last` is
// not. Needs at least one key.
float Track::Sample(float time) const
{
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& last = next[-1];
    if (next == Keys.end())
        return last.Value;
    return Lerp(last.Value, next->Value, Eased(Easing, (time - last.Time) / (next->Time - last.Time)));
}

void Track::Describe(Fields& fields)
{
    fields("target", Targets)("property", Changes)("ease", Easing)("keys", Keys);
}

void ClipEvent::Describe(Fields& fields)
{
    fields("time", Time)("name", Name)("argument", Argument);
}

Clip Clip::Read(const Element& element, AssetResolver& assets)
{
    Clip clip;
    ReadContext context{assets};
    Fields::Of(clip).Read(element, context);

    // TimeAt divides by the length when a clip loops, so zero can't be let through.
    if (clip.Length <= 0)
        throw ContentError("{}: a clip needs a length", element.Source);
    for (const Track& track : clip.Tracks)
        if (track.Targets.empty() || track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &Key::Time))
            throw ContentError("{}: every track needs a target, and keys in order of time", element.Source);
    return clip;
}

// After 2.5 seconds of a clip of length 1, a loop stands at 0.5 and a single run at 1. A loop that
// reaches its length exactly is back at 0.
float Clip::TimeAt(float elapsed, bool loop) const
{
    return loop ? std::fmod(elapsed, Length) : std::min(elapsed, Length);
}

void Clip::Describe(Fields& fields)
{
    fields("name", Name)("length", Length)("loop", Loop)("track", Tracks)("event", Events);
}

// Figures and players keep pointers to these clips, so `Clips` must not grow or be reordered once
// the set is built.
ClipSet::ClipSet(const Element& root, AssetResolver& assets)
{
    for (const Element& element : root.Children)
    {
        Clip clip = Clip::Read(element, assets);
        if (element.Tag != "clip" || Find(clip.Name))
            throw ContentError("{}: expected a <clip> with a name of its own", element.Source);
        Clips.push_back(std::move(clip));
    }
}

const Clip* ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : &*found;
}
}
