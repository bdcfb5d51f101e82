#pragma once

#include <atomic>
#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/definitiontranslation/ISavedDefinition.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// Base of definition assets that carry a saved ID; valid until invalidated.
class ASavedDefinition : public Core::Data::EnhancedScriptableObject, public ISavedDefinition
{
public:
    /// True until Invalidate; a placeholder is not valid. Safe to read from any thread.
    bool IsValid() const override { return _isValid.load(std::memory_order_acquire); }
    /// Sets SaveID to `setSaveID`, then IsValid to false.
    void Invalidate(const std::string& setSaveID) override;
    /// The asset's name + " [" + SaveID + "]".
    std::string ToString() const;

protected:
    /// Sets IsValid.
    void SetIsValid(bool valid) { _isValid.store(valid, std::memory_order_release); }

private:
    std::atomic<bool> _isValid{true};
};

} // namespace Vesk::Saving::DefinitionTranslation
