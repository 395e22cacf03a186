/*
 * Finds objects on a screen by path or by label text, and touches them with Thumb. Paths are
 * walked by Descend, which Find tries from the root and then from its "safe" child. Tap, Hold,
 * Drag and ScrollTo first go through AwaitReach, which also keeps taps apart by means of
 * _lastTapTime; Tap and TapScreen set that time, and a new kind of tap must set it too.
 */
#include "Support/Journey.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/TipsUI.h"

namespace Testing
{
namespace
{
constexpr int DRAG_FRAMES = 8;
constexpr int REST_FRAMES = 20;
constexpr int MAX_DRAGS = 200;

/// The share of a list's viewport that one drag covers: little enough to skip no cell.
constexpr float SCROLL_SHARE = 0.4f;

Transform* Descend(Transform* object, std::string_view path)
{
    if (!object || path.empty())
        return object;
    const std::string step(path.substr(0, path.find('/')));
    // The last step has no slash after it, so the start is capped: for "mail", min(5, 4) = 4
    // leaves an empty rest, where substr(5) would throw.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (!step.starts_with('#'))
        return Descend(object->ChildNamed(step), rest);

    int ahead = std::stoi(step.substr(1));
    // Only active children use up the count. With "#1" and the children inactive, A and B, A takes
    // the count from 1 to 0 and B is the match.
    for (Transform* child : object->Children())
        if (child->IsActive() && ahead-- == 0)
            return Descend(child, rest);
    return nullptr;
}

std::vector<Text*> ActiveLabels(const Transform& object)
{
    std::vector<Text*> labels = object.ComponentsInChildren<Text>();
    std::erase_if(labels, [](const Text* label) { return !label->IsRunning(); });
    return labels;
}
}

Transform* Journey::Find(Transform& root, std::string_view path)
{
    Transform* found = Descend(&root, path);
    // Where there is no "safe", Descend is given null and hands it back.
    return found ? found : Descend(root.ChildNamed("safe"), path);
}

Transform& Journey::At(Transform& root, std::string_view path)
{
    if (Transform* found = Find(root, path))
        return *found;
    throw Error("{} holds no {}", root.Owner().Path(), path);
}

std::string Journey::TextOf(const Transform& object)
{
    if (const Text* label = object.FirstInChildren<Text>())
        return label->GetText();
    throw Error("{} holds no label", object.Owner().Path());
}

std::vector<std::string> Journey::Texts(const Transform& object)
{
    std::vector<std::string> texts;
    std::ranges::transform(ActiveLabels(object), std::back_inserter(texts), &Text::GetText);
    return texts;
}

Transform* Journey::Labelled(const Transform& object, std::string_view text)
{
    const std::vector<Text*> labels = ActiveLabels(object);
    const auto found = std::ranges::find(labels, text, &Text::GetText);
    return found == labels.end() ? nullptr : &(*found)->GetTransform();
}

std::string Journey::Toast()
{
    return TextOf<TipsUI>("content/text");
}

void Journey::AwaitReach(const Component& target)
{
    const Ref<const Component> watched = target;
    // The result is dropped, so the caller's gesture goes ahead even after a wait in vain.
    std::ignore = WaitUntil(
        [&] { return Time::RealElapsed() - _lastTapTime > UIHelper::DEBOUNCE && Finger::CanReach(*watched); });
}

void Journey::Tap(const Component& target)
{
    AwaitReach(target);
    Thumb.Tap(target);
    _lastTapTime = Time::RealElapsed();
    Settle();
}

void Journey::TapScreen(Vector2 point)
{
    // Nothing here waits for reach or for the debounce, so callers must space these taps
    // themselves.
    Thumb.Tap(point);
    _lastTapTime = Time::RealElapsed();
    Settle();
}

void Journey::Hold(const Component& target, float seconds)
{
    AwaitReach(target);
    Thumb.Press(Finger::MiddleOf(target));
    Wait(seconds);
    Thumb.Release();
}

void Journey::Drag(const Component& target, Vector2 by)
{
    AwaitReach(target);
    const Vector2 from = Finger::MiddleOf(target);
    Thumb.Press(from);
    Thumb.MoveTo(from + by, DRAG_FRAMES);
    Step(REST_FRAMES);
    Thumb.Release();
}

Transform& Journey::ScrollTo(const Component& list, const Finder& find)
{
    const ScrollRect& scroll = list.Get<ScrollRect>();
    const Vector2 onwards = scroll.Vertical ? Vector2(0, 1) : Vector2(-1, 0);
    Vector2 stroke = onwards * scroll.Viewport().WorldRect().Size() * SCROLL_SHARE;

    AwaitReach(list);
    // The first end of the list turns the stroke round and the second gives up. A search that
    // begins in the middle thus covers the rest of the list and then comes back over all of it, as
    // far as MAX_DRAGS allows.
    for (int drags = 0, ends = 0; drags < MAX_DRAGS && ends < 2; ++drags)
    {
        if (Transform* found = find(); found && Finger::CanReach(*found))
            return *found;
        const Vector3 before = scroll.Content().Position();
        Drag(list, stroke);
        Step(REST_FRAMES);
        // With a viewport 500 high the stroke is 200, and a move of less than 10 means that the
        // list has reached its end.
        if (glm::distance(before, scroll.Content().Position()) < glm::length(stroke) / 20)
        {
            stroke = -stroke;
            ++ends;
        }
    }
    throw Error("No scrolling of {} brings the object within reach", list.Owner().Path());
}

Transform& Journey::ScrollTo(const Component& list, std::string_view path)
{
    // The path is looked up again before each drag, because scrolling may be what creates the
    // cell.
    return ScrollTo(list, [&] { return Find(list.Get<ScrollRect>().Content(), path); });
}

Vector2 Journey::ScreenPointOf(const Vector3& worldPoint)
{
    if (const Camera* camera = Camera::Current())
        return camera->WorldToScreenPoint(worldPoint);
    throw Error("No camera is running");
}
}
