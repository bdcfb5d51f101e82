#pragma once

#include <type_traits>

#include "data/platformdata/IPresetSourceSO.h"
#include "data/platformdata/SourceType.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures
{

/// An authored field that takes a preset either from a shared preset asset (TAsset) or from an object written in
/// place (TReference), and hands it out as TInterface. Authored as {"_Source": 0 or 1, "_SObject": {"$ref": ..},
/// "_Reference": {"$type": .., ...}}; read it straight into its place in the owning asset.
template <class TInterface, class TReference, class TAsset> class APresetSource
{
    static_assert(std::is_base_of_v<TInterface, TReference>, "the written-in-place preset is a TInterface");
    static_assert(std::is_base_of_v<Engine::ScriptableObject, TAsset> &&
                      std::is_base_of_v<IPresetSourceSO<TInterface>, TAsset>,
                  "the preset asset hands out TInterface presets");

public:
    virtual ~APresetSource() = default;

    /// Where the preset comes from (default SOPreset).
    SourceType Source() const { return m_Source; }
    /// Chooses where the preset comes from.
    void SetSource(SourceType source) { m_Source = source; }
    /// The preset asset, or none.
    const Engine::Ptr<TAsset>& SObject() const { return m_SObject; }
    /// Sets the preset asset.
    void SetSObject(Engine::Ptr<TAsset> asset) { m_SObject = std::move(asset); }
    /// The preset written in place, or none.
    const Engine::Ptr<TReference>& Reference() const { return m_Reference; }
    /// Sets the preset written in place.
    void SetReference(Engine::Ptr<TReference> reference) { m_Reference = std::move(reference); }

    /// RefPreset: the object written in place; otherwise the asset's preset while the asset is alive; else none.
    Engine::Ptr<TInterface> Preset() const
    {
        if (m_Source == SourceType::RefPreset)
            return m_Reference;
        if (Engine::IsAlive(m_SObject))
            return m_SObject->Preset();
        return nullptr;
    }
    /// preset = Preset(); true when there is one.
    bool TryGetPreset(Engine::Ptr<TInterface>& preset) const
    {
        preset = Preset();
        return preset != nullptr;
    }

    /// Reads "_Source", "_SObject" and "_Reference".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        SourceType source = m_Source;
        if (context.Read(fields, "_Source", source))
        {
            if (source == SourceType::SOPreset || source == SourceType::RefPreset)
                m_Source = source;
            else
                context.Error("_Source", "must be 0 (SOPreset) or 1 (RefPreset)");
        }
        context.ReadReference(fields, "_SObject", m_SObject);
        context.ReadPolymorphic(fields, "_Reference", m_Reference);
    }

protected:
    APresetSource() = default;

    /// Authored as "_Source".
    SourceType m_Source = SourceType::SOPreset;
    /// Authored as "_SObject".
    Engine::Ptr<TAsset> m_SObject;
    /// Authored as "_Reference".
    Engine::Ptr<TReference> m_Reference;
};

} // namespace Vesk::DataStructures
