#pragma once

#include "Frameworks/Velkor/UI/BaseGroupView.h"
#include "Frameworks/Velkor/UI/UIDescription.h"
#include "Frameworks/Velkor/_Common/Args.h"

#include <optional>

namespace Engine
{
class Template;
}

namespace Velkor::UI
{
/// A screen: the logic, which exists from the first opening on, and a nested `View`, built once its template has
/// loaded. Both last for the whole run and are shown again as they were left, so a deferred call may capture `this`.
///
///     class MailUI final : public BaseUI
///     {
///     public:
///         class View final : public BaseUI::View
///         {
///         public:
///             using BaseUI::View::View;
///             void Refresh(int count);
///
///         private:
///             Text& _title = Safe().Child<Text>("top/title");
///             ListView& _list = RegisterView<ListView>(Safe().Child("list"));
///         };
///
///     private:
///         UIDescription GetDescription() const override { return {"Mail", "Mail.template", UILayer::Dialog}; }
///         void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<int>(0)); }
///     };
class BaseUI : public IBehaviour, public Referable
{
public:
    class View : public BaseGroupView
    {
    public:
        /// Fits the child "safe", if there is one, to the display's safe area.
        View(SceneObject& sceneObject, BaseUI* ui);

        /// An override calls `callback` exactly once, when its animation ends.
        virtual void DoShowAni(Action callback) { Invoke(std::move(callback)); }
        virtual void DoCloseAni(Action callback) { Invoke(std::move(callback)); }

        void Close() const { Ui()->Close(); }

        /// The child "safe", or the view's own object when it has none.
        [[nodiscard]] RectTransform& Safe() const { return _safeTransform ? *_safeTransform : GetRect(); }

    private:
        Ref<RectTransform> _safeTransform;
    };

    [[nodiscard]] const UIDescription& Description() const;

    /// The number of its latest opening among those of all screens.
    [[nodiscard]] int64_t ID() const { return _id; }

    [[nodiscard]] bool IsReady() const { return _view != nullptr; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }

    /// Null until the template has loaded, and when the view is no `T`.
    template <class T>
    [[nodiscard]] T* GetView() const
    {
        return dynamic_cast<T*>(_view.get());
    }

    /// Does nothing to a screen that is closed. One whose template is still on its way closes at once.
    void Close();

    void Update() final;
    void LateUpdate() final;
    void Dispose() final;

protected:
    [[nodiscard]] virtual UIDescription GetDescription() const;

    virtual void OnStart(const Args& /*args*/) {}  ///< At every opening; there may be no view yet.

    /// With the view in place. It is left out when the view arrives under a full screen, or after a close.
    virtual void OnShow(const Args& /*args*/) {}

    virtual void OnResume() {}      ///< After the show animation.
    virtual void OnUpdate() {}      ///< Only while visible.
    virtual void OnLateUpdate() {}  ///< Visible or not.
    virtual void OnClose() {}       ///< Before the close animation; there may be no view yet.
    virtual void OnHide() {}        ///< After it.
    virtual void OnVisibleChange() {}

private:
    friend class CanvasManager;

    using ViewFactory = std::unique_ptr<View> (*)(SceneObject&, BaseUI*);

    void Init(Transform& parent, std::function<void(BaseUI&)> onLoadView);
    void Show(int64_t id, bool forcePlayShowAni, const Args& args, ViewFactory makeView);
    void LoadView(ViewFactory makeView);
    void BuildView(const Template& layout, ViewFactory makeView);
    void SetClickBlackClose();
    void Present(const Args& args, bool animated);
    void Hide();

    void SetVisible(bool visible);
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    Ref<Transform> _parentTransform;
    std::function<void(BaseUI&)> _onLoadView;
    mutable std::optional<UIDescription> _description;
    std::unique_ptr<View> _view;
    std::optional<Args> _waitingArgs;  ///< Of the first opening that waits for the template.
    int64_t _id = 0;
    bool _isVisible = false;
    bool _isClosing = false;  ///< From `Close` to the end of the close animation, unless it is shown again meanwhile.
    bool _isDisposed = false;
};
}
