/*
 * Puts the battle's logic on screen: it extends the steps of `BattleField` with screens, rewards,
 * corpses and a damage display. `Start` runs the logic first and then opens the screens, which
 * `OnUpdate` feeds each time after the logic has moved on. `Dispose` ends the logic, then clears
 * the corpses and timed views, closes the screens and resets the counters. `_battleUI` is null
 * while the screens are closed, and code that can run then has to check it.
 */
#include "Game/Battle/Client/BattleClientField.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"
#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Client/Views/BattleClientTimeView.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleEnemyTipsUI.h"
#include "Game/UI/Battle/BattleSkillUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/GuideUI.h"

#include "Gameconfig/level.pb.h"

#include <numeric>

namespace Game
{
namespace
{
constexpr Vector2 BACKGROUND_SIZE{7, 12};
constexpr int DMG_RECORD_FRAMES = 60;
constexpr int ELITE_WAVE = 1;
constexpr int BOSS_WAVE = 2;
}

BattleClientField::BattleClientField(SceneObject& sceneObject)
    : _transform(sceneObject.GetTransform()), _camera(_transform->Child<Camera>("Camera")),
      _root(_transform->Child("Field"))
{
    const Vector2 screenMax = ScreenToWorldPoint(CanvasManager::Instance().GetScreenResolution());
    // The corner is half the screen, hence the doubling. The larger ratio wins so that no edge
    // stays bare: a corner of (7, 18) gives 2 and 3, so the scale is 3.
    const Vector2 cover = 2.0f * screenMax / BACKGROUND_SIZE;
    _transform->Child("Bg").SetLocalScale(std::max(cover.x, cover.y));
    CulEnemyMovePositions(screenMax);

    const auto onTap = [this](const ClickInfo& tap) { OnTap(tap.Position); };
    sceneObject.Add<GestureBehaviour>().SetOnClickListener(ClickListener(onTap));
}

void BattleClientField::Start(int levelIndex)
{
    SetActive(true);
    BattleField::Start(levelIndex);
    // The screens need the enemy count and the hero's position, so they open after the logic has
    // started.
    _battleUI = &OpenUI<BattleUI>({levelIndex, _maxEnemyCount});
    _skillUI = &OpenUI<BattleSkillUI>({WorldToScreenPoint(GetHero().Position())});
    _skillUI->SetSkillListener(std::bind_front(&BattleClientField::OnCast, this));
}

BattleState BattleClientField::ExecFrame(float deltaTime)
{
    RefreshPause();
    return BattleField::ExecFrame(deltaTime);
}

void BattleClientField::SetPause(bool pause)
{
    _isPauseRequested = pause;
    RefreshPause();
}

void BattleClientField::Dispose()
{
    ++_disposals;
    BattleField::Dispose();
    for (const auto& corpse : std::exchange(_corpses, {}))
        corpse->Dispose();
    for (BattleClientTimeView* view : std::exchange(_timeViews, {}))
        view->Dispose();

    CloseScreens();
    _dmgRecords.clear();
    _lastShowEnemyTipsIndex = 0;
    _isPauseRequested = _isGuiding = false;
}

void BattleClientField::CloseScreens()
{
    // Any guide that is open during a battle is about it, and a forced one would block the result screen.
    if (_battleUI)
        CloseUI<GuideUI>();
    CloseUI<BattleChooseSkillUI>();
    CloseUI<BattleUI>();
    CloseUI<BattleSkillUI>();
    _battleUI = nullptr;
    _skillUI = nullptr;
}

void BattleClientField::SetActive(bool active)
{
    _transform->SetActive(active);
}

void BattleClientField::IncEnemyCount(int value)
{
    BattleField::IncEnemyCount(value);
    if (_battleUI)
        _battleUI->SetEnemyMaxCount(_maxEnemyCount);
}

Transform& BattleClientField::Hud()
{
    return CanvasManager::Instance().GetHUD("[HUD_BATTLE]");
}

Vector3 BattleClientField::WorldToScreenPoint(const Vector3& worldPosition) const
{
    return _camera->WorldToScreenPoint(worldPosition);
}

float BattleClientField::GetIslandScale() const
{
    // The first corner is the one with both coordinates positive, as `CulEnemyMovePositions`
    // orders them. A corner of (15, 17) gives 15 / 20 = 0.75, and larger screens stop at 1.
    const Vector3& corner = _enemyMovePositions.front();
    return std::min(1.0f, std::min(corner.x, corner.y) / BattleConfig::Enemy::MOVE_OFFSET_X);
}

void BattleClientField::RecordDmg(int value)
{
    if (_dmgRecords.empty())
        _dmgRecords.push_back(0);
    // The last entry belongs to the current frame. The sum is made as a double, so it cannot
    // overflow an int before it is limited.
    _dmgRecords.back() = BattleUtils::Saturate(static_cast<double>(_dmgRecords.back()) + value);
}

void BattleClientField::KeepCorpse(BattleEntity& corpse, float seconds)
{
    _corpses.push_back(Hold(corpse));
    Wait(seconds, [this, &corpse] {
        // Disposal comes before the erase, which may let go of the last hold on the corpse.
        corpse.Dispose();
        std::erase(_corpses, Hold(corpse));
    });
}

Vector3 BattleClientField::ScreenToWorldPoint(Vector2 screenPoint) const
{
    return {Vector2(_camera->ScreenToWorldPoint({screenPoint, 0})), 0};
}

void BattleClientField::CulEnemyMovePositions(Vector2 screenMax)
{
    using namespace BattleConfig::Enemy;
    // A screen corner of (14, 32) gives x = 10 and y = 17, both set by the margins; a large screen
    // gives 20 and 22.
    const float x = std::min(screenMax.x - MOVE_MARGIN_X, MOVE_OFFSET_X);
    const float y = std::min(screenMax.y - MOVE_MARGIN_Y, MOVE_OFFSET_Y);
    _enemyMovePositions = {{x, y, 0}, {x, -y, 0}, {-x, -y, 0}, {-x, y, 0}};
}

void BattleClientField::OnUpdate(float deltaTime)
{
    BattleField::OnUpdate(deltaTime);

    // The logic above has added its damage to the last entry, so a new one is opened for what
    // follows. Dropping the oldest at 60 keeps a sliding window, whose sum is the figure shown as
    // DPS.
    if (_dmgRecords.size() == DMG_RECORD_FRAMES)
        _dmgRecords.pop_front();
    _dmgRecords.push_back(0);

    UpdateTimeViews(deltaTime);
    UpdateWaves();
    _battleUI->SetEnemyCount(static_cast<int>(GetEnemies().size()));
    _battleUI->SetDps(BattleUtils::Saturate(std::accumulate(_dmgRecords.begin(), _dmgRecords.end(), 0.0)));
    _skillUI->SetSkills(GetHero().GetSkillList());
    GuideToFirstMonster();
}

void BattleClientField::UpdateTimeViews(float deltaTime)
{
    for (BattleClientTimeView* view : _timeViews)
        view->Update(deltaTime);
    // Dead views leave only after the loop, since erasing inside it would break the iteration.
    std::erase_if(_timeViews, [](const BattleClientTimeView* view) { return !view->IsAlive(); });
}

void BattleClientField::UpdateWaves()
{
    // Includes the wave at `_waveIndex`: with 10 waves and index 3, 7 are left, and once that wave
    // has begun the text says 6.
    const int wavesLeft = static_cast<int>(_levelWaveConfig.size()) - _waveIndex;
    const bool isBetweenWaves = _enemyIndex == 0 && wavesLeft > 0;
    _battleUI->ShowNextTime(isBetweenWaves);
    if (_enemyIndex > 0)
        _battleUI->SetLastWaveStr(Localize("WAVE_REMAINING", std::max(0, wavesLeft - 1)));
    if (!isBetweenWaves)
        return;

    // Rounded up, so 0.2 seconds still reads as 1.
    const int seconds = BattleUtils::Ceil(_createEnemyTime);
    _battleUI->SetNextTimeStr(Localize("NEXT_WAVE_TIME", seconds));

    const int rank = _levelWaveConfig[_waveIndex]->iselite();
    // The exchange stands last, so a wave is marked as announced only when the other tests pass,
    // and later frames do not open the tip again.
    if (seconds <= 1 && rank >= ELITE_WAVE && std::exchange(_lastShowEnemyTipsIndex, _waveIndex) != _waveIndex)
        OpenUI<BattleEnemyTipsUI>({rank == BOSS_WAVE});
}

void BattleClientField::ColItemReward(const Vector3& pos, const ItemList& items)
{
    BattleField::ColItemReward(pos, items);
    // Only gold is passed on to the battle screen; the base call above gets all the items.
    for (const pb::StItemElem& item : items)
        if (item.itemtype() == ITEM_GOLD)
            _battleUI->GainItemReward(pos, item);
}

void BattleClientField::ColPetReward(const Vector3& pos, const std::vector<int>& petTypes)
{
    BattleField::ColPetReward(pos, petTypes);
    // The screen is not told the pet's type, just called once for each pet.
    for (size_t i = 0; i < petTypes.size(); ++i)
        _battleUI->GainPetReward(pos);
}
}
