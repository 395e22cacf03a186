/*
 * Keeps the state of a single buff: its kind, source, receiver, numbers and remaining life. Init
 * sets these up, the Union functions strengthen a buff that is already held instead of stacking
 * another, and OnUpdate ends it once its time has passed its life. Running out goes through
 * Dispose(true), which calls the finish callback; a plain Dispose() drops that callback unheard.
 */
#include "Game/Battle/Logic/Buffs/BattleBuff.h"

#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Logic/BattleField.h"

namespace Game
{
using enum Gameconfig::Const;

const std::set<Const> BattleBuff::ALL_BUFF{EFF_BAIT,      EFF_TAUNT,       EFF_STUN,
                                           EFF_BLOOD,     EFF_CHILL,       EFF_FROZEN,
                                           EFF_INDUCTION, EFF_HP_RECOVER,  EFF_DMG_INCREASE_TO_HIGH_HP,
                                           EFF_POISON,    EFF_POISON_AREA, EFF_POISON_DOT_AREA,
                                           EFF_BOOM_DUCK};
const std::set<Const> BattleBuff::BUFF{EFF_HP_RECOVER, EFF_DMG_INCREASE_TO_HIGH_HP, EFF_POISON_DOT_AREA,
                                       EFF_IMMUNITY_DOT};
const std::set<Const> BattleBuff::DEBUFF{EFF_TAUNT,  EFF_STUN,      EFF_BLOOD, EFF_CHILL,
                                         EFF_FROZEN, EFF_INDUCTION, EFF_POISON};

void BattleBuff::Init(BattleField& field, int id, Const eff, int fromId, BattleBuffEntity& receiver, float lifeTime,
                      BuffArgs args)
{
    BattleEntity::Init(field, id);
    EffName = eff;
    FromUnitId = fromId;
    Receiver = &receiver;
    IsClone = false;
    _lifeTime = lifeTime;
    _args = std::move(args);
    _onFinish = nullptr;
}

bool BattleBuff::Covers(const Vector3& position) const
{
    // Argument 0 is read as the radius, so this has meaning only for kinds that cover an area;
    // other kinds keep a different number there.
    return BattleUtils::Reaches(Position(), position, GetArg(BuffArg::RADIUS));
}

void BattleBuff::UnionTime(float time)
{
    // Life is counted from the start of the buff, so the time already spent is added back. With a
    // life of 5 and 3 seconds gone, asking for 4 sets the life to 7, while asking for 1 changes
    // nothing.
    if (_lifeTime >= 0 && _lifeTime - _time < time)
        _lifeTime = _time + time;
}

void BattleBuff::IncLifeTime(float time)
{
    if (_lifeTime >= 0)
        _lifeTime += time;
}

void BattleBuff::UnionArgs(const BuffArgs& args)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        // Numbers beyond the end are appended: 10, 500 joined with 20, 300, 5 becomes 20, 500, 5.
        if (i < _args.size())
            _args[i] = std::max(_args[i], args[i]);
        else
            _args.push_back(args[i]);
    }
}

std::shared_ptr<BattleBuff> BattleBuff::Clone() const
{
    // Making the copy runs a fresh set-up that clears the clone mark and the callback, so the
    // running state is copied over afterwards. The callback is shared in effect: it can run once
    // for the original and once for the clone.
    auto clone = _field->CreateBuff(ID(), EffName, FromUnitId, *Receiver, _lifeTime, _args);
    clone->SetPosition(Position());
    clone->SetScale(Scale());
    clone->IsClone = true;
    clone->_time = _time;
    clone->_isAlive = _isAlive;
    clone->_onFinish = _onFinish;
    return clone;
}

void BattleBuff::Dispose()
{
    BattleEntity::Dispose();
    _onFinish = nullptr;
    IsClone = false;
}

void BattleBuff::Dispose(bool finish)
{
    // The callback has to run first, since Dispose() clears it.
    if (finish)
        Invoke(_onFinish);
    Dispose();
}

void BattleBuff::OnUpdate(float)
{
    if (_lifeTime > 0 && _time > _lifeTime)
        Dispose(true);
}
}
