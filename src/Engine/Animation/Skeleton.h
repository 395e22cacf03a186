#pragma once

#include "Engine/Animation/Figure.h"
#include "Engine/Scene/Roster.h"

#include <span>

namespace Engine
{
class DrawList;
struct Paint;

/// One posed copy of a figure: what `SkeletonAnimation` in the world and `SkeletonGraphic` in the UI have in common.
///
/// It plays one clip at a time by itself, or an `Animator` on the same object poses it. The pose is worked out only
/// when somebody looks.
class Skeleton
{
public:
    /// A clip's share of a pose. Shares add up.
    struct Sample
    {
        const Figure::BoundClip* Clip;
        float Time;
        float Weight;
    };

    [[nodiscard]] const Figure* GetFigure() const { return _figure.get(); }

    /// These throw for a skin or a clip that the figure lacks.
    void SetSkin(std::string_view skin);
    void Play(std::string_view clip, bool loop);

    /// Plays `clip` once the current one has run for `delay` seconds, or for its whole length when that is 0.
    void Queue(std::string_view clip, bool loop, float delay = 0);

    [[nodiscard]] const std::string& Skin() const { return _skin; }
    [[nodiscard]] const std::string& CurrentClip() const { return _clipName; }  ///< Empty before any has played.
    [[nodiscard]] bool IsLooping() const { return _loop; }
    [[nodiscard]] float ClipLength(std::string_view clip) const { return ClipNamed(clip).Source->Length; }

    /// Replaces the skeleton's own clip for good.
    void SetPose(std::span<const Sample> samples);

    /// Where the pose has carried a point of a bone, in the figure's space.
    [[nodiscard]] Vector2 BonePoint(int bone, Vector2 restPoint) const;

    /// Leads from the space of the figure to that of the object.
    [[nodiscard]] virtual float FigureScale() const = 0;

    float TimeScale = 1;

protected:
    ~Skeleton() = default;

    void DescribeSkeleton(Fields& fields);
    void ValidateSkeleton() const;
    void SetRunning(bool running);

    void DrawPieces(DrawList& list, const Affine& figureToScreen, const Paint& paint) const;

private:
    friend class Application;

    struct Queued
    {
        std::string Clip;
        bool Loop;
        float Delay;
    };

    struct PosedBone
    {
        Affine Placement;
        float Alpha;
        float Flash;
    };

    static void AdvanceAll();

    void Begin(std::string_view clip, bool loop);
    void Advance(float seconds);
    [[nodiscard]] const Figure::BoundClip& ClipNamed(std::string_view name) const;

    /// Good until the next call, on any skeleton.
    [[nodiscard]] std::span<const PosedBone> Pose() const;

    AssetPtr<Figure> _figure;
    std::string _skin;  ///< Empty for the figure's first.
    std::string _clipName;
    bool _loop = true;
    float _elapsed = 0;
    std::vector<Queued> _queue;
    std::vector<Sample> _samples;
    bool _isPosedOutside = false;
    Roster<Skeleton>::Seat _seat;
};
}
