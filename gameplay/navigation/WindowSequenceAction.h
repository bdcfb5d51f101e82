#pragma once

#include "platform/object/Any.h"
#include "progression/sequences/ACoroutineSequenceAction.h"
#include "view/windows/WindowDefinition.h"

namespace Cogfront
{

/// A sequence step that opens a window on the root of the window stack and finishes when it closes, so that windows
/// queued on one track of the global sequencer open one after another.
class WindowSequenceAction : public Vesk::SequenceActions::ACoroutineSequenceAction
{
public:
    WindowSequenceAction(Engine::Ptr<Vesk::View::WindowDefinition> windowDefinition, Engine::Any context);

protected:
    Engine::IEnumerator CoroutineMethod() override;

private:
    static Engine::IEnumerator OpenAndWait(Engine::Ptr<Vesk::View::WindowDefinition> windowDefinition,
                                           Engine::Any context);

    Engine::Ptr<Vesk::View::WindowDefinition> _windowDefinition;
    Engine::Any _context;
};

} // namespace Cogfront
