#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Game/UI/Countdown.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// The one-second toast. Opened with {std::string text}; `ShowTips` opens it with the text of a key.
class TipsUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        /// Starts the second afresh. The level has no effect.
        void Show(std::string text, int level = 0);

        void DoShowAni(Action callback) override { Fade(1, std::move(callback)); }
        void DoCloseAni(Action callback) override { Fade(0, std::move(callback)); }

    private:
        void OnUpdate() override;
        void Fade(float alpha, Action callback);

        Text& _txt = Safe().Child<Text>("content/text");
        Countdown _time;
        AsyncHandle _asyncForSeconds;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Tips", UILayer::Tip); }
    void OnShow(const Args& args) override { GetView<View>()->Show(args.Get<std::string>(0)); }
};
}
