/*
 * Declares a speech bubble that types out its text and closes itself after a given time.
 */
#pragma once

#include "Game/Components/TypewriterEffect.h"
#include "Game/UI/Countdown.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// A speech bubble. Opened with {std::string text, Vector3 screen point, float seconds}.
class TalkPopUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        // The countdown starts together with the typing, so the seconds must cover both the typing
        // and the time to read the text.
        void Show(std::string text, const Vector3& position, float seconds);

    private:
        void OnUpdate() override;

        Transform& _main = Child("main");
        TypewriterEffect& _typewriter = _main.Child<TypewriterEffect>("content/text");
        Countdown _time;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("TalkPop", UILayer::Normal); }
    void OnShow(const Args& args) override;
};
}
