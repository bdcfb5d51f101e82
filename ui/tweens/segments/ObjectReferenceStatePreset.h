#pragma once

#include <vector>

#include "platform/json/JsonFwd.h"
#include "ui/statecontrols/AStateValuePreset.h"
#include "ui/tweens/TweenObjectReference.h"

namespace Vesk::Tweens
{

/// The values to set on the object bound to a reference. Copies are deep.
class ObjectReferenceStatePreset : public Engine::Object
{
public:
    using ValuePresetList = std::vector<Engine::Ptr<StateControls::StateChange::AStateValuePreset<>>>;

    ObjectReferenceStatePreset() = default;
    /// A preset of `target` with `valuePresets`.
    ObjectReferenceStatePreset(Engine::Ptr<TweenObjectReference> target, ValuePresetList valuePresets)
        : m_Target(std::move(target)), m_ValuePresets(std::move(valuePresets))
    {
    }
    /// A deep copy of `other`.
    ObjectReferenceStatePreset(const ObjectReferenceStatePreset& other);
    ObjectReferenceStatePreset& operator=(const ObjectReferenceStatePreset&) = delete;

    /// The reference ("_Target").
    const Engine::Ptr<TweenObjectReference>& Target() const { return m_Target; }
    /// The values ("_ValuePresets"), in the order they are applied.
    const ValuePresetList& ValuePresets() const { return m_ValuePresets; }

    /// Applies each value to `target` in list order; a null entry logs "Name: <target>, Value preset is null!".
    void ApplyTo(const Engine::Ptr<Engine::Object>& target) const;
    /// A deep copy.
    Engine::Ptr<ObjectReferenceStatePreset> GetCopy() const
    {
        return Engine::MakeObject<ObjectReferenceStatePreset>(*this);
    }
    /// Reads "_Target" and "_ValuePresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    Engine::Ptr<TweenObjectReference> m_Target;
    ValuePresetList m_ValuePresets;
};

} // namespace Vesk::Tweens
