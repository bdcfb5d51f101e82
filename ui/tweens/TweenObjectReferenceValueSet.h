#pragma once

#include <vector>

#include "platform/json/JsonFwd.h"
#include "ui/tweens/TweenInterfaces.h"
#include "ui/tweens/TweenObjectReference.h"

namespace Vesk::Tweens
{

/// The objects one animation binds to its references.
class TweenObjectReferenceValueSet
{
public:
    /// One reference and the object bound to it (held weakly: it lives in the scene).
    class ReferencePreset
    {
    public:
        ReferencePreset() = default;
        /// A preset of `reference` without an object.
        explicit ReferencePreset(Engine::Ptr<TweenObjectReference> reference) : m_Reference(std::move(reference)) {}
        /// A preset binding `value` to `reference`.
        ReferencePreset(Engine::Ptr<TweenObjectReference> reference, const Engine::Ptr<Engine::Object>& value)
            : m_Reference(std::move(reference)), m_Value(value)
        {
        }

        /// The reference ("_Reference").
        const Engine::Ptr<TweenObjectReference>& Reference() const { return m_Reference; }
        /// The object bound ("_Value"); none once it is gone.
        Engine::Ptr<Engine::Object> Value() const { return m_Value.lock(); }
        /// Two presets are equal when their references are.
        bool operator==(const ReferencePreset& other) const { return m_Reference == other.m_Reference; }
        /// The reference's hash, or 0 without one.
        size_t GetHashCode() const { return std::hash<const void*>()(m_Reference.get()); }

        /// Reads "_Reference" (the object is a scene object that code sets).
        void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    private:
        Engine::Ptr<TweenObjectReference> m_Reference;
        Engine::Weak<Engine::Object> m_Value;
    };

    TweenObjectReferenceValueSet() = default;
    /// A set of `presets`.
    explicit TweenObjectReferenceValueSet(std::vector<ReferencePreset> presets) : m_Presets(std::move(presets)) {}

    /// The presets ("_Presets").
    std::vector<ReferencePreset>& Presets() { return m_Presets; }
    /// The presets.
    const std::vector<ReferencePreset>& Presets() const { return m_Presets; }

    /// Binds each preset's object to its reference, in list order (later presets of the same reference win).
    void AssignTempReferences() const;
    /// Unbinds the reference of every preset.
    void ClearTempReferences() const;
    /// The first preset of `reference`; false and an empty preset when there is none.
    bool TryGetPreset(const Engine::Ptr<TweenObjectReference>& reference, ReferencePreset& preset) const;
    /// A new map from each preset's reference to its object. A reference listed twice keeps its first object and
    /// logs an error.
    TweenReferencesDictionary GetReferencesDictionary() const;

    /// Reads "_Presets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    std::vector<ReferencePreset> m_Presets;
};

/// Assigns the bindings of a value set for one build and clears them when it ends, also on an exception.
class TempReferencesScope
{
public:
    /// Assigns the bindings of `references` (nothing for none).
    explicit TempReferencesScope(const TweenObjectReferenceValueSet* references);
    ~TempReferencesScope();
    TempReferencesScope(const TempReferencesScope&) = delete;
    TempReferencesScope& operator=(const TempReferencesScope&) = delete;

private:
    const TweenObjectReferenceValueSet* _references;
};

} // namespace Vesk::Tweens
