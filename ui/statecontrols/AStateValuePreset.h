#pragma once

#include <typeindex>
#include <utility>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"
#include "ui/statecontrols/StateTargets.h"

namespace Vesk::StateControls::StateChange
{

/// The stored value of a preset that sets nothing but calls its target.
struct NoValue
{
};

template <class... T> class AStateValuePreset;

/// One value that a state sets on one property of its target.
template <> class AStateValuePreset<> : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Sets the value on `target` when it is of the preset's kind; nothing otherwise.
    virtual void ApplyTo(const Engine::Ptr<Engine::Object>& target) = 0;
    /// A deep copy of the same runtime type.
    virtual Engine::Ptr<AStateValuePreset<>> GetCopy() const = 0;
    /// The kind of target it accepts.
    virtual std::type_index TargetType() const = 0;
    /// Whether `target` is of the accepted kind.
    virtual bool IsValidFor(const Engine::Ptr<Engine::Object>& target) const = 0;
    /// Whether `type` is the accepted kind or derives from it (through the type registry).
    bool IsValidForType(std::type_index type) const;
    /// Nothing to read here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AStateValuePreset() = default;
    AStateValuePreset(const AStateValuePreset& other) : Engine::Object(other.Name()) {}
    AStateValuePreset& operator=(const AStateValuePreset&) = delete;
};

/// A value preset for targets of kind TTarget.
template <class TTarget> class AStateValuePreset<TTarget> : public AStateValuePreset<>
{
public:
    using AStateValuePreset<>::ApplyTo;

    std::type_index TargetType() const override { return typeid(TTarget); }
    bool IsValidFor(const Engine::Ptr<Engine::Object>& target) const override
    {
        return StateTargets::As<TTarget>(target) != nullptr;
    }
    /// Converts `target` to the accepted kind (another kind becomes none) and applies the value to it.
    void ApplyTo(const Engine::Ptr<Engine::Object>& target) override { ApplyTo(StateTargets::As<TTarget>(target)); }
    /// Sets the value on `target`; nothing for a missing or destroyed one.
    void ApplyTo(const Engine::Ptr<TTarget>& target)
    {
        if (Engine::IsAlive(target))
            Apply(*target);
    }

protected:
    AStateValuePreset() = default;
    AStateValuePreset(const AStateValuePreset&) = default;

    /// Sets the one property on a live target.
    virtual void Apply(TTarget& target) = 0;
};

/// A value preset storing one TValue ("_presetState").
template <class TTarget, class TValue> class AStateValuePreset<TTarget, TValue> : public AStateValuePreset<TTarget>
{
public:
    /// The stored value.
    const TValue& PresetState() const { return _presetState; }
    /// Replaces the stored value.
    void SetPresetState(TValue value) { _presetState = std::move(value); }

    /// Reads "_presetState" (values that only code can make, such as scene objects and sprites, are not read).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        if constexpr (!std::is_same_v<TValue, NoValue>)
            Vesk::Utils::ReadAssetValue(fields, "_presetState", _presetState, context);
    }

protected:
    AStateValuePreset() = default;
    explicit AStateValuePreset(TValue value) : _presetState(std::move(value)) {}
    AStateValuePreset(const AStateValuePreset&) = default;

    TValue _presetState{};
};

/// Base of the concrete presets: the copy of TSelf.
template <class TSelf, class TTarget, class TValue> class StateValuePreset : public AStateValuePreset<TTarget, TValue>
{
public:
    StateValuePreset() = default;
    /// A preset storing `value`.
    explicit StateValuePreset(TValue value) : AStateValuePreset<TTarget, TValue>(std::move(value)) {}

    Engine::Ptr<AStateValuePreset<>> GetCopy() const override
    {
        return Engine::MakeObject<TSelf>(static_cast<const TSelf&>(*this));
    }

protected:
    StateValuePreset(const StateValuePreset&) = default;
};

} // namespace Vesk::StateControls::StateChange
