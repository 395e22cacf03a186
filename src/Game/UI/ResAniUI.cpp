#include "Game/UI/ResAniUI.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Components/BlueprintList.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sprites/SpritesManager.h"
#include "Game/UI/Items/PetItemView.h"

namespace Game
{
namespace
{
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float REQUEST_SECONDS = 0.6f;

/// What a resource's counter reads at that amount.
std::string CounterText(int type, int64_t amount)
{
    if (type == ITEM_HP)
        return fmt::format("{}/{}", amount, DataManager::Instance().GetMaxStrength());
    return std::to_string(amount);
}

int64_t Held(int type)
{
    return Role().GetRes(type);
}
}

void ResAniUI::AniItem::Start(const Vector3& pos, float time, bool scale)
{
    const Vector3 start = GetTransform().Position();
    const float distance = glm::distance(start, pos);
    const Vector3 along = distance > 0.00001f ? (pos - start) / distance : Vector3(0);
    const Vector3 across(along.y, -along.x, 0);
    const auto controlPoint = [&](float from, float to, float bend) {
        const float share = Random::Range(from, to);
        return start + along * distance * share + across * Random::Range(-bend, bend);
    };
    const Vector3 first = controlPoint(-0.5f, 0.5f, OFFSET);
    const Vector3 second = controlPoint(0.5f, 1, OFFSET / 2);

    _bezierCurve.emplace(start, pos, first, second);
    _time = 0;
    _maxLifeTime = time;
    _scale = scale;
}

void ResAniUI::AniItem::Update()
{
    if (!_bezierCurve)
        return;
    _time += Time::DeltaTime();
    const float progress = _time / _maxLifeTime;
    if (progress > 1)
        return Dispose();

    GetTransform().SetPosition(_bezierCurve->GetPoint(progress));
    if (_scale)
        GetTransform().SetLocalScale(1 - progress / 2);
}

ResAniUI::View::Counter::Counter(const Transform& root)
    : Icon(root.Child("icon")), Amount(root.Child<Text>("num")), Gain(root.Child<Text>("add"))
{
    Gain.SetActive(false);
}

void ResAniUI::View::GetItem(const Vector3& pos, int type, int count)
{
    for (const int resource : {ITEM_SKARVEL_COIN, ITEM_GOLD, ITEM_HP})
        CounterOf(resource)->Amount.SetText(CounterText(resource, Held(resource)));

    if (const Counter* counter = CounterOf(type))
    {
        TextAni(counter->Amount, type, count);
        AddTextAni(counter->Gain, count);
        GetRes(counter->Icon, pos, type, count);
    }
    else if (DataManager::Instance().GetItemType(type) == Const::ITEM_CLASS_PET)
        GetPet(pos, type);

    ++_taskCount;
    AsyncManager::Instance().WaitSeconds(REQUEST_SECONDS, [this] {
        if (--_taskCount == 0)
            Close();
    });
}

void ResAniUI::View::Park()
{
    for (auto& [type, sprites] : std::exchange(_currentItems, {}))
        for (std::unique_ptr<AniItem>& sprite : sprites)
        {
            sprite->GetTransform().SetParent(&_cacheRoot);
            sprite->Dispose();
            _resCaches[type].push_back(std::move(sprite));
        }
}

void ResAniUI::View::OnUpdate()
{
    for (const auto& [type, sprites] : _currentItems)
        for (const std::unique_ptr<AniItem>& sprite : sprites)
            sprite->Update();
}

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

void ResAniUI::View::TextAni(Text& text, int type, int count)
{
    // Only the gain is tweened, since a float cannot hold a large amount exactly.
    const auto show = [&text, type, start = Held(type) - count](float gained) {
        text.SetText(CounterText(type, start + static_cast<int64_t>(gained)));
    };
    Tween::Cancel(text);
    show(0);
    Tween::Value(text, 0, static_cast<float>(count), FLIGHT_SECONDS, show).SetEase(Ease::OutQuad);
}

void ResAniUI::View::AddTextAni(Text& text, int count)
{
    Tween::Cancel(text);
    text.SetActive(true);
    text.SetText(fmt::format("{}{}", count > 0 ? '+' : '-', std::abs(count)));
    text.Tint = count > 0 ? Color(0, 1, 0) : Color(1, 0, 0);

    Transform& transform = text.GetTransform();
    const float x = transform.LocalPosition().x;
    transform.SetLocalPosition({x, -30, 0});
    Tween::MoveLocal(transform, {x, -5, 0}, FLIGHT_SECONDS);
    Tween::Value(text, 1, 0.2f, FLIGHT_SECONDS, [&text](float alpha) { text.Tint.A = alpha; }).OnComplete([&text] {
        text.SetActive(false);
    });
}

void ResAniUI::View::GetRes(const Transform& icon, const Vector3& pos, int type, int count)
{
    for (int i = 0; i < GetCount(count); ++i)
    {
        AniItem& sprite = GetItem(&icon, type);
        sprite.GetTransform().SetPosition(pos +
                                          Vector3{Random::Range(-OFFSET, OFFSET), Random::Range(-OFFSET, OFFSET), 0});
        sprite.Start(icon.Position(), FLIGHT_SECONDS, false);
    }
}

void ResAniUI::View::GetPet(const Vector3& pos, int petType)
{
    AniItem& sprite = GetItem(nullptr, petType);
    sprite.GetTransform().SetPosition(pos);
    sprite.Start(_pet.Position(), FLIGHT_SECONDS, true);
}

ResAniUI::AniItem& ResAniUI::View::GetItem(const Transform* icon, int type)
{
    std::vector<std::unique_ptr<AniItem>>& used = _currentItems[type];
    std::vector<std::unique_ptr<AniItem>>& parked = _resCaches[type];
    if (parked.empty())
        return *used.emplace_back(
            std::make_unique<AniItem>(icon ? icon->Owner().Instantiate(&Safe()) : MakePetSprite(type)));

    AniItem& sprite = *used.emplace_back(std::move(parked.back()));
    parked.pop_back();
    sprite.GetTransform().SetParent(&Safe());
    sprite.GetTransform().SetLocalScale(1);
    return sprite;
}

SceneObject& ResAniUI::View::MakePetSprite(int petType) const
{
    SceneObject& sprite = *_pet.Get<BlueprintList>().Instantiate("Pet", &Safe());
    SpritesManager::Instance().ReplaceImage(sprite.GetTransform().Child<Image>("Icon"), "UIIcons",
                                            PetIconName(petType));
    return sprite;
}

void ResAniUI::OnShow(const Args& /*args*/)
{
    for (const Args& request : std::exchange(_requests, {}))
        GetView<View>()->GetItem(request.Get<Vector3>(0), request.Get<int>(1), request.Get<int>(2));
}

void ResAniUI::OnClose()
{
    _requests.clear();
    if (View* view = GetView<View>())
        view->Park();
}
}
