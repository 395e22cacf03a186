/*
 * Takes a screen from opening to hiding. `Show` presents an existing view at once; otherwise
 * `LoadView` fetches the template, `BuildView` makes the view from it, and `Present` runs `OnShow`
 * and the show animation. `Close` plays the close animation, whose callback `Hide` makes the
 * screen invisible and unregisters it. Whether a screen is open is asked of `CanvasManager`, and
 * `_waitingArgs` links an opening to the template that arrives later.
 */
#include "Frameworks/Velkor/UI/BaseUI.h"

#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Frameworks/Velkor/ABSystem/ABItem.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/UI/CanvasManager.h"

namespace Velkor::UI
{
BaseUI::View::View(SceneObject& sceneObject, BaseUI* ui) : BaseGroupView(sceneObject, ui)
{
    // Looked up here because subclasses may call `Safe` in their member initialisers.
    if (const Transform* safe = Find("safe"))
        _safeTransform = safe->GetRect();
    CanvasManager::Instance().AdjustSafeArea(_safeTransform.Get());
}

const UIDescription& BaseUI::Description() const
{
    if (!_description)
        _description = GetDescription();
    return *_description;
}

UIDescription BaseUI::GetDescription() const
{
    throw Error("Unregister ui!");
}

void BaseUI::Init(Transform& parent, std::function<void(BaseUI&)> onLoadView)
{
    _parentTransform = parent;
    _onLoadView = std::move(onLoadView);
}

void BaseUI::Show(int64_t id, bool forcePlayShowAni, const Args& args, ViewFactory makeView)
{
    _id = id;
    _isClosing = false;
    OnStart(args);
    // `OnStart` may have closed the screen again.
    if (!IsOpen())
        return;

    if (_view)
    {
        _onLoadView(*this);
        Present(args, forcePlayShowAni);
        return;
    }
    // When a screen is opened twice while its template loads, `OnShow` gets the arguments of the
    // first opening.
    if (!_waitingArgs)
        _waitingArgs = args;
    LoadView(makeView);
}

void BaseUI::LoadView(ViewFactory makeView)
{
    const auto onTemplate = [this, makeView](const AssetPtr<Template>& layout) {
        // An opening during the load requests the template again, so a later answer finds the view
        // built already.
        if (_isDisposed || _view)
            return;
        if (!layout)
        {
            Log::Error("[{}] holds no template [{}]", Description().ABName, Description().Name);
            return Close();
        }

        BuildView(*layout, makeView);
        // Empty when the screen was closed during the load; the view then stays for the next
        // opening, unpresented.
        const std::optional<Args> args = std::exchange(_waitingArgs, std::nullopt);
        if (!args)
            return;
        _onLoadView(*this);
        if (_isVisible)
            Present(*args, true);
    };
    try
    {
        ABManager::Instance().LoadAssetAsync<Template>(Description().ABName, Description().Name, onTemplate);
    }
    catch (...)
    {
        // An archive that the manifest lacks: the screen would stay open unseen, and a full one would cover the others.
        Close();
        throw;
    }

    // An archive that cannot be opened never answers for its template.
    ABManager::Instance().LoadABAsync(Description().ABName, [this](const ABItem& archive) {
        if (!archive.Main())
            Close();
    });
}

void BaseUI::BuildView(const Template& layout, ViewFactory makeView)
{
    SceneObject& object = layout.Instantiate(_parentTransform.Get());
    try
    {
        _view = makeView(object, this);
    }
    catch (...)
    {
        // Without a view the copy could never be hidden, and a full screen would cover the others for good.
        object.Destroy();
        Close();
        throw;
    }
    SetClickBlackClose();
    // `BaseUI::SetVisible` passes on only changes, and those made during the load found no view.
    _view->SetVisible(_isVisible);
}

void BaseUI::SetClickBlackClose()
{
    if (!Description().BlackMask)
        return;
    Transform* mask = _view->Find("mask");
    if (!mask)
        mask = &CanvasManager::Instance().CreateMask(_view->GetTransform());
    // Added once, as the view is built once.
    if (Description().CloseOnClickBlack)
        mask->Owner().GetOrAdd<Button>().OnClick.Add([this] { Close(); });
}

void BaseUI::Present(const Args& args, bool animated)
{
    Log::Info("[UI] Showing {}", TypeName(typeid(*this)));
    OnShow(args);
    if (animated)
        _view->DoShowAni([this] { OnResume(); });
    else
        OnResume();
}

void BaseUI::Close()
{
    if (!IsOpen())
        return;
    _waitingArgs.reset();
    _isClosing = true;
    CanvasManager::Instance().RefreshVisibleOnClose(*this);
    OnClose();
    if (_view)
        _view->DoCloseAni([this] { Hide(); });
    else
        Hide();
}

void BaseUI::Hide()
{
    if (!IsOpen())
        return;
    _isClosing = false;
    SetVisible(false);
    // The screen stays registered as open up to here, all through the close animation.
    CanvasManager::Instance().Unregister(*this);
    OnHide();
}

void BaseUI::Update()
{
    if (!_isVisible)
        return;
    OnUpdate();
    if (_view)
        _view->Update();
}

void BaseUI::LateUpdate()
{
    OnLateUpdate();
    if (_isVisible && _view)
        _view->LateUpdate();
}

void BaseUI::Dispose()
{
    // From here on a template that arrives late builds nothing.
    _isDisposed = true;
    CanvasManager::Instance().Destroy(*this);
    _isVisible = false;
    if (_view)
        _view->GetSceneObject().Destroy();
}

void BaseUI::SetVisible(bool visible)
{
    // The new value is stored before the hook runs, so `IsVisible` already returns it there.
    if (std::exchange(_isVisible, visible) == visible)
        return;
    OnVisibleChange();
    if (_view)
        _view->SetVisible(_isVisible);
}

bool BaseUI::IsOpen() const
{
    return CanvasManager::Instance().IsOpen(*this);
}

int BaseUI::GetSiblingIndex() const
{
    return _view ? _view->GetTransform().SiblingIndex() : 0;
}

void BaseUI::SetSiblingIndex(int index)
{
    // Needs a view, unlike the getter, which gives 0 without one.
    _view->GetTransform().SetSiblingIndex(index);
}
}
