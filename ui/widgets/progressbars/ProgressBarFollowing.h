#pragma once

// How the colour controllers find the bar on their object and follow its changes.

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "ui/widgets/progressbars/AProgressBarController.h"

namespace Vesk::CustomUI::ProgressBarFollowing
{

/// Keeps the bar of type TBar on `follower`'s object in `bar`, adds the follower's `OnChange` (held weakly) to the
/// bar's changes and calls it once. Without such a bar it logs "[<name>] No <barName> on <object>".
template <class TBar, class TFollower>
void FollowBarOnObject(TFollower& follower, Engine::Weak<TBar>& bar, const std::string& name,
                       const std::string& barName)
{
    auto found = follower.template GetComponent<TBar>();
    bar = found;
    if (!found)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make(name) + "No " + barName + " on " + follower.Name());
        return;
    }
    found->OnChangeEvent().AddListener(AProgressBarController::ChangeEvent::Callback::BindWeak(
        follower.template SharedAs<TFollower>(), &TFollower::OnChange));
    follower.OnChange(found);
}

} // namespace Vesk::CustomUI::ProgressBarFollowing
