#pragma once

#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "presentation/visualpresets/VisualIDs.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::VisualPresets
{

/// One slot of a preset: an id and its value. Elements are equal when their ids are the same asset.
template <class TVisualID, class TPreset> class VisualPresetElement
{
public:
    using VisualID = TVisualID;
    using Value = TPreset;

    VisualPresetElement() = default;
    explicit VisualPresetElement(Engine::Ptr<TVisualID> visualId) : m_VisualId(std::move(visualId)) {}
    VisualPresetElement(Engine::Ptr<TVisualID> visualId, TPreset value)
        : m_VisualId(std::move(visualId)), m_PresetValue(std::move(value))
    {
    }
    virtual ~VisualPresetElement() = default;

    const Engine::Ptr<TVisualID>& VisualId() const { return m_VisualId; }
    const TPreset& PresetValue() const { return m_PresetValue; }
    void SetPresetValue(TPreset value) { m_PresetValue = std::move(value); }

    /// Reads "_VisualId" (a reference to an id asset of this kind) and "_PresetValue". Values that asset files cannot
    /// name (sprites, materials, object templates) are set in code; an authored one is reported as unknown.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        // The preset that reads its elements keeps them all, so the unload's reset of this field never dangles.
        context.ReadReference(fields, "_VisualId", m_VisualId);
        if constexpr (std::is_same_v<TPreset, Engine::Ptr<Localization::LocalizedString>>)
            Localization::LocalizedStringJson::Read(fields, "_PresetValue", context, m_PresetValue);
        else
            Vesk::Utils::ReadAssetValue(fields, "_PresetValue", m_PresetValue, context);
    }

    friend bool operator==(const VisualPresetElement& a, const VisualPresetElement& b)
    {
        return SameVisualID(a.m_VisualId, b.m_VisualId);
    }

private:
    Engine::Ptr<TVisualID> m_VisualId;
    TPreset m_PresetValue{};
};

} // namespace Vesk::VisualPresets
