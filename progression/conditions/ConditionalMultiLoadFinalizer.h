#pragma once

#include <vector>

#include "core/loader/ILoadFinalizer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Loader
{

/// Finishes the start-up with the finalizer of the first record whose condition holds and whose finalizer
/// answers true.
class ConditionalMultiLoadFinalizer : public Engine::Object, public ILoadFinalizer, public Engine::IAssetFieldReader
{
public:
    /// A condition and the finalizer tried when it holds.
    class Record : public Engine::Object
    {
    public:
        Record() = default;
        /// A record of `condition` (none counts as true) and `finalizer`.
        Record(Engine::Ptr<Vesk::Conditions::ICondition> condition, Engine::Ptr<ILoadFinalizer> finalizer)
            : m_Condition(std::move(condition)), m_Finalizer(std::move(finalizer))
        {
        }
        /// The condition (authored inline as "_Condition"), or null.
        const Engine::Ptr<Vesk::Conditions::ICondition>& Condition() const { return m_Condition; }
        /// The finalizer (authored inline as "_Finalizer"), or null.
        const Engine::Ptr<ILoadFinalizer>& Finalizer() const { return m_Finalizer; }

    private:
        friend class ConditionalMultiLoadFinalizer;
        Engine::Ptr<Vesk::Conditions::ICondition> m_Condition;
        Engine::Ptr<ILoadFinalizer> m_Finalizer;
    };

    ConditionalMultiLoadFinalizer() = default;

    /// The records, in order (authored as "_ConditionalRecords").
    const std::vector<Engine::Ptr<Record>>& ConditionalRecords() const { return m_ConditionalRecords; }
    /// Replaces the records.
    void SetConditionalRecords(std::vector<Engine::Ptr<Record>> records) { m_ConditionalRecords = std::move(records); }

    /// For each non-null record in order: when its condition holds and its finalizer answers true, true.
    /// False at the end.
    Engine::Task<bool> TryFinalizeLoad() override;

    /// Reads "_ConditionalRecords" (each with "_Condition" and "_Finalizer").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_ConditionalRecords".
    std::vector<Engine::Ptr<Record>> m_ConditionalRecords;
};

} // namespace Vesk::Loader
