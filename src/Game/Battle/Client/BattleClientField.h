#pragma once

#include "Game/Battle/Logic/BattleField.h"

#include <deque>

namespace Engine
{
class Camera;
class SceneObject;
class Transform;
}

namespace Game
{
class BattleClientTimeView;
class BattleSkillUI;
class BattleUI;
class GuideUI;
struct BattleViewInfo;

/// The battle as it is seen and touched. It makes entities that have views, takes the player's taps and casts, and
/// feeds the HUD. One is made for the whole run.
///
/// It stands still for as long as there is any reason to: `SetPause`, an open pause dialog, book or skill choice, or
/// one of its own two guides. They may come and go in any order.
class BattleClientField final : public BattleField
{
public:
    using OnEffect = std::function<void(BattleClientTimeView&)>;

    /// The battle scene's root, with the children "Camera", "Bg" and "Field".
    explicit BattleClientField(SceneObject& sceneObject);

    void Start(int levelIndex) override;
    BattleState ExecFrame(float deltaTime) override;
    void SetPause(bool pause) override;
    /// Nothing of this battle shows afterwards, whatever was still waiting or loading.
    void Dispose() override;
    void SetActive(bool active) override;
    void IncEnemyCount(int value) override;

    /// The layer beneath all screens that holds the bars and the numbers.
    [[nodiscard]] static Transform& Hud();
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& worldPosition) const override;
    /// Below 1 on a screen too small for the full path.
    [[nodiscard]] float GetIslandScale() const;

    /// A name that is no effect's shows nothing. A negative time lasts until the battle is disposed.
    void CreateEff(std::string_view name, const Vector3& position, float time, const Vector3& scale) override;
    void CreateEff(std::string_view name, const Vector3& position, float time, const Vector3& scale, OnEffect callback);
    /// Shows `value` for `time` seconds, `offsetY` world units above `pos`, after `delay` seconds.
    void CreateNum(const Vector3& pos, int colorIndex, int value, float offsetY, float time, float delay);
    /// Counts towards the damage of the last 60 frames.
    void RecordDmg(int value);
    /// Disposes a dead entity after `seconds`, or with the battle if that ends sooner.
    void KeepCorpse(BattleEntity& corpse, float seconds);

private:
    // The factory, in BattleClientFieldCreation.cpp.
    Made<BattleGround> CreateGround(int id) override;
    Made<BattleHero> CreateHero(int id, int heroType) override;
    Made<BattlePet> CreatePet(int id, int petType, int index) override;
    Made<BattleEnemy> CreateEnemy(int id, int type, const Vector3& pos, const LevelorderBean& waveConfig) override;
    Made<BattleDrop> CreateDrop(int id, const Vector3& position) override;
    Made<BattleBullet> CreateBullet(int id, int bulletType, const BulletAttr& bulletAttr, const Vector3& position,
                                    int targetId, float rotation) override;
    Made<BattleFollowBullet> CreateFollowBullet(int id, int bulletType, const BulletAttr& bulletAttr,
                                                const Vector3& position, int targetId, Skill_208& skill) override;
    Made<BattleSkillBullet> CreateSkillBullet(int id, int type, const Vector3& startPos, const Vector3& endPos,
                                              float areaScale, float rotation) override;
    Made<BattleLightningChain> CreateLightningChain(int id, Skill_202& skill, BattleUnit& target) override;
    Made<BattleRotateLightning> CreateRotateLightning(int id, Skill_207& skill, float angle) override;
    Made<BattleBuff> CreateBuff(int id, Const effName, int fromId, BattleBuffEntity& receiver, float lifeTime,
                                BuffArgs args) override;
    /// Loads a view that this field steps for `time` seconds.
    template <class View>
    void LoadTimeView(const BattleViewInfo& info, float time, std::function<void(View&)> place);

    // The player's part, in BattleClientFieldInput.cpp.
    void OnTap(Vector2 screenPoint);
    /// Takes a drop off the field and offers its skills, unless it is gone.
    void PickUp(int dropId);
    void OnDropClick();
    void OnSkillChosen(int chosen);
    void OnDropSkill() const;
    void OnCast(BattleSkill& skill, std::optional<Vector3> screenPoint) const;
    void GuideToFirstMonster();
    /// Holds the battle and points at a place in the world.
    GuideUI& ShowGuide(int type, const Vector3& position);
    void RefreshPause();

    [[nodiscard]] const std::vector<Vector3>& GetEnemyMovePositions() const override { return _enemyMovePositions; }
    /// In the plane of the battle.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    void CulEnemyMovePositions(Vector2 screenMax);

    void OnUpdate(float deltaTime) override;
    void UpdateTimeViews(float deltaTime);
    void UpdateWaves();
    void CloseScreens();
    void ColItemReward(const Vector3& pos, const ItemList& items) override;
    void ColPetReward(const Vector3& pos, const std::vector<int>& petTypes) override;

    Ref<Transform> _transform;
    Ref<Camera> _camera;
    Ref<Transform> _root;  ///< The parent of every view in the world.
    std::vector<Vector3> _enemyMovePositions;

    // Both are open from `Start` until `Dispose`.
    BattleUI* _battleUI = nullptr;
    BattleSkillUI* _skillUI = nullptr;

    int _disposals = 0;  ///< Tells a late view which battle asked for it.
    std::vector<BattleClientTimeView*> _timeViews;
    std::vector<std::shared_ptr<BattleEntity>> _corpses;
    std::deque<int> _dmgRecords;  ///< One for each frame, the newest last.
    int _lastShowEnemyTipsIndex = 0;

    bool _isPauseRequested = false;
    bool _isGuiding = false;
};
}
