#pragma once

#include "Frameworks/Velkor/UI/BaseGroupView.h"
#include "Frameworks/Velkor/UI/UIHelper.h"

#include <map>

namespace Velkor::UI
{
/// Makes each child of its object a tab, named after it. The first starts selected.
class TabView final : public BaseGroupView
{
public:
    using Callback = std::function<void(const std::string& name)>;

    /// A button with the children "active" and "inactive", and perhaps "lock".
    class Item final : public BaseBehaviour
    {
    public:
        explicit Item(SceneObject& sceneObject);

        [[nodiscard]] const std::string& Name() const { return GetSceneObject().Name; }
        [[nodiscard]] bool IsLock() const { return _isLock; }

        void SetOnClick(Action callback) { UIHelper::SetOnClick(GetTransform(), std::move(callback)); }
        void SetSelected(bool selected);
        void SetLock(bool isLock);

    private:
        Ref<Transform> _active = Child("active");
        Ref<Transform> _inactive = Child("inactive");
        Ref<Transform> _lock = Find("lock");
        bool _isLock = false;
    };

    using BaseGroupView::BaseGroupView;

    void SetOnChange(Callback callback) { _onChange = std::move(callback); }
    void SetOnLockClick(Callback callback) { _onLock = std::move(callback); }

    /// A lock stops clicks, but not `Select`. Both ignore an unknown name.
    void SetLock(std::string_view name, bool isLock);

    /// With `force`, the current tab reports a change again.
    void Select(std::string_view name, bool force = false);

    [[nodiscard]] std::string GetCurrent() const { return _current ? _current->Name() : ""; }

private:
    void OnCreate() override;
    void OnClick(const Item& item);

    std::map<std::string, Item, std::less<>> _items;
    Item* _current = nullptr;
    Callback _onChange;
    Callback _onLock;
};
}
