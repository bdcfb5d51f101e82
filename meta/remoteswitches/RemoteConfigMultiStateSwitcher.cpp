/*
 * Turns a successfully resolved remote text into a state name and hands it to the linked
 * multi-state view.
 */
#include "meta/remoteswitches/RemoteConfigMultiStateSwitcher.h"

#include <algorithm>
#include <string>

#include "backend/remotedata/RemoteDataExtensionMethods.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Cogfront::Entities::RemoteData
{

void RemoteConfigMultiStateSwitcher::OnValue(const Vesk::RemoteData::RemoteDataValue& value,
                                             Vesk::RemoteData::RemoteUpdateResolveResult result)
{
    const auto multiState = m_MultiState.lock();
    // HasValue has to be tested before StringValue is dereferenced below.
    if (result != Vesk::RemoteData::RemoteUpdateResolveResult::Success || !Engine::IsAlive(multiState) ||
        !value.HasValue())
        return;
    // A remote JSON string arrives with its quotes.
    std::string state = *value.StringValue();
    // Removes every quote, not just an outer pair: "Big" with quotes becomes Big, and a bare Big
    // stays as it is.
    std::erase(state, '"');
    multiState->SetCurrentState(std::move(state));
}

} // namespace Cogfront::Entities::RemoteData
