/*
 * Declares the battle HUD in two layers: BattleUI holds the figures that must outlive or precede
 * the view, and the nested View holds the widgets and effects. Callers use the outer setters,
 * which store a value and forward it through _view. The view in turn handles clicks, skill events
 * and the stepping of its sprites. Its widgets are references bound in member initialisers, so the
 * order of the declarations matters.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ProgressView.h"
#include "Game/UI/Items/FlyingSprites.h"
#include "Game/UI/Screens.h"
#include "Game/UI/Subscriptions.h"

namespace pb
{
class StItemElem;
}

namespace Game
{
struct PlayerOpSkillEvent;

/// The battle's HUD. It remembers what it is told before its view exists, and its points are screen points.
/// Opened with {int level, int enemy cap}.
class BattleUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

    private:
        // The outer class calls the view's private methods and writes to its widgets directly; C++
        // gives an enclosing class no such access by itself.
        friend class BattleUI;

        void OnCreate() override;
        void OnUpdate() override;
        void OnShow(int level, int enemyMaxCount);
        void OnClose();

        // Reads the cap from the bar for its label, so the bar's maximum must be set first.
        void SetEnemyCount(int count, float seconds) const;
        // Takes any value as the new peak; the outer SetDps does the comparing.
        void SetDps(int dps);
        void SetTallies(int coinCount, int petCount) const;

        void OnPlayerOpSkill(const PlayerOpSkillEvent& event);
        void SetAuto(bool on) const;
        void RefreshAuto() const;

        Text& _levelText = Safe().Child<Text>("top/leve");
        ProgressView& _progressAni = RegisterView<ProgressView>(Safe().Child("top/processAni"));
        Text& _lastWaveText = Safe().Child<Text>("top/last");
        Text& _nextWaveTime = Safe().Child<Text>("top/time");
        Text& _dropCoinText = Safe().Child<Text>("top/Gold/num");
        Text& _dropPetText = Safe().Child<Text>("top/Box/num");
        Transform& _auto = Safe().Child("bottom/auto");
        Transform& _dps = Safe().Child("bottom/dps");
        // Must stay below _dps, which it searches.
        Text& _dpsText = _dps.Child<Text>("num");
        Transform& _boolRedPoint = Safe().Child("bottom/book/badge");

        Transform& _cacheRoot = Child("cache");
        Transform& _coinIcon = Safe().Child("top/Gold/icon");
        Transform& _petIcon = Safe().Child("top/Box/icon");
        // The pools are built from the icons and _cacheRoot above, so those must be declared
        // first.
        FlyingSprites _coins{_coinIcon, _coinIcon, Safe(), _cacheRoot};
        FlyingSprites _pets{_petIcon, _petIcon, Safe(), _cacheRoot};
        // Looks up a node inside the progress bar, so _progressAni must already be bound.
        FlyingSprites _souls{Child("soul"), _progressAni.Child("Fill Area/Fill/node"), Safe(), _cacheRoot};
        // Highest figure shown since the last close; OnClose puts it back to 0.
        int _maxDps = 0;
        Subscriptions _events;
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
    UIDescription GetDescription() const override { return DescribeScreen("Battle/Battle", UILayer::Normal); }
    void OnShow(const Args& args) override;
    void OnClose() override;

    // Null until the first OnShow, which is why the setters test it before forwarding.
    View* _view = nullptr;
    int _enemyCurrentCount = 0;
    int _enemyMaxCount = 0;  ///< 0 until it differs from the cap that the screen was opened with.
    std::string _lastWaveStr;
    std::string _nextTimeStr;
    bool _nextTimeShow = false;
    // Totals since the last close, counted even while there is no view.
    int _coinCount = 0;
    int _petCount = 0;
};
}
