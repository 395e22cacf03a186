#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Render/Camera.h"
#include "Frameworks/Velkor/Gesture/Listeners.h"
#include "Game/Fish/FishItem.h"
#include "Game/Save/SaveTypes.h"
#include "pb/fish.pb.h"

#include <array>

namespace Game::Fish
{
/// The fishing scene. The server decides what bites; the field decides when, and the player whether it is landed.
///
///     idle --bait chosen--> waiting --a fish reaches the hook--> ready --timing game--> showing the catch, or idle
///
/// It is built once and lasts for the whole run, as does its scene. A cast outlasts a visit: `Start` resumes it.
class FishField
{
public:
    explicit FishField(SceneObject& root);
    FishField(const FishField&) = delete;
    FishField& operator=(const FishField&) = delete;

    void Start();
    void Update();

    /// Hides the scene.
    void End() { _root.SetActive(false); }

    /// Lets go of the fish, and of what the scene shows of the cast.
    void Dispose();

private:
    /// Where a pet fishes in pet mode.
    struct PetSpot
    {
        explicit PetSpot(const Transform& spot);

        SkeletonAnimation& Water;
        SkeletonAnimation& Raft;
        Animator& Rod;
        Transform& Bait;
    };

    void FixScale();
    void SetMode(bool isHero);
    void SetHeroMode(bool isFishing);
    void OnClick(const ClickInfo& tap);

    void BeginHeroFish(const pb::StItemElem& bait);
    void SetFishEvent(const pb::FishingElem& fishingElem);
    void UpdateFishEvent();
    void EndHeroFish(bool success);
    void ShowCatch(const ItemList& fishes);
    void ClearFishEvent();
    void HeroTalk() const;

    void UpdateFishes();
    void CreateFishes();
    [[nodiscard]] std::pair<Vector3, Vector3> GetRandomFishPos() const;

    /// A point at any height beyond the side of the screen that `corner` is on.
    [[nodiscard]] Vector3 GetPointBeyond(const Vector3& corner) const;

    /// A `time` of 0 or less is drawn at random.
    [[nodiscard]] std::shared_ptr<FishItem> CreateFish(const Vector3& startPos, const Vector3& endPos, float time,
                                                       float timeRatio) const;

    [[nodiscard]] bool IsShown() const { return _root.Owner().IsActive(); }

    Transform& _root;
    Camera& _camera = _root.Child<Camera>("Camera");
    Transform& _bg = _root.Child("Bg");
    Transform& _field = _root.Child("Field");
    Transform& _heroPos = _field.Child("Bridge/HeroPos");
    Animator& _hero = _heroPos.Child<Animator>("Hero");
    Transform& _heroBait = _heroPos.Child("Hero/Bait/Center");
    Transform& _petObj = _field.Child("Pets");
    std::array<PetSpot, 2> _pets{PetSpot(_petObj.Child("1")), PetSpot(_petObj.Child("2"))};
    SkeletonAnimation& _fishBait = _field.Child<SkeletonAnimation>("FishBait");
    SkeletonAnimation& _fishBucket = _field.Child<SkeletonAnimation>("FishBucket");
    Transform& _fishes = _field.Child("Fishes");

    // The screen's corners, in the world.
    Vector3 _screenMin{0};
    Vector3 _screenMax{0};

    // Seconds since `Start`.
    float _time = 0;
    float _createFishTime = 0;
    float _talkTime = 0;

    std::vector<std::shared_ptr<FishItem>> _fishItems;  ///< Those that only pass by.
    std::shared_ptr<FishItem> _currentItem;             ///< The one that comes to the hook.

    bool _heroMode = false;
    bool _isHeroFishing = false;  ///< The line is in the water, or the catch is being shown.
    bool _isHeroFishReady = false;
    std::optional<pb::FishingElem> _currentFishEvent;
    ServerDateTime _startFishTime;
    ServerDateTime _endFishTime;  ///< When the fish is meant to bite.
    int _randomTime = 0;          ///< The seconds between those two.
};
}
