/*
 * Steps through the states of an AnimatorGraph, layer by layer, and shows the result. Triggers and
 * bools are stored when set and read in OnAnimate, which picks transitions, advances the playheads
 * and raises clip events. A graph with clips of its own poses scene objects directly; otherwise
 * the layers are blended into samples for the skeleton. Prepare builds the layers on first use, so
 * whatever changes them calls it first.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/ObjectPose.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
// Measured in a playhead's time, which Speed scales: at a speed of 2 the fade takes 0.05 seconds.
constexpr float CROSSFADE_SECONDS = 0.1f;

bool Holds(const std::vector<AnimatorKey>& keys, AnimatorKey key)
{
    return std::ranges::find(keys, key) != keys.end();
}

// Erasing first keeps a key from being listed twice and moves a trigger that is set again to the
// end, where Transition looks first. The default key is not stored, since states without a trigger
// or a bool carry it and would all match.
void Set(std::vector<AnimatorKey>& keys, AnimatorKey key, bool held)
{
    std::erase(keys, key);
    if (held && key != AnimatorKey())
        keys.push_back(key);
}
}

void Animator::SetTrigger(AnimatorKey trigger)
{
    Set(_triggers, trigger, true);
}

void Animator::ResetTrigger(AnimatorKey trigger)
{
    Set(_triggers, trigger, false);
}

void Animator::SetBool(AnimatorKey name, bool value)
{
    Set(_trueBools, name, value);
}

void Animator::Play(std::string_view state)
{
    Prepare();
    for (LayerState& layer : _layers)
        if (const State* found = layer.Layer->Find(state))
            Enter(layer, *found);
}

int Animator::LayerIndex(std::string_view name) const
{
    for (int i = 0; _graph && i < std::ssize(_graph->Layers); ++i)
        if (_graph->Layers[i].Name == name)
            return i;
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    Prepare();
    if (layer >= 0 && layer < std::ssize(_layers))
        _layers[layer].Weight = weight;
}

// Before Prepare has run, the answer comes from the graph: the state in which the layer will
// begin. An index out of range throws.
std::string_view Animator::CurrentState(int layer) const
{
    if (!_graph)
        return {};
    return _layers.empty() ? _graph->Layers.at(layer).States.front().Name : _layers.at(layer).Current.At->Name;
}

std::vector<std::string> Animator::ClipNames() const
{
    std::vector<std::string> names;
    if (!_graph)
        return names;
    for (const AnimatorGraph::Layer& layer : _graph->Layers)
        for (const State& state : layer.States)
            if (!state.ClipName.empty() && std::ranges::count(names, state.ClipName) == 0)
                names.push_back(state.ClipName);
    return names;
}

void Animator::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("graph", _graph)("speed", Speed);
}

// Clips come either from the graph's set or from the skeleton's figure, and a name missing from
// the source in use is an error. Without a graph ClipNames is empty, so the loop doesn't touch
// `_graph`.
void Animator::Validate() const
{
    const Skeleton* skeleton = TryGet<Skeleton>();
    const Figure* figure = skeleton ? skeleton->GetFigure() : nullptr;
    for (const std::string& name : ClipNames())
    {
        if (const Clip* clip = _graph->Clips ? _graph->Clips->Find(name) : nullptr)
            CheckTargets(*this, *clip);
        else if (_graph->Clips || !figure || !figure->FindClip(name))
            throw Error("There is no clip \"{}\"", name);
    }
}

// Also called when just the component is disabled, in which case everything stays as it was. A
// reset keeps the layer weights and the bools, but drops triggers and fades.
void Animator::OnDisable()
{
    if (Owner().IsActiveInHierarchy())
        return;
    _triggers.clear();
    for (LayerState& layer : _layers)
        layer = {layer.Layer, layer.Weight, PlayheadAt(layer.Layer->States.front()), {}};
}

void Animator::OnAnimate()
{
    Prepare();
    for (LayerState& layer : _layers)
        if (const State* next = Transition(layer))
            Enter(layer, *next);
    // Cleared after all layers have looked, so one trigger can move several of them, and before
    // events are raised, so a trigger set by a listener lasts until the next step.
    _triggers.clear();

    const float seconds = Time::DeltaTime() * Speed;
    for (LayerState& layer : _layers)
    {
        // A copy, because a listener may call Play and replace the layer's playhead while the
        // events of the old clip are being raised.
        const Playhead before = layer.Current;
        layer.Current.Elapsed += seconds;
        layer.Previous.Elapsed += seconds;
        if (!before.Keyframes)
            continue;

        // A clip that has ended lets go of its objects.
        if (!_skeleton && layer.Weight > 0 && (before.Keyframes->Loop || before.Elapsed <= before.Keyframes->Length))
            PoseObjects(*this, *before.Keyframes, layer.Current.Time());
        RaiseEvents(*this, *before.Keyframes, before.Elapsed, before.Elapsed + seconds, before.Keyframes->Loop);
    }
    if (_skeletonOwner)
        PoseSkeleton();
}

// Runs once: a graph has at least one layer, so an empty `_layers` means that it is still to be
// done. The layers point into the graph's own vectors, which must not change afterwards.
void Animator::Prepare()
{
    if (!_layers.empty() || !_graph)
        return;
    if (!_graph->Clips)
    {
        _skeleton = &Get<Skeleton>();
        _skeletonOwner = dynamic_cast<Component*>(_skeleton);
    }
    for (const AnimatorGraph::Layer& layer : _graph->Layers)
        _layers.push_back({&layer, layer.Weight, PlayheadAt(layer.States.front()), {}});
}

Animator::Playhead Animator::PlayheadAt(const State& state) const
{
    if (_graph->Clips)
        return {&state, _graph->Clips->Find(state.ClipName)};
    const Figure::BoundClip* bound = _skeletonOwner ? _skeleton->GetFigure()->FindClip(state.ClipName) : nullptr;
    return {&state, bound ? bound->Source : nullptr, bound};
}

// Triggers come first, then a held bool, then the way back, then Next. If the states for bools A
// and B are both wanted and A is cleared, the layer returns to its first state in one step and
// goes on to B in the following one.
const Animator::State* Animator::Transition(const LayerState& layer) const
{
    const std::vector<State>& states = layer.Layer->States;

    // Of several triggers, the one that was set last wins.
    for (auto trigger = _triggers.rbegin(); trigger != _triggers.rend(); ++trigger)
        if (const auto found = std::ranges::find(states, *trigger, &State::Trigger); found != states.end())
            return &*found;

    const Playhead& current = layer.Current;
    if (current.At == &states.front())
        for (const State& state : states)
            if (Holds(_trueBools, state.While))
                return &state;

    if (current.At->While != AnimatorKey() && !Holds(_trueBools, current.At->While))
        return &states.front();
    // Elapsed is not wrapped, so even a looping clip moves on after one length. A state without a
    // clip moves on at the next step.
    if (!current.At->Next.empty() && (!current.Keyframes || current.Elapsed >= current.Keyframes->Length))
        return layer.Layer->Find(current.At->Next);
    return nullptr;
}

// Just one state can fade out. Entering C while A still fades into B drops A at once and fades
// from B.
void Animator::Enter(LayerState& layer, const State& state)
{
    layer.Previous = std::exchange(layer.Current, PlayheadAt(state));
}

// Shares a layer's weight between its two playheads: 0.04 seconds after a change, the old one has
// 0.6 of it and the new one 0.4. With no bound clip to fade from, the new one takes it all at
// once.
void Animator::PoseSkeleton()
{
    _samples.clear();
    const auto add = [this](const Playhead& playhead, float weight) {
        if (playhead.Bound && weight > 0)
            _samples.push_back({playhead.Bound, playhead.Time(), weight});
    };
    for (const LayerState& layer : _layers)
    {
        const float arrived = layer.Previous.Bound ? Clamp01(layer.Current.Elapsed / CROSSFADE_SECONDS) : 1;
        add(layer.Previous, layer.Weight * (1 - arrived));
        add(layer.Current, layer.Weight * arrived);
    }
    _skeleton->SetPose(_samples);
}
}
