#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

/// Base of UI controls that take input: the interactable switch. Data only.
class Selectable : public MonoBehaviour, public IAssetFieldReader
{
public:
    /// Whether the control accepts input.
    bool interactable() const { return _interactable; }
    /// Sets whether the control accepts input.
    void SetInteractable(bool value) { _interactable = value; }

    /// Reads "interactable".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    bool _interactable = true;
};

} // namespace Engine
