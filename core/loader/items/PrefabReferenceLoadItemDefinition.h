#pragma once

#include <optional>

#include "core/loader/items/APrefabLoadItemDefinition.h"
#include "platform/assets/Addressables.h"

namespace Vesk::Loader
{

/// A load item that copies a template of the addressable asset store through an asynchronous instantiation.
class PrefabReferenceLoadItemDefinition : public APrefabLoadItemDefinition
{
public:
    /// The reference to the template, or none (authored as "_TemplateReference": the GUID text, or an object
    /// {"m_AssetGUID": "..."}).
    const std::optional<Engine::AssetReference>& TemplateReference() const { return m_TemplateReference; }
    /// Sets the reference (none clears it).
    void SetTemplateReference(std::optional<Engine::AssetReference> reference)
    {
        m_TemplateReference = std::move(reference);
    }

    /// The reference is set and its GUID text is not empty.
    bool IsValid() const override { return IsReferenceValid(); }

    /// Reads "_TemplateReference"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The asset store's instantiation of the template (no parent, not in world space).
    Engine::Task<Engine::Ptr<Engine::GameObject>> CreateInstance() override;

    /// Authored as "_TemplateReference".
    std::optional<Engine::AssetReference> m_TemplateReference;

private:
    bool IsReferenceValid() const;
};

} // namespace Vesk::Loader
