/*
 * Runs the battle HUD by storing each figure in the screen object and passing it to the view once
 * there is one. Figures that arrive early, such as the enemy cap, the tallies and the wave texts,
 * wait in the fields until OnShow replays them. Rewards add to the tallies and send sprites across
 * the screen, which the view's OnUpdate then steps. The auto-skill button keeps its state in the
 * player preferences, and stays hidden until the player has cast enough skills by hand or finished
 * its guide.
 */
#include "Game/UI/Battle/BattleUI.h"

#include "Engine/Animation/Tween.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/Battle/BattlePrefs.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Events/PlayerOpSkillEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/Guides.h"

namespace Game
{
namespace
{
constexpr float COUNT_BAR_SECONDS = 0.5f;
constexpr float COIN_SECONDS = 0.5f;
constexpr float PET_SECONDS = 0.3f;
constexpr float SOUL_SECONDS = 0.5f;
// Turns an amount of gold into a number of flying coins, in GainItemReward.
constexpr int GOLD_PER_COIN = 10;
constexpr int MAX_COINS = 3;

// OnShow tests this against the saved count and OnPlayerOpSkill against the event's, so the button
// appears at the same cast either way.
constexpr int CASTS_BEFORE_AUTO = 3;
constexpr float AUTO_TURN_SECONDS = 2;
constexpr int AUTO_OFF_LOOK = 1;
constexpr int AUTO_ON_LOOK = 2;
}

void BattleUI::OnShow(const Args& args)
{
    _view = GetView<View>();
    // A cap set before the screen opened wins over the argument: with 40 stored and 30 passed, the
    // bar gets 40. This goes before SetEnemyCount, whose label reads the cap back from the bar.
    _view->OnShow(args.Get<int>(0), _enemyMaxCount != 0 ? _enemyMaxCount : args.Get<int>(1));
    _view->SetEnemyCount(_enemyCurrentCount, 0);
    _view->SetTallies(_coinCount, _petCount);
    SetLastWaveStr(_lastWaveStr);
    SetNextTimeStr(_nextTimeStr);
    ShowNextTime(_nextTimeShow);
}

void BattleUI::OnClose()
{
    _lastWaveStr.clear();
    // Zeroing the cap lets the next OnShow fall back to its argument.
    _enemyCurrentCount = _enemyMaxCount = _coinCount = _petCount = 0;
    if (_view)
        _view->OnClose();
}

void BattleUI::SetEnemyCount(int count)
{
    _enemyCurrentCount = count;
    if (_view)
        _view->SetEnemyCount(count, COUNT_BAR_SECONDS);
}

void BattleUI::SetEnemyMaxCount(int max)
{
    _enemyMaxCount = max;
    if (_view)
        _view->_progressAni.SetMaxValue(static_cast<float>(max));
}

void BattleUI::SetDps(int dps)
{
    // The peak is kept in the view: 120, then 90, then 150 shows 120, 120 and 150.
    if (_view && dps > _view->_maxDps)
        _view->SetDps(dps);
}

void BattleUI::SetLastWaveStr(std::string str)
{
    _lastWaveStr = std::move(str);
    if (_view)
        _view->_lastWaveText.SetText(_lastWaveStr);
}

void BattleUI::SetNextTimeStr(std::string str)
{
    _nextTimeStr = std::move(str);
    if (_view)
        _view->_nextWaveTime.SetText(_nextTimeStr);
}

void BattleUI::ShowNextTime(bool show)
{
    _nextTimeShow = show;
    if (_view)
        _view->_nextWaveTime.SetActive(show);
}

void BattleUI::GainItemReward(const Vector3& point, const pb::StItemElem& item)
{
    const auto count = static_cast<int>(item.count());
    // Counted before the view is tested, so that gold gained without a view still shows up in the
    // tallies at OnShow.
    _coinCount += count;
    if (!_view)
        return;
    _view->SetTallies(_coinCount, _petCount);
    // The division rounds down and the clamp keeps the result from 1 to 3: 7 gold gives 0 and so
    // one coin, 25 gives two, and 100 gives 10 and so three.
    _view->_coins.Scatter(point, std::clamp(count / GOLD_PER_COIN, 1, MAX_COINS), COIN_SECONDS);
}

void BattleUI::GainPetReward(const Vector3& point)
{
    ++_petCount;
    if (!_view)
        return;
    _view->SetTallies(_coinCount, _petCount);
    _view->_pets.Scatter(point, 1, PET_SECONDS);
}

void BattleUI::CreateEnemy(const Vector3& point)
{
    // Nothing is stored for later: a soul is only an effect.
    if (_view)
        _view->_souls.Launch(point, SOUL_SECONDS);
}

void BattleUI::View::OnCreate()
{
    UIHelper::SetOnClick(Safe().Child("top/Button"), [] {
        RaiseBattleEvent(BattleEvent::Op::Pause);
        OpenUI<BattlePauseUI>();
    });
    UIHelper::SetOnClick(Safe().Child("bottom/book"), [] {
        // BookUI::OnClose raises the matching Continue.
        RaiseBattleEvent(BattleEvent::Op::Pause);
        OpenUI<BookUI>();
    });
    UIHelper::SetOnClick(_auto, [this] {
        // Flips the saved setting, then dismisses the guide that OnPlayerOpSkill may have started
        // on this button.
        SetAuto(!IsAutoSkillOn());
        CloseUI<GuideUI>();
    });
}

void BattleUI::View::OnUpdate()
{
    // A new pool must join this list and the one in OnClose.
    for (FlyingSprites* sprites : {&_coins, &_pets, &_souls})
    {
        sprites->Update();
        sprites->ParkArrived();
    }
    // Polled, so that the badge follows rewards claimed in the book without an event.
    _boolRedPoint.SetActive(Role().HasNoRewardIll());
}

void BattleUI::View::OnShow(int level, int enemyMaxCount)
{
    // Paired with the Clear in OnClose; without it, a reopened screen would handle each cast
    // twice.
    _events.Add<PlayerOpSkillEvent>(this, &View::OnPlayerOpSkill);
    _progressAni.SetMaxValue(static_cast<float>(enemyMaxCount));
    _levelText.SetText(Localize("LEVEL_INDEX", level));

    _auto.SetActive(Role().IsGuideFinish(Guide::AUTO_SKILL) ||
                    PlayerPrefsManager::Instance().GetInt(PLAYER_OP_SKILL_COUNT) >= CASTS_BEFORE_AUTO);
    RefreshAuto();
}

void BattleUI::View::OnClose()
{
    _events.Clear();
    for (FlyingSprites* sprites : {&_coins, &_pets, &_souls})
        sprites->ParkAll();
    // Resets the peak too; otherwise the next battle's figures would stay hidden until they beat
    // this one's.
    SetDps(0);
}

void BattleUI::View::SetEnemyCount(int count, float seconds) const
{
    _progressAni.SetProgress(static_cast<float>(count), seconds);
    // With 12 enemies and a cap of 40, the text gets 12 and 40.
    _progressAni.SetText(Localize("MONSTER_COUNT", count, static_cast<int>(_progressAni.GetMaxValue())));
}

void BattleUI::View::SetDps(int dps)
{
    _maxDps = dps;
    _dps.SetActive(dps > 0);
    _dpsText.SetText(std::to_string(dps));
}

void BattleUI::View::SetTallies(int coinCount, int petCount) const
{
    _dropCoinText.SetText(std::to_string(coinCount));
    _dropPetText.SetText(std::to_string(petCount));
}

void BattleUI::View::OnPlayerOpSkill(const PlayerOpSkillEvent& event)
{
    if (event.Count < CASTS_BEFORE_AUTO)
        return;
    _auto.SetActive(true);
    if (Role().IsGuideFinish(Guide::AUTO_SKILL))
        return;
    // The guided tap flips the setting, so it must start from off for that tap to turn it on.
    SetAuto(false);
    StartGuide(Guide::AUTO_SKILL, _auto);
}

void BattleUI::View::SetAuto(bool on) const
{
    // Saved first, because RefreshAuto asks IsAutoSkillOn instead of taking the value.
    PlayerPrefsManager::Instance().SaveBool(HERO_AUTO_SKILL, on);
    RefreshAuto();
}

void BattleUI::View::RefreshAuto() const
{
    Transform& dial = _auto.Child("bg");
    dial.Get<SpriteList>().Use(IsAutoSkillOn() ? AUTO_ON_LOOK : AUTO_OFF_LOOK);
    // The loop has no end of its own, so the old one is stopped both when the setting goes off and
    // before another starts.
    Tween::Cancel(dial);
    if (IsAutoSkillOn())
        Tween::Value(dial, 0, 360, AUTO_TURN_SECONDS, [&dial](float angle) { dial.SetLocalRotation(angle); }).Loop();
}
}
