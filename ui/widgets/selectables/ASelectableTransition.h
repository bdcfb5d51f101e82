#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Selectable.h"

namespace Vesk::CustomUI
{

/// The visual states of a selectable (the toolkit's).
using SelectionState = Engine::Selectable::SelectionState;

/// A way of showing a selectable's state on top of the toolkit's own transition, chosen in the editor.
class ASelectableTransition : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Shows `state`; `instant` skips any animation.
    virtual void DoStateTransition(SelectionState state, bool instant) = 0;
    /// Stops a running animation where it is, without completing it (its selectable's data is going away); nothing
    /// by default.
    virtual void StopTransition() {}

    /// Reads nothing by default.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::CustomUI
