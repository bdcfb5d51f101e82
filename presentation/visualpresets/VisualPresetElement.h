#pragma once

#include "platform/object/Object.h"
#include "presentation/visualpresets/VisualIDs.h"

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

    friend bool operator==(const VisualPresetElement& a, const VisualPresetElement& b)
    {
        return SameVisualID(a.m_VisualId, b.m_VisualId);
    }

private:
    Engine::Ptr<TVisualID> m_VisualId;
    TPreset m_PresetValue{};
};

} // namespace Vesk::VisualPresets
