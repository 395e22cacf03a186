#pragma once

#include "Engine/Scene/Script.h"

namespace Engine
{
/// Keeps its object on a point of a bone: an arm on a shoulder, a line on the tip of a rod.
class BoneFollower final : public Script
{
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnLateUpdate() override;

    Ref<Transform> _skeleton;
    std::string _bone;
    Vector2 _offset{0};  ///< From the bone's pivot at rest, in the figure's units.
};
}
