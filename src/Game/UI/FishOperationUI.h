#pragma once

#include "Engine/UI/Image.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// The timing game: an arc and a pointer turn against each other, and one press must find the pointer in the arc.
/// Opened with {int fish type}.
class FishOperationUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        /// `angleRatio` is the arc's share of the ring. Speeds are in degrees a second.
        void Refresh(float angleRatio, float roundSpeed, float pointerSpeed);
        void Stop() const;

    private:
        void OnCreate() override;
        [[nodiscard]] bool IsPointerInArc() const;

        Image& _round = Safe().Child<Image>("Board/Round");
        Transform& _pointer = Safe().Child("Board/Pointer");
        float _angle = 0;  ///< The arc runs this many degrees clockwise from the top of the ring.
    };

    /// It hears whether the fish is caught, unless the screen closes without a press.
    void SetCallback(std::function<void(bool caught)> callback) { _callback = std::move(callback); }

private:
    UIDescription GetDescription() const override { return DescribeScreen("FishOperation", UILayer::Normal); }
    void OnShow(const Args& args) override;
    void OnClose() override;
    void Finish(bool caught);

    std::function<void(bool)> _callback;
};
}
