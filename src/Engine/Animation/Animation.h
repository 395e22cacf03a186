#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
/// Plays one clip at a time on its object and those below. Its default clip starts whenever the object is activated,
/// unless `autoPlay` is off.
class Animation final : public Script
{
public:
    /// From the start. Throws for a clip that the set lacks.
    void Play(std::string_view clip);
    void Play();
    void Stop() { _playing = nullptr; }

    [[nodiscard]] bool IsPlaying() const { return _playing != nullptr; }

    void Describe(Fields& fields) override;
    void Validate() const override;

    float Speed = 1;

private:
    void OnEnable() override;
    void OnAnimate() override;

    /// The set's first clip when `name` is empty.
    [[nodiscard]] const Clip& ClipNamed(std::string_view name) const;

    AssetPtr<ClipSet> _clips;
    std::string _defaultClip;
    bool _autoPlay = true;
    float _phase = 0;  ///< Seconds into the default clip at which it starts by itself, to set neighbours apart.

    const Clip* _playing = nullptr;
    float _elapsed = 0;
};
}
