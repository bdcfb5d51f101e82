#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Saving
{

/// A scene component that sets the save system's two reading options when it is first activated.
class SavingOptions : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Report JSON members that a save object lacks (default false).
    bool WarnAboutMissingMember = false;
    /// Leave out list items whose type name no longer resolves (default true).
    bool IgnoreMissingTypeInBinder = true;

    /// Reads "WarnAboutMissingMember" and "IgnoreMissingTypeInBinder".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Copies both options into `AJsonDataStorage`.
    void Awake() override;
};

} // namespace Vesk::Saving
