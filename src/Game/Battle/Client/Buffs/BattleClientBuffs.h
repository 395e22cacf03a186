#pragma once

#include "Game/Battle/Client/Pooled.h"
#include "Game/Battle/Client/ViewSlot.h"
#include "Game/Battle/Client/Views/BattleClientBuffView.h"
#include "Game/Battle/Logic/Buffs/BattleBuffEntity.h"
#include "Game/Battle/Logic/Buffs/PeriodicBuffs.h"

namespace Game
{
/// Loads the view of the buff's kind, if that has one, and hangs it on the receiver before it calls back.
void CreateBuffView(BattleBuff& buff, std::function<void(BattleClientBuffView&)> onViewAttach);

/// A buff on a unit. All those of one kind share a mark, which the unit keeps.
template <class Rules>
class MarkedBuff final : public Pooled<MarkedBuff<Rules>, Rules>
{
public:
    void OnAttach(bool isFirst) override
    {
        if (isFirst)
            CreateBuffView(*this, [this](BattleClientBuffView& view) { OnViewAttach(view); });
    }

    void OnDetach(bool isLast) override
    {
        if (BattleView* mark = isLast ? this->Receiver->GetBuffView(this->EffName) : nullptr)
        {
            this->Receiver->DetachBuffView(this->EffName);
            mark->Dispose();
        }
    }

private:
    void OnViewAttach(BattleClientBuffView& view) const
    {
        // A kind that ended and came again before the sweep still has its mark.
        if (!this->Receiver->AttachBuffView(this->EffName, view))
            view.Dispose();
    }
};

/// A buff on the ground, with a view of its own at its place.
template <class Rules>
class AreaBuff final : public Pooled<AreaBuff<Rules>, Rules>
{
public:
    void OnAttach(bool /*isFirst*/) override
    {
        CreateBuffView(*this, [this](BattleClientBuffView& view) {
            _view.Keep(view);
            PlaceView();
        });
    }

    void OnDetach(bool /*isLast*/) override { _view.Dispose(); }

    void SetPosition(const Vector3& position) override
    {
        Rules::SetPosition(position);
        PlaceView();
    }

    void SetScale(const Vector3& scale) override
    {
        Rules::SetScale(scale);
        PlaceView();
    }

private:
    void PlaceView() const
    {
        if (!_view)
            return;
        _view->SetPosition(this->Position());
        _view->SetScale(this->Scale());
    }

    ViewSlot<BattleClientBuffView> _view;
};

using BattleClientBuff = MarkedBuff<BattleBuff>;
using BattleClientBloodBuff = MarkedBuff<BattleBloodBuff>;
using BattleClientChillBuff = MarkedBuff<BattleChillBuff>;
using BattleClientPoisonBuff = MarkedBuff<BattlePoisonBuff>;
using BattleClientHpRecoverBuff = MarkedBuff<BattleHpRecoverBuff>;
using BattleClientPoisonDotAreaBuff = MarkedBuff<BattlePoisonDotAreaBuff>;
using BattleClientGroundBuff = AreaBuff<BattleBuff>;
using BattleClientFireAreaBuff = AreaBuff<BattleFireAreaBuff>;
using BattleClientPoisonAreaBuff = AreaBuff<BattlePoisonAreaBuff>;
}
