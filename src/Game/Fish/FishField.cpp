/*
 * Runs the fishing scene: fish that pass by, one cast from bait to catch, and the hero's small
 * talk. Start sets the clocks and, through SetMode, picks up a cast found in the player's record;
 * Update then drives the rest. A tap chooses the bait, SetFishEvent draws the time of the bite,
 * UpdateFishEvent sends a fish to the hook, and another tap opens the timing game that ends in
 * EndHeroFish. _currentFishEvent, _currentItem and _isHeroFishReady describe that cast and are
 * cleared together by ClearFishEvent.
 */
#include "Game/Fish/FishField.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"
#include "Game/Data/DataManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Features.h"
#include "Game/UI/FishBagUI.h"
#include "Game/UI/FishOperationUI.h"
#include "Game/UI/GuideUI.h"
#include "Game/UI/HeroFishBaitUI.h"
#include "Game/UI/TalkPopUI.h"
#include "Gameconfig/fish.pb.h"

namespace Game::Fish
{
namespace
{
const AnimatorKey IDLE_UP("idle_up");
const AnimatorKey IDLE_DOWN("idle_down");
const AnimatorKey DOWN("down");
const AnimatorKey UP("up");
const AnimatorKey UP2("up2");
const AnimatorKey TIP("tip");

/// The view for which the scene is laid out, in world units.
constexpr Vector2 DESIGN_SIZE(7, 13);

constexpr float CREATE_FISH_TIME_MIN = 5;
constexpr float CREATE_FISH_TIME_MAX = 20;
constexpr float CREATE_FISH_COUNT_MIN = 1;
constexpr float CREATE_FISH_COUNT_MAX = 8;
constexpr float CREATE_FISH_MOVE_TIME_MIN = 20;
constexpr float CREATE_FISH_MOVE_TIME_MAX = 120;
constexpr float BEYOND_SCREEN = 1.2f;

/// No fish sets out for the hook in the first seconds of a cast.
constexpr int QUIET_SECONDS = 2;
constexpr float APPROACH_SECONDS = 30;
constexpr float APPROACH_RATIO_MAX = 0.9f;
constexpr float SHOW_CATCH_SECONDS = 2;

constexpr int FIRST_TALK_TIME_MIN = 3;
constexpr int FIRST_TALK_TIME_MAX = 20;
constexpr float TALK_TIME_MIN = 10;
constexpr float TALK_TIME_MAX = 30;
constexpr float TALK_LIFE_MIN = 2;
constexpr float TALK_LIFE_MAX = 5;
constexpr Vector3 TALK_OFFSET(0.2f, 1.4f, 0);

using Talks = std::array<std::string_view, 3>;
// The order of the rows matters, as HeroTalk picks them by number: 0 for idle, 1 for a line in the
// water, 2 for a fish on the hook.
constexpr std::array RANDOM_TALKS = {
    Talks{"FISH_SPEAK_IDLE_1", "FISH_SPEAK_IDLE_2", "FISH_SPEAK_IDLE_3"},
    Talks{"FISH_SPEAK_FISHING_1", "FISH_SPEAK_FISHING_2", "FISH_SPEAK_FISHING_3"},
    Talks{"FISH_SPEAK_BITE_1", "FISH_SPEAK_BITE_2", "FISH_SPEAK_BITE_3"},
};

ServerDateTime ServerTime()
{
    return SaveManager::Instance().Client().ServerTime();
}

std::string ToText(ServerDateTime time)
{
    return DateTime{time}.ToString("yyyy-MM-dd HH:mm:ss");
}
}

FishField::PetSpot::PetSpot(const Transform& spot)
    : Water(spot.Child<SkeletonAnimation>("water")), Raft(spot.Child<SkeletonAnimation>("raft")),
      Rod(spot.Child<Animator>("FishRod")), Bait(spot.Child("FishRod/Bait"))
{
}

FishField::FishField(SceneObject& root) : _root(root.GetTransform())
{
    FixScale();
    root.Add<GestureBehaviour>().SetOnClickListener(ClickListener([this](const ClickInfo& tap) { OnClick(tap); }));
}

void FishField::FixScale()
{
    _screenMin = _camera.ScreenToWorldPoint(Vector3(0));
    _screenMax = _camera.ScreenToWorldPoint({CanvasManager::Instance().GetScreenResolution(), 0});

    const Vector2 scale = 2.0f * Vector2(_screenMax) / DESIGN_SIZE;
    _bg.SetLocalScale(std::max(scale.x, scale.y));
    _field.SetLocalScale(scale.x);
}

void FishField::Start()
{
    _root.SetActive(true);
    _time = 0;
    // Zero makes the first Update create fish at once, and also tells CreateFishes that this is
    // the opening batch.
    _createFishTime = 0;
    _talkTime = static_cast<float>(Random::Range(FIRST_TALK_TIME_MIN, FIRST_TALK_TIME_MAX));
    SetMode(true);
    _fishBait.Play(Features::BAIT_BOX.IsOpen() ? "Idle" : "Idle2", true);
}

// Drops only the field's own copy of the cast. The player's record is not touched here, which is
// what lets SetMode resume the cast.
void FishField::Dispose()
{
    for (const auto& fish : std::exchange(_fishItems, {}))
        fish->Dispose();
    ClearFishEvent();
    _isHeroFishing = false;
}

void FishField::SetMode(bool isHero)
{
    _heroMode = isHero;
    _heroPos.SetActive(isHero);
    _petObj.SetActive(!isHero);

    // An event whose bait type is 0 counts as no cast. For a resumed one SetFishEvent draws a new
    // bite time, still counted from the original start.
    if (const pb::FishingElem* event = Role().GetFishElem(); event && event->baittype() != 0)
    {
        SetHeroMode(true);
        SetFishEvent(*event);
    }
}

void FishField::SetHeroMode(bool isFishing)
{
    _isHeroFishing = isFishing;
    _hero.SetTrigger(isFishing ? IDLE_DOWN : IDLE_UP);
}

// The bait box and the bucket are tested first, so they win over the hero. While the line is out
// and no fish is ready, a tap elsewhere does nothing.
void FishField::OnClick(const ClickInfo& tap)
{
    if (tap.IsOverCanvas || GetUI<GuideUI>())
        return;

    const Vector2 point = _camera.ScreenToWorldPoint({tap.Position, 0});
    if (_fishBait.Bounds().Contains(point))
    {
        if (!Features::BAIT_BOX.IsOpen())
            Features::BAIT_BOX.ShowLocked();
    }
    else if (_fishBucket.Bounds().Contains(point))
        OpenUI<FishBagUI>();
    else if (_heroMode && _isHeroFishReady)
        OpenUI<FishOperationUI>({_currentFishEvent->fishtype()})
            .SetCallback(std::bind_front(&FishField::EndHeroFish, this));
    else if (_heroMode && !_isHeroFishing)
        OpenUI<HeroFishBaitUI>().SetBaitSelectedCallback(std::bind_front(&FishField::BeginHeroFish, this));
}

void FishField::Update()
{
    _time += Time::DeltaTime();
    if (_createFishTime < _time)
    {
        CreateFishes();
        _createFishTime = _time + Random::Range(CREATE_FISH_TIME_MIN, CREATE_FISH_TIME_MAX);
    }

    // The fish move before the event is checked, so an arrival at the hook is noticed in the same
    // frame.
    UpdateFishes();
    if (_currentFishEvent)
        UpdateFishEvent();

    if (_time > _talkTime)
    {
        HeroTalk();
        _talkTime = _time + Random::Range(TALK_TIME_MIN, TALK_TIME_MAX);
    }
}

void FishField::BeginHeroFish(const pb::StItemElem& bait)
{
    Role().StartFish(bait, [this](const pb::FishingElem& event) {
        // The player may have left meanwhile. The next visit then finds the cast in the record.
        if (!IsShown())
            return;
        SetFishEvent(event);
        _isHeroFishing = true;
        _hero.SetTrigger(DOWN);
    });
}

void FishField::SetFishEvent(const pb::FishingElem& fishingElem)
{
    _currentFishEvent = fishingElem;

    // A bait that the table has lost bites at once, so that the line never stays in the water for good.
    const auto* bait = DataManager::Instance().GetFishBait(fishingElem.baittype());
    // The upper bound of an integer range is exclusive. A bait with a minimum of 10 and a maximum
    // of 30 draws 12 to 29 seconds.
    _randomTime = bait ? Random::Range(bait->needtimesecondmin() + QUIET_SECONDS, bait->needtimesecondmax()) : 0;
    _startFishTime = ToDateTime(fishingElem.startfishingtime());
    _endFishTime = _startFishTime + std::chrono::seconds(_randomTime);
}

// Works in two steps: while there is no fish for the hook it waits for the moment to send one, and
// afterwards it waits for that fish to finish its curve.
void FishField::UpdateFishEvent()
{
    if (!_currentItem)
    {
        const ServerDateTime now = ServerTime();
        const float remaining = std::chrono::duration<float>(_endFishTime - now).count();
        // The fish sets out once more than 2 seconds have passed since the cast and fewer than 30
        // remain until the bite.
        if (now - _startFishTime <= std::chrono::seconds(QUIET_SECONDS) || remaining >= APPROACH_SECONDS)
            return;

        const Vector3 start = GetPointBeyond(Random::Range(0, 2) == 1 ? _screenMax : _screenMin);
        // The less time remains, the further along its path the fish starts: with 12 seconds left
        // the ratio is 1 - 12 / 30 = 0.6. An overdue bite would give 1, but the cap of 0.9 leaves
        // a last stretch to be seen. FishItem varies its pace, so the arrival only approximates
        // _endFishTime.
        const float ratio = std::min(APPROACH_RATIO_MAX, 1 - std::max(remaining, 0.0f) / APPROACH_SECONDS);
        _currentItem = CreateFish(start, _heroBait.Position(), APPROACH_SECONDS, ratio);
    }
    else if (!_currentItem->IsAlive() && !_isHeroFishReady)
    {
        // Setting the flag also keeps this branch from running again on later frames.
        _isHeroFishReady = true;
        // A trigger not yet consumed could pull the hero out of the bite pose, so the earlier ones
        // are withdrawn first.
        _hero.ResetTrigger(IDLE_DOWN);
        _hero.ResetTrigger(DOWN);
        _hero.SetTrigger(TIP);
        _currentItem->SetParent(_heroBait);
    }
}

void FishField::EndHeroFish(bool success)
{
    Log::Info("StartFishTime:{} EndFishTime:{} RandomTime:{} CurrentTime:{}", ToText(_startFishTime),
              ToText(_endFishTime), _randomTime, ToText(ServerTime()));

    // What follows depends on the fish returned and not on `success`. With a catch, _isHeroFishing
    // stays set until ShowCatch, so a tap can't open the bait choice during those 2 seconds.
    Role().FinishFish(success, [this](const ItemList& fishes) {
        ClearFishEvent();

        // A hidden hero would keep the trigger for the next visit.
        if (IsShown())
            _hero.SetTrigger(fishes.empty() ? UP : UP2);

        if (fishes.empty())
            _isHeroFishing = false;
        else
            AsyncManager::Instance().WaitSeconds(SHOW_CATCH_SECONDS, [this, fishes] { ShowCatch(fishes); });
    });
}

void FishField::ShowCatch(const ItemList& fishes)
{
    // A quick player may have left, come back and cast again.
    _isHeroFishing = _currentFishEvent.has_value();
    ShowRewards({}, {}, "FISHING_RESULT_TITLE", "FISHING_RESULT_DES", fishes);
}

void FishField::ClearFishEvent()
{
    _currentFishEvent.reset();
    if (const auto fish = std::exchange(_currentItem, nullptr))
        fish->Dispose();
    _isHeroFishReady = false;
}

void FishField::HeroTalk() const
{
    const Vector3 point = _camera.WorldToScreenPoint(_heroPos.Position() + TALK_OFFSET);
    // Readiness is tested first because _isHeroFishing is still true while a fish is on the hook.
    const Talks& talks = RANDOM_TALKS[_isHeroFishReady ? 2 : _isHeroFishing ? 1 : 0];
    const std::string text = Localize(talks[Random::Range(0, static_cast<int>(talks.size()))]);
    OpenUI<TalkPopUI>({text, point, Random::Range(TALK_LIFE_MIN, TALK_LIFE_MAX)});
}

void FishField::UpdateFishes()
{
    // Runs backwards, so that erasing an entry shifts only fish that have already been updated.
    for (auto i = std::ssize(_fishItems) - 1; i >= 0; --i)
    {
        FishItem& fish = *_fishItems[i];
        fish.OnUpdate();
        if (fish.IsAlive())
            continue;
        fish.Dispose();
        _fishItems.erase(_fishItems.begin() + i);
    }
    // The fish for the hook is not removed on arrival, as UpdateFishEvent still has to see that it
    // is done and hang it on the bait.
    if (_currentItem)
        _currentItem->OnUpdate();
}

void FishField::CreateFishes()
{
    // The scene opens with fish already on their way.
    const float ratio = _createFishTime == 0 ? Random::Range(0.0f, 1.0f) : 0;
    // The cast cuts off the fraction, so a draw of 7.9 makes 7 fish.
    const int count = static_cast<int>(Random::Range(CREATE_FISH_COUNT_MIN, CREATE_FISH_COUNT_MAX));
    for (int i = 0; i < count; ++i)
    {
        const auto [start, end] = GetRandomFishPos();
        _fishItems.push_back(CreateFish(start, end, -1, ratio));
    }
}

std::pair<Vector3, Vector3> FishField::GetRandomFishPos() const
{
    if (Random::Range(0, 2) == 0)
        return {GetPointBeyond(_screenMin), GetPointBeyond(_screenMax)};
    return {GetPointBeyond(_screenMax), GetPointBeyond(_screenMin)};
}

// A corner at x = 3.5 gives 1.2 * 3.5 = 4.2, which lies outside the view on that same side; a
// negative x moves out to the left.
Vector3 FishField::GetPointBeyond(const Vector3& corner) const
{
    return {BEYOND_SCREEN * corner.x, Random::Range(_screenMin.y, _screenMax.y), corner.z};
}

std::shared_ptr<FishItem> FishField::CreateFish(const Vector3& startPos, const Vector3& endPos, float time,
                                                float timeRatio) const
{
    // Draws x and y separately inside the box spanned by the two ends, so the control points bend
    // the path without leading it outside that box.
    const auto between = [&] {
        return Vector3{Lerp(startPos.x, endPos.x, Random::Range(0.0f, 1.0f)),
                       Lerp(startPos.y, endPos.y, Random::Range(0.0f, 1.0f)), 0};
    };
    std::shared_ptr<FishItem> fish = SimplePool<FishItem>::Instance().Create();
    const Vector3 ctrl1 = between();
    const Vector3 ctrl2 = between();
    if (time <= 0)
        time = Random::Range(CREATE_FISH_MOVE_TIME_MIN, CREATE_FISH_MOVE_TIME_MAX);
    fish->Init(_fishes, startPos, ctrl1, ctrl2, endPos, time, timeRatio);
    return fish;
}
}
