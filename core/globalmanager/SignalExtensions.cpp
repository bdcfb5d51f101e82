/*
 * Both overloads bind the signal's own Dispatch rather than a lambda, so repeated requests are the
 * same callable; a null shared signal is skipped.
 */
#include "core/globalmanager/SignalExtensions.h"

#include "core/globalmanager/AGame.h"

namespace Vesk::Core::GlobalManager
{

void SignalExtensions::DispatchOnEOF(Engine::Signal<>& signal)
{
    AGame::AddEOFCallback(AGame::EOFCallback::Bind(&signal, &Engine::Signal<>::Dispatch));
}

void SignalExtensions::DispatchOnEOF(const Engine::Ptr<Engine::Signal<>>& signal)
{
    if (signal)
        AGame::AddEOFCallback(AGame::EOFCallback::Bind(signal, &Engine::Signal<>::Dispatch));
}

} // namespace Vesk::Core::GlobalManager
