/*
 * Plays the lights of a merge and then runs the caller's callback. For a single merge the glows
 * last 0.6 seconds and the flight 0.5, so the callback comes after about 1.1 seconds; for merging
 * all it comes after one. The end of an animation resets nothing by itself: the effects and the
 * playing flag stay until Stop is called.
 */
#include "Game/UI/Pets/MergeEffect.h"

#include "Engine/Animation/Tween.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Game
{
namespace
{
constexpr float GLOW_SECONDS = 0.6f;
constexpr float GATHER_SECONDS = 0.5f;
constexpr float MERGE_ALL_SECONDS = 1;
}

MergeEffect::MergeEffect(const Transform& content, Transform& mergeAllEff)
    : _sources{&content.Child("com/center"), &content.Child("item1"), &content.Child("item2")},
      _upCenter(content.Child("up/center")), _mergeAllEff(mergeAllEff)
{
}

void MergeEffect::PlayOne(Action onEnd)
{
    _isPlaying = true;
    for (const Transform* source : _sources)
        source->Child("eff1").SetActive(true);
    _async = AsyncManager::Instance().WaitSeconds(GLOW_SECONDS, [this, onEnd = std::move(onEnd)] { Fly(onEnd); });
}

void MergeEffect::PlayAll(Action onEnd)
{
    _isPlaying = true;
    _mergeAllEff.SetActive(true);
    _async = AsyncManager::Instance().WaitSeconds(MERGE_ALL_SECONDS, std::move(onEnd));
}

void MergeEffect::Stop()
{
    for (const Transform* source : _sources)
    {
        source->Child("eff1").SetActive(false);
        Transform& light = source->Child("eff2");
        light.SetActive(false);
        // The flight is cancelled before the light goes back to its own pet, or the tween could
        // move it away again. The next flight then starts from the right place.
        Tween::Cancel(light);
        light.SetLocalPosition(Vector3(0));
    }
    _mergeAllEff.SetActive(false);
    _async.Cancel();
    _isPlaying = false;
}

void MergeEffect::Fly(const Action& onEnd) const
{
    for (const Transform* source : _sources)
    {
        source->Child("eff1").SetActive(false);
        Transform& light = source->Child("eff2");
        light.SetActive(true);
        Tween& flight = Tween::Move(light, _upCenter.Position(), GATHER_SECONDS).SetEase(Ease::InOutSine);
        // The three flights take equally long, so only the last one carries the callback, which
        // therefore runs once and not three times.
        if (source == _sources.back())
            flight.OnComplete(onEnd);
    }
}
}
