/*
 * Turns a successfully resolved remote value into an on/off state for the linked toggle; text that
 * is not a boolean is logged and dropped.
 */
#include "meta/remoteswitches/RemoteConfigToggleState.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "backend/remotedata/RemoteDataExtensionMethods.h"
#include "platform/diagnostics/Exceptions.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::RemoteData
{

void RemoteConfigToggleState::OnValue(const Vesk::RemoteData::RemoteDataValue& value,
                                      Vesk::RemoteData::RemoteUpdateResolveResult result)
{
    const auto toggle = m_ToggleState.lock();
    if (result != Vesk::RemoteData::RemoteUpdateResolveResult::Success || !Engine::IsAlive(toggle) || !value.HasValue())
        return;
    bool state = false;
    try
    {
        // Throws FormatException on a text such as maybe. The catch returns before SetState, so
        // the initial false never stands in for an unreadable value.
        state = value.BooleanValue();
    }
    catch (const Engine::FormatException& error)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<RemoteConfigToggleState>() + error.what() +
                           " - the view keeps its state");
        return;
    }
    toggle->SetState(state, false);
}

} // namespace Cogfront::Entities::RemoteData
