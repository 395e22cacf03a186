#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// A tooltip beside something on the screen, until the next touch.
/// Opened with {Vector3 anchor, float gap to the anchor, std::string title, std::string text, optional Dir}.
class HintsUI final : public BaseUI
{
public:
    /// The side of the anchor on which the bubble lies. `None` picks the one with the most room.
    enum class Dir
    {
        None,
        Left,
        Top,
        Right,
        Bottom,
    };

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void SetText(std::string title, std::string text);
        void Place(const Vector3& anchor, float offset, Dir dir) const;

    private:
        void OnUpdate() override;
        [[nodiscard]] Dir RoomiestSide(Vector2 point) const;

        RectTransform& _arrow = Dialog().Child<RectTransform>("arrow");
        Text& _title = Dialog().Child<Text>("title");
        Text& _desc = Dialog().Child<Text>("text_bg/text");
        Vector2 _halfSize{0};
        Vector2 _halfCanvasSize = CanvasManager::Instance().GetCanvasResolution() / 2.0f;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Hints", UILayer::Tip); }
    void OnShow(const Args& args) override;
};
}
