#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/widgets/selectables/ASelectableTransition.h"

namespace Vesk::CustomUI
{

/// What an enhanced button or toggle adds to the toolkit's transition: a custom transition of its states.
class EnhancedSelectableAdditionalData : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The custom transition ("_CustomTransition"); none when unset.
    Engine::Ptr<ASelectableTransition> CustomTransition;

    /// Forwards to the custom transition when one is set.
    void DoStateTransition(SelectionState state, bool instant);

    /// Reads "_CustomTransition" ({"$type": ..., fields...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Stops the custom transition's running animation, which would otherwise go on without its data. Disabling
    /// stops nothing: the selectable goes on handing its states to disabled data.
    void OnDestroy() override;
};

} // namespace Vesk::CustomUI
