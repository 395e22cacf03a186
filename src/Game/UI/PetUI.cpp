/*
 * Runs the pet tab, where one list serves either the formation panel or the merge panel. SetModel
 * is the way into a mode: it sets the flag, shows the matching objects, clears the merge panel and
 * lets the chosen panel fill the list. From then on the flag decides which panel draws the cells
 * and takes the taps. Logins and formation changes also go to the panel that is showing.
 */
#include "Game/UI/PetUI.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/Pets/PetBattleView.h"
#include "Game/UI/Pets/PetMergeView.h"

namespace Game
{
namespace
{
constexpr int STEP_TO_PET = 2;
}

void PetUI::OnShow(const Args& /*args*/)
{
    // Dropping the handler first keeps it to one registration when the tab is shown again without
    // a close in between.
    EventManager::Instance().Unregister<BattlePetChangeEvent>(this, &PetUI::OnBattlePetChange);
    EventManager::Instance().Register<BattlePetChangeEvent>(this, &PetUI::OnBattlePetChange);
    GetView<View>()->OnShow();
}

void PetUI::OnClose()
{
    if (View* view = GetView<View>())
        view->OnClose();
    EventManager::Instance().Unregister<BattlePetChangeEvent>(this, &PetUI::OnBattlePetChange);
}

PetUI::View::View(SceneObject& sceneObject, BaseUI* ui)
    : BaseUI::View(sceneObject, ui), _battlePanel(std::make_unique<BattleView>(Safe().Child("mid/Battle"), *this)),
      _mergePanel(std::make_unique<MergeView>(Safe().Child("mid/Merge"), *this, _mergeBtn, _mergeAllBtn))
{
}

PetUI::View::~View() = default;

void PetUI::View::OnCreate()
{
    _listView.SampleChildren();
    _listView.Bind<PetItemView, pb::Pet>(
        "Itemicon", [this](int, PetItemView& cell, const pb::Pet& pet) { RefreshCell(cell, pet); });
    UIHelper::SetOnClick(_switchBtn, [this] { Switch(); });
    UIHelper::SetOnClick(_backBtn, [this] { Switch(); });
    EventManager::Instance().Register<LoginEvent>(this, &View::OnLogin);
}

void PetUI::View::OnLogin()
{
    // OnClose does not drop the login handler that OnCreate registered, so it can run when there
    // is no tab to be found, and then has nothing to refresh.
    if (!GetUI<PetUI>())
        return;
    // This does not go through SetModel, which would clear the merge picks. The merge panel
    // decides for itself whether they can stay.
    if (_isMerge)
        _mergePanel->OnLogin();
    else
        _battlePanel->Show();
}

void PetUI::View::OnShow()
{
    // An opened tab starts with the formation, whichever panel was showing before.
    SetModel(false);
    if (const int guide = Role().GetLastingGuide(); guide == Guide::FIRST_PET || guide == Guide::PET_LEVEL_UP)
        ContinueGuide(guide, STEP_TO_PET, _guidePos);
    else if (Role().IsMergeGuideDue())
        StartGuide(Guide::MERGE);
}

void PetUI::View::OnClose()
{
    _battlePanel->OnClose();
}

void PetUI::View::OnBattlePetChange()
{
    // A merge's result can join the formation from the reward dialog, and must then leave the merge list.
    if (_isMerge)
        Reload();
    else
        _battlePanel->OnBattlePetChange();
}

void PetUI::View::ListPets(const PetList& pets)
{
    _noPets.SetActive(pets.empty());
    _listView.Clear();
    for (const pb::Pet& pet : pets)
        _listView.Add("Itemicon", pet);
}

void PetUI::View::SetModel(bool isMerge)
{
    _isMerge = isMerge;
    _battlePanel->SetActive(!isMerge);
    _switchBtn.SetActive(!isMerge);
    _listTitle.SetActive(!isMerge);
    _mergePanel->SetActive(isMerge);
    for (Transform* button : {&_backBtn, &_mergeBtn, &_mergeAllBtn})
        button->SetActive(isMerge);

    // Clearing happens in both modes. On leaving the merge panel it stops a running animation
    // along with its callback, and on entering it empties the picks before Show draws cells that
    // depend on them.
    _mergePanel->Clear();
    if (isMerge)
        _mergePanel->Show();
    else
        _battlePanel->Show();
}

void PetUI::View::RefreshCell(PetItemView& cell, const pb::Pet& listed)
{
    // A pet that a merge has used up keeps its cell until the animation ends.
    const pb::Pet* current = Role().GetPet(listed.id());
    const pb::Pet& pet = current ? *current : listed;

    cell.SetOnClick([this](const pb::Pet* tapped) { OnPetItemClick(*tapped); });
    if (_isMerge)
        _mergePanel->OnListItemRefresh(cell, pet);
    else
        _battlePanel->RefreshListItem(cell, pet);
}

void PetUI::View::OnPetItemClick(const pb::Pet& pet)
{
    if (_isMerge)
        _mergePanel->OnListItemClick(pet);
    else
        _battlePanel->OnListItemClick(pet);
}
}
