/*
 * Places the bubble at its screen point, feeds its text to the typewriter and closes it when the
 * countdown runs out.
 */
#include "Game/UI/TalkPopUI.h"

namespace Game
{
void TalkPopUI::OnShow(const Args& args)
{
    GetView<View>()->Show(args.Get<std::string>(0), args.Get<Vector3>(1), args.Get<float>(2));
}

void TalkPopUI::View::Show(std::string text, const Vector3& position, float seconds)
{
    _main.SetPosition(position);
    _typewriter.Clear();
    _typewriter.SetText(std::move(text));
    _time.Start(seconds);
}

void TalkPopUI::View::OnUpdate()
{
    if (_time.RunsOut())
        Close();
}
}
