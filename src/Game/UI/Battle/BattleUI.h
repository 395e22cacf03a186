#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Game/Common.h"
#include "Game/UI/Battle/FlyingSprites.h"

namespace Engine
{
class Text;
}

namespace Velkor::UI
{
class ProgressView;
}

namespace pb
{
class StItemElem;
}

namespace Game
{
struct PlayerOpSkillEvent;

/// The battle's HUD, opened with the stage and the enemy cap. It remembers what it is told before its view exists.
///
/// Points are screen points.
class BattleUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui);

    private:
        friend class BattleUI;

        void OnUpdate() override;
        void OnShow(int level, int enemyMaxCount);
        void OnClose();

        void SetEnemyCount(int count, float seconds) const;
        void SetDps(int dps);
        void SetTallies(int coinCount, int petCount) const;

        void OnPlayerOpSkill(const PlayerOpSkillEvent& event);
        void SetAuto(bool on) const;
        void RefreshAuto() const;

        Text& _levelText;
        ProgressView& _progressAni;
        Text& _lastWaveText;
        Text& _nextWaveTime;
        Text& _dropCoinText;
        Text& _dropPetText;
        RectTransform& _auto;
        Transform& _dps;
        Text& _dpsText;
        Transform& _boolRedPoint;
        FlyingSprites _coins;
        FlyingSprites _pets;
        FlyingSprites _souls;
        int _maxDps = 0;
    };

    void SetEnemyCount(int count);
    void SetEnemyMaxCount(int max);

    /// Shows the highest figure of the battle so far.
    void SetDps(int dps);

    void SetLastWaveStr(std::string str);
    void SetNextTimeStr(std::string str);
    void ShowNextTime(bool show);

    void GainItemReward(const Vector3& point, const pb::StItemElem& item);
    void GainPetReward(const Vector3& point);
    void CreateEnemy(const Vector3& point);

private:
    UIDescription GetDescription() const override;
    void OnShow(const Args& args) override;
    void OnClose() override;

    View* _view = nullptr;
    int _enemyCurrentCount = 0;
    int _enemyMaxCount = 0;  ///< 0 until it differs from the cap that the screen was opened with.
    std::string _lastWaveStr;
    std::string _nextTimeStr;
    bool _nextTimeShow = false;
    int _coinCount = 0;
    int _petCount = 0;
};
}
