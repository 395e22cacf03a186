#pragma once

#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Data/DataManager.h"

#include "Gameconfig/logic.pb.h"

namespace Game
{
class BattleClientBulletView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;
};

/// A projectile with a picture. Only the picture flies: the projectile's own position stays where it was launched.
template <class Self, class Base>
class ClientProjectile : public ClientEntity<Self, Base, BattleClientBulletView>
{
protected:
    [[nodiscard]] const BulletviewBean& ViewConfig() const
    {
        return DataManager::Instance().GetBulletViewConfig(this->BulletConfig().type());
    }

    void ShowPicture(Transform& parent, Action onShown = {})
    {
        this->Show(parent, BattleViewInfo::GetInfo(ViewConfig()), std::move(onShown));
    }

    /// In each step of the flight in which there is a picture.
    virtual void MovePicture(Transform& picture) const = 0;

private:
    void OnUpdate(float deltaTime) final
    {
        Base::OnUpdate(deltaTime);
        if (this->_view)
            MovePicture(this->_view->Root());
    }
};
}
