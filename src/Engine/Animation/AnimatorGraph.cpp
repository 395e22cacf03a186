/*
 * Reads an animator's state machine and checks it, so that Animator can rely on it: there is a
 * layer, each has a first state, and each Next names a state of the same layer. Clip names are
 * settled here too, so an empty one afterwards means that the state plays nothing.
 */
#include "Engine/Animation/AnimatorGraph.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void ParseField(AnimatorKey& key, std::string_view text, ReadContext&)
{
    key = text;
}

void AnimatorGraph::State::Describe(Fields& fields)
{
    fields("name", Name)("clip", ClipName)("trigger", Trigger)("while", While)("next", Next);
}

const AnimatorGraph::State* AnimatorGraph::Layer::Find(std::string_view name) const
{
    // Names are not checked for duplicates; the first match wins.
    const auto found = std::ranges::find(States, name, &State::Name);
    return found == States.end() ? nullptr : &*found;
}

void AnimatorGraph::Layer::Describe(Fields& fields)
{
    fields("name", Name)("weight", Weight)("state", States);
}

AnimatorGraph::AnimatorGraph(const Element& root, AssetResolver& assets)
{
    Fields fields;
    ReadContext context{assets};
    fields("clips", Clips)("layer", Layers).Read(root, context);

    if (Layers.empty() || std::ranges::any_of(Layers, [](const Layer& layer) { return layer.States.empty(); }))
        throw ContentError("{}: an animator needs layers, and each layer a state", root.Source);

    for (Layer& layer : Layers)
    {
        for (State& state : layer.States)
        {
            // This has to precede the test for "none". The other way round, a cleared name would
            // be replaced by the state's own.
            if (state.ClipName.empty())
                state.ClipName = state.Name;
            if (state.ClipName == "none")
                state.ClipName.clear();
            if (!state.Next.empty() && !layer.Find(state.Next))
                throw ContentError("{}: there is no state \"{}\"", root.Source, state.Next);
        }
    }
}
}
