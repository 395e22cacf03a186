/*
 * Ages a view on each step and disposes it once its life is up. Dispose also resets the age and
 * the life, so a reused view is permanent until SetLifeTime is called again.
 */
#include "Game/Battle/Client/Views/BattleClientTimeView.h"

namespace Game
{
void BattleClientTimeView::Update(float deltaTime)
{
    _time += deltaTime;
    if (_lifeTime < 0 || _time < _lifeTime)
        OnUpdate(deltaTime);
    else
        Dispose();
}

void BattleClientTimeView::OnResume()
{
    _isAlive = true;
    // A clip that does not loop may have run out in the last use, so it is started again. The name
    // is copied, as Play works on the skeleton it is read from.
    if (_skeletonAnimation && !_skeletonAnimation->IsLooping() && !_skeletonAnimation->CurrentClip().empty())
        Play(std::string(_skeletonAnimation->CurrentClip()));
}

void BattleClientTimeView::Dispose()
{
    BattleClientView::Dispose();
    _isAlive = false;
    _time = 0;
    _lifeTime = PERMANENT;
}
}
