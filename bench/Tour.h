#pragma once

#include "Engine/Render/DrawList.h"
#include "Support/Angling.h"

namespace Bench
{
/// A hoarder, with 300 pets and 200 mails, who goes through every scene and screen of the real game.
class Tour : public Testing::Angling<Testing::Journey>
{
protected:
    /// Logs in. The tour begins there.
    void BootHoarder();
    void VisitEverything();

    /// Follows each stop, when its screen has come to rest.
    virtual void OnVisited(std::string_view stop) = 0;

    /// What the last frame shows.
    const Engine::DrawList& Record();

    /// On the pixels of a window that fits a common desktop.
    void Draw();

private:
    void VisitHome();
    void VisitCove();
    void VisitBattle();
    void Rest(std::string_view stop);

    template <class UI>
    void Arrive()
    {
        WaitFor<UI>();
        Rest(Engine::TypeName(typeid(UI)));
    }

    template <class UI>
    void Glance(Velkor::Args args = {})
    {
        Game::OpenUI<UI>(std::move(args));
        Arrive<UI>();
        Game::CloseUI<UI>();
    }

    Engine::DrawList _list{Host.ScreenSize};
};
}
