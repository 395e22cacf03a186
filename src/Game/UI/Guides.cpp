/*
 * Opens the guide screen for a row of the tutorial table. A step is recorded as finished before it
 * is shown, not when the player dismisses it, and ContinueGuide alone skips that record.
 */
#include "Game/UI/Guides.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/tutorial.pb.h"

namespace Game
{
namespace
{
const TutorialBean* MarkFinished(int type)
{
    const TutorialBean& step = DataManager::Instance().GetGuideInfo(type);
    Role().FinishGuide(step.type());
    return &step;
}
}

GuideUI& StartGuide(int type)
{
    return OpenUI<GuideUI>({MarkFinished(type)});
}

GuideUI& StartGuide(int type, const Vector3& screenPoint)
{
    // The 0 fills the sub-step's place, so that the point lands in the third argument, where
    // GuideUI looks for its target.
    return OpenUI<GuideUI>({MarkFinished(type), 0, screenPoint});
}

GuideUI& StartGuide(int type, const Component& target, int subStep)
{
    MarkFinished(type);
    return ContinueGuide(type, subStep, target);
}

GuideUI& StartLastingGuide(int type, const Component& target)
{
    Role().SetLastingGuide(type);
    return StartGuide(type, target);
}

GuideUI& ContinueGuide(int type, int subStep, const Component& target)
{
    return OpenUI<GuideUI>({&DataManager::Instance().GetGuideInfo(type), subStep, Ref(target.GetRect())});
}
}
