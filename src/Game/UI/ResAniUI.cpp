/*
 * Animates gained items flying from a point on the screen to their counters. Requests wait in a
 * queue until OnShow hands each to GetItem, which rolls the counter, shows the gain beside it and
 * sends off the sprites; a pet flies as its own icon and touches no counter. Sprites are kept by
 * item type for reuse. Each request holds the screen open for a fixed time, and the last to run
 * out closes it.
 */
#include "Game/UI/ResAniUI.h"

#include "Engine/Animation/Tween.h"
#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Components/BlueprintList.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemLooks.h"

namespace Game
{
namespace
{
constexpr float FLIGHT_SECONDS = 0.5f;
// Slightly longer than a flight, so that the screen does not close before the sprites have had
// their 0.5 seconds.
constexpr float REQUEST_SECONDS = 0.6f;
}

ResAniUI::View::Counter::Counter(const Transform& root)
    : Icon(root.Child("icon")), Amount(root.Child<Text>("num")), Gain(root.Child<Text>("add"))
{
    Gain.SetActive(false);
}

void ResAniUI::View::GetItem(const Vector3& pos, int type, int count)
{
    // The three counters first take the record's amounts. This has to come before TextAni, which
    // then sets the affected one back to its old amount.
    for (const int resource : {ITEM_SKARVEL_COIN, ITEM_GOLD, ITEM_HP})
        CounterOf(resource)->Amount.SetText(CounterText(resource, Role().GetRes(resource)));

    if (const Counter* counter = CounterOf(type))
    {
        TextAni(counter->Amount, type, count);
        AddTextAni(counter->Gain, count);
        GetRes(counter->Icon, pos, type, count);
    }
    else if (DataManager::Instance().GetItemType(type) == Const::ITEM_CLASS_PET)
        GetPet(pos, type);

    // Counts overlapping requests: with two of them, the first timer lowers the count to 1 and
    // only the second reaches 0 and closes the screen.
    ++_taskCount;
    AsyncManager::Instance().WaitSeconds(REQUEST_SECONDS, [this] {
        if (--_taskCount == 0)
            Close();
    });
}

void ResAniUI::View::Park()
{
    for (auto& [type, sprites] : _sprites)
        sprites.ParkAll();
}

void ResAniUI::View::OnUpdate()
{
    for (const auto& [type, sprites] : _sprites)
        sprites.Update();
}

// Null means that the type has no counter, which sends GetItem on to its test for pets.
ResAniUI::View::Counter* ResAniUI::View::CounterOf(int type)
{
    switch (type)
    {
    case ITEM_SKARVEL_COIN: return &_coin;
    case ITEM_GOLD: return &_gold;
    case ITEM_HP: return &_strength;
    default: return nullptr;
    }
}

// Rolls a counter up to an amount that the record already holds. With 150 in the record and a gain
// of 50, it starts at 100 and ends at 150.
void ResAniUI::View::TextAni(Text& text, int type, int count)
{
    // Only the gain is tweened, since a float cannot hold a large amount exactly.
    const auto show = [&text, type, start = Role().GetRes(type) - count](float gained) {
        text.SetText(CounterText(type, start + static_cast<int64_t>(gained)));
    };
    // An earlier roll on the same text must end first, or both would write to it. The starting
    // amount is then shown at once, without waiting for the tween's first step.
    Tween::Cancel(text);
    show(0);
    Tween::Value(text, 0, static_cast<float>(count), FLIGHT_SECONDS, show).SetEase(Ease::OutQuad);
}

void ResAniUI::View::AddTextAni(Text& text, int count)
{
    Tween::Cancel(text);
    text.SetActive(true);
    // The sign is written separately, so the absolute value keeps a count of -5 from showing two
    // minus signs.
    text.SetText(fmt::format("{}{}", count > 0 ? '+' : '-', std::abs(count)));
    text.Tint = count > 0 ? Color(0, 1, 0) : Color(1, 0, 0);

    Transform& transform = text.GetTransform();
    const float x = transform.LocalPosition().x;
    transform.SetLocalPosition({x, -30, 0});
    Tween::MoveLocal(transform, {x, -5, 0}, FLIGHT_SECONDS);
    // The fade ends at 0.2 and not at 0, so the text has to be hidden when it completes.
    Tween::Value(text, 1, 0.2f, FLIGHT_SECONDS, [&text](float alpha) { text.Tint.A = alpha; }).OnComplete([&text] {
        text.SetActive(false);
    });
}

void ResAniUI::View::GetRes(const Transform& icon, const Vector3& pos, int type, int count)
{
    // try_emplace builds a set of sprites only for a type not seen before; later gains of that
    // type reuse it.
    FlyingSprites& sprites = _sprites.try_emplace(type, icon, icon, Safe(), _cacheRoot).first->second;
    sprites.Scatter(pos, GetCount(count), FLIGHT_SECONDS);
}

void ResAniUI::View::GetPet(const Vector3& pos, int petType)
{
    // Binds the view and the pet type, so the sprite set can make further sprites without knowing
    // about pets.
    const FlyingSprites::Maker make = std::bind_front(&View::MakePetSprite, this, petType);
    FlyingSprites& sprites = _sprites.try_emplace(petType, make, _pet, Safe(), _cacheRoot).first->second;
    sprites.Launch(pos, FLIGHT_SECONDS, true);
}

SceneObject& ResAniUI::View::MakePetSprite(int petType) const
{
    SceneObject& sprite = *_pet.Get<BlueprintList>().Instantiate("Pet", &Safe());
    ShowIcon(sprite.GetTransform().Child<Image>("Icon"), PetIconName(petType));
    return sprite;
}

void ResAniUI::OnShow(const Args& /*args*/)
{
    // The queue is emptied before the loop, so a request that arrives during it is neither lost
    // nor able to disturb the iteration.
    for (const Args& request : std::exchange(_requests, {}))
        GetView<View>()->GetItem(request.Get<Vector3>(0), request.Get<int>(1), request.Get<int>(2));
}

void ResAniUI::OnClose()
{
    // Requests still waiting are dropped, so the next opening does not replay them.
    _requests.clear();
    if (View* view = GetView<View>())
        view->Park();
}
}
