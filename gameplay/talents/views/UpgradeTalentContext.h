#pragma once

#include "platform/object/Object.h"

namespace Vesk::View
{
class ParentViewBehaviour;
} // namespace Vesk::View

namespace Cogfront
{

class TalentDefinition;

/// What a talent-upgrade window is opened with: the talent to upgrade.
struct UpgradeTalentContext
{
    explicit UpgradeTalentContext(Engine::Ptr<TalentDefinition> talentToUpgrade)
        : TalentToUpgrade(std::move(talentToUpgrade))
    {
    }
    Engine::Ptr<TalentDefinition> TalentToUpgrade;
};

/// What a talent-upgrade window returns: the talent view to go back to.
struct UpgradeTalentReturnContext
{
    explicit UpgradeTalentReturnContext(Engine::Ptr<Vesk::View::ParentViewBehaviour> returnedTalentView)
        : ReturnedTalentView(std::move(returnedTalentView))
    {
    }
    Engine::Ptr<Vesk::View::ParentViewBehaviour> ReturnedTalentView;
};

} // namespace Cogfront
