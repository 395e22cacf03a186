#pragma once

#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
/// Runs a state machine that poses the skeleton on its object, or else moves the objects below it.
///
/// Disabling it freezes it. Deactivating its object sends it back to its first states.
class Animator final : public Script
{
public:
    /// Acts in the animator's next step. One that no state answers to is dropped then.
    void SetTrigger(AnimatorKey trigger);
    void ResetTrigger(AnimatorKey trigger);
    void SetBool(AnimatorKey name, bool value);

    /// Enters the named state on each layer that has it.
    void Play(std::string_view state);

    [[nodiscard]] int LayerIndex(std::string_view name) const;  ///< -1 when there is none.
    [[nodiscard]] float LayerWeight(int layer) const { return _layers.at(layer).Weight; }
    void SetLayerWeight(int layer, float weight);  ///< Ignores an index that is no layer's.

    /// The state's name; empty without a graph.
    [[nodiscard]] std::string_view CurrentState(int layer = 0) const;

    /// The clips that the states play, in the graph's order.
    [[nodiscard]] std::vector<std::string> ClipNames() const;

    void Describe(Fields& fields) override;
    void Validate() const override;

    float Speed = 1;

private:
    using State = AnimatorGraph::State;

    struct Playhead
    {
        const State* At = nullptr;
        const Clip* Keyframes = nullptr;
        const Figure::BoundClip* Bound = nullptr;
        float Elapsed = 0;

        [[nodiscard]] float Time() const { return Keyframes->TimeAt(Elapsed, Keyframes->Loop); }
    };

    struct LayerState
    {
        const AnimatorGraph::Layer* Layer;
        float Weight;
        Playhead Current;
        Playhead Previous;  ///< Fading out of a skeleton's pose.
    };

    void OnDisable() override;
    void OnAnimate() override;

    void Prepare();
    [[nodiscard]] Playhead PlayheadAt(const State& state) const;
    [[nodiscard]] const State* Transition(const LayerState& layer) const;
    void Enter(LayerState& layer, const State& state);
    void PoseSkeleton();

    AssetPtr<AnimatorGraph> _graph;
    std::vector<LayerState> _layers;
    std::vector<AnimatorKey> _triggers;
    std::vector<AnimatorKey> _trueBools;
    std::vector<Skeleton::Sample> _samples;
    Ref<Component> _skeletonOwner;
    Skeleton* _skeleton = nullptr;
};
}
