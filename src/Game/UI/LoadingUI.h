#pragma once

#include "Frameworks/Velkor/Views/ProgressView.h"
#include "Game/UI/Screens.h"

namespace Game
{
struct LoadingEvent;

/// Prepares the states behind a bar, logs in once that is full, and sends the player on. It takes no arguments.
class LoadingUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void StopListening();

        ProgressView& Loading = RegisterView<ProgressView>(Child("bg/process"));

    private:
        void OnCreate() override;
        void OnUpdateAIHelpRedPoint() const;
        void Login() const;

        Transform& _support = Child("bg/AIHelper");
        Transform& _badge = _support.Child("badge");
    };

private:
    UIDescription GetDescription() const override;
    void OnStart(const Args& args) override;
    void OnShow(const Args& args) override;
    void OnResume() override;
    void OnClose() override;

    void OnProgressChange(const LoadingEvent& event);
    void RefreshBar() const;

    float _progress = 0;
    View* _view = nullptr;  ///< Set only after the show animation, so that the bar is told the full total once.
};
}
