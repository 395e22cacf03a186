/*
 * Stores one chosen talent index for each level and changes it through the server. UpdateTalent
 * sends the choice, and on success ChangeActiveTalent writes it into the record and triggers an
 * event before the callback runs.
 */
#include "Game/Save/SaveRole.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/Operation.h"

namespace Game
{
int SaveRole::GetLevelTalent(int level) const
{
    const pb::Talent* talent = FindBy(GetTalents(), &pb::Talent::level, level);
    return talent ? talent->index() : 0;
}

int SaveRole::GetCurrentTalentLevel() const
{
    // Takes the last entry, not the highest level, so it relies on the list being in level order.
    return GetTalents().empty() ? 0 : GetTalents().rbegin()->level();
}

bool SaveRole::HasChildTalent(int level) const
{
    // With 10 levels in the tree, level 9 has a successor and level 10 has none.
    return level < DataManager::Instance().GetTalentTreeCount();
}

void SaveRole::UpdateTalent(int level, int point, OnDone callback)
{
    pb::UPDATE_TALENT request;
    request.set_level(level);
    request.set_index(point);

    const auto onSuccess = [this, level, point, callback](const pb::UPDATE_TALENT_RESULT& result) {
        Apply(result);
        ChangeActiveTalent(level, point);
        Notify(callback, true);
    };
    SendOperation(request, onSuccess, Notifying(callback, false));
}

void SaveRole::ChangeActiveTalent(int level, int point)
{
    pb::Talent* known = FindBy(*_data.mutable_talents(), &pb::Talent::level, level);
    pb::Talent& talent = known ? *known : *_data.add_talents();
    talent.set_level(level);
    talent.set_index(point);
    // The second argument is true when the level had no talent before and false when an existing
    // choice was changed.
    EventManager::Instance().Trigger(TalentChangeEvent(level, known == nullptr));
}
}
