/*
 * Recycles three page views, set one page width apart on a content strip, so paging creates no
 * more of them. Drags and button slides move only the strip. When either ends, `OnScrollEnd`
 * checks how far the strip went: past half a page, `Turn` rotates the views and refills the one
 * that changed sides, and the strip then returns to 0. `Show` must set the count first, as without
 * it there is no page to move to.
 */
#include "Frameworks/Velkor/Views/PageView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"
#include "Frameworks/Velkor/UI/UIHelper.h"

namespace Velkor::UI
{
BasePageView::BasePageView(SceneObject& sceneObject, BaseUI* ui, PageFactory makePage)
    : BaseGroupView(sceneObject, ui), _content(Child<RectTransform>("Viewport/Content")), _maxDeltaX(_content->Width())
{
    Transform* item = _content->ChildNamed("Item");
    if (!item)
        throw Error("need child name of [Item]");
    item->GetRect().SetSize(_content->Size());

    // The copies are taken before a page is made on the item itself, so that both start from the
    // plain template.
    for (const int step : {-1, 1})
    {
        SceneObject& copy = item->Owner().Instantiate(_content.Get());
        copy.GetTransform().SetLocalPosition({step * _maxDeltaX, item->LocalPosition().y, item->LocalPosition().z});
        _pages[1 + step] = makePage(copy, ui);
    }
    _pages[1] = makePage(item->Owner(), ui);

    const Ref self(*this);
    const auto onMove = [self](const MoveInfo& move) {
        if (self)
            self->Drag(move.Detal.x);
    };
    const auto onMoveFinish = [self] {
        // A drag let go during a slide must not reset the strip, since the slide's own completion
        // does that.
        if (self && !self->_inTween)
            self->OnScrollEnd();
    };
    sceneObject.Add<GestureBehaviour>().SetOnMoveListener(MoveListener(onMove, {}, onMoveFinish));

    _leftEff = WireButton("left", -1);
    _rightEff = WireButton("right", 1);
}

Ref<UiEffect> BasePageView::WireButton(std::string_view name, int step)
{
    const Transform* button = Find(name);
    if (!button)
        return nullptr;
    UIHelper::SetOnClick(*button, [self = Ref(*this), step] {
        if (self)
            self->Slide(step);
    });
    const Transform* image = button->Find("Image");
    return image ? image->TryGet<UiEffect>() : nullptr;
}

void BasePageView::Show(int count, int currentIndex)
{
    _count = count;
    // For a count of 0 the upper bound is 0 rather than -1, which keeps the clamp valid; `HasPage`
    // then rejects each step.
    _currentIndex = std::clamp(currentIndex, 0, std::max(count - 1, 0));
    for (const int step : {-1, 0, 1})
        Fill(step);
}

void BasePageView::Fill(int step)
{
    if (HasPage(step))
        Invoke(_onRefresh, _currentIndex + step, *_pages[1 + step]);
}

void BasePageView::Turn(int step)
{
    if (!HasPage(step))
        return;
    _currentIndex += step;
    Invoke(_onSelectedChange, _currentIndex);

    // From entries 4, 5, 6 a step forward gives the order 5, 6, 4, and `Fill` loads 7 into the
    // last. A step back gives 6, 4, 5, and the first gets 3.
    std::ranges::rotate(_pages, _pages.begin() + (step > 0 ? 1 : 2));
    for (const int place : {-1, 0, 1})
        _pages[1 + place]->GetTransform().SetLocalPosition({place * _maxDeltaX, 0, 0});
    Fill(step);
}

void BasePageView::Slide(int step)
{
    if (_inTween || !HasPage(step))
        return;
    _inTween = true;
    Tween::MoveLocal(*_content, {-step * _maxDeltaX, 0, 0}, SLIDE_TIME).OnComplete([self = Ref(*this)] {
        if (!self)
            return;
        self->_inTween = false;
        self->OnScrollEnd();
    });
}

void BasePageView::Drag(float pixels)
{
    if (_inTween || !Enable)
        return;
    Vector3 position = _content->LocalPosition();
    position.x =
        std::clamp(position.x + pixels * _moveRatio, HasPage(1) ? -_maxDeltaX : 0, HasPage(-1) ? _maxDeltaX : 0);
    _content->SetLocalPosition(position);
}

void BasePageView::OnScrollEnd()
{
    // With a width of 600, x = -350 turns to the next page, while x = 300 turns nothing.
    if (const float x = _content->LocalPosition().x; std::abs(x) > _maxDeltaX / 2)
        Turn(x > 0 ? -1 : 1);
    _content->SetLocalPosition(Vector3(0));

    if (_leftEff)
        _leftEff->Grey = HasPage(-1) ? 0 : 1;
    if (_rightEff)
        _rightEff->Grey = HasPage(1) ? 0 : 1;
}
}
