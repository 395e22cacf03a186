#pragma once

#include "Frameworks/Velkor/UI/BaseGroupView.h"

#include <array>

namespace Engine
{
class UiEffect;
}

namespace Velkor::UI
{
/// Base of page classes. A page is no sub-view: nothing steps it.
class PageViewItem : public BaseGroupView
{
public:
    using BaseGroupView::BaseGroupView;
};

/// All of `PageView` that does not depend on the page class.
class BasePageView : public BaseGroupView
{
public:
    static constexpr float SLIDE_TIME = 0.5f;

    void SetOnSelectedChange(std::function<void(int index)> callback) { _onSelectedChange = std::move(callback); }

    /// Content units for each pixel that the finger moves.
    void SetMoveRatio(float moveRatio) { _moveRatio = moveRatio; }

    /// Fills the views of the current page and its neighbours.
    void Show(int count, int currentIndex);

    [[nodiscard]] int GetCurrentIndex() const { return _currentIndex; }

    bool Enable = false;  ///< Whether drags move the pages. The buttons always do.

protected:
    using PageFactory = std::unique_ptr<PageViewItem> (*)(SceneObject&, BaseUI*);

    BasePageView(SceneObject& sceneObject, BaseUI* ui, PageFactory makePage);

    std::function<void(int index, PageViewItem& page)> _onRefresh;

private:
    [[nodiscard]] Ref<UiEffect> WireButton(std::string_view name, int step);

    /// A step is -1 for the previous page and 1 for the next.
    [[nodiscard]] bool HasPage(int step) const { return _currentIndex + step >= 0 && _currentIndex + step < _count; }
    void Fill(int step);
    void Turn(int step);
    void Slide(int step);
    void Drag(float pixels);
    void OnScrollEnd();

    Ref<RectTransform> _content;
    float _maxDeltaX;                                     ///< The width of a page.
    std::array<std::unique_ptr<PageViewItem>, 3> _pages;  ///< Left, middle, right.
    std::function<void(int)> _onSelectedChange;
    Ref<UiEffect> _leftEff;
    Ref<UiEffect> _rightEff;
    int _count = 0;
    int _currentIndex = 0;
    float _moveRatio = 1;
    bool _inTween = false;
};

/// Pages sideways through any number of pages with three copies of "Viewport/Content/Item": by drags, and by the
/// optional buttons "left" and "right".
template <std::derived_from<PageViewItem> T>
class PageView final : public BasePageView
{
public:
    PageView(SceneObject& sceneObject, BaseUI* ui) : BasePageView(sceneObject, ui, MakePage) {}

    void SetOnRefresh(std::function<void(int index, T& page)> callback)
    {
        _onRefresh = [callback](int index, PageViewItem& page) { Invoke(callback, index, static_cast<T&>(page)); };
    }

private:
    static std::unique_ptr<PageViewItem> MakePage(SceneObject& object, BaseUI* ui) { return Create<T>(object, ui); }
};
}
