/*
 * Walks a list of condition and finalizer pairs as a coroutine, awaiting one finalizer at a time
 * until one answers true. The list comes from ReadFields or the setter.
 */
#include "progression/conditions/ConditionalMultiLoadFinalizer.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "progression/conditions/ConditionExtensions.h"

namespace Vesk::Loader
{

Engine::Task<bool> ConditionalMultiLoadFinalizer::TryFinalizeLoad()
{
    // Keeps the records alive for the whole routine.
    Engine::Ptr<ConditionalMultiLoadFinalizer> self = SharedAs<ConditionalMultiLoadFinalizer>();
    // Iterates over a copy, since SetConditionalRecords may replace the member while the routine
    // is suspended at co_await, which would invalidate the loop's iterators.
    std::vector<Engine::Ptr<Record>> records = m_ConditionalRecords;
    for (const Engine::Ptr<Record>& record : records)
    {
        if (!record || !Vesk::Conditions::ConditionExtensions::TryEvaluate(record->m_Condition))
            continue;
        // A record without a finalizer is passed over even though its condition has already been
        // evaluated.
        if (!record->m_Finalizer)
            continue;
        bool finished = co_await record->m_Finalizer->TryFinalizeLoad();
        if (finished)
            co_return true;
    }
    co_return false;
}

void ConditionalMultiLoadFinalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Filled aside and moved in only when ReadArray succeeds; otherwise the present records stay.
    std::vector<Engine::Ptr<Record>> records;
    bool read =
        context.ReadArray(fields, "_ConditionalRecords", [&records, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                // Keeps a null entry so that later records keep their authored index;
                // TryFinalizeLoad skips it.
                records.push_back(nullptr);
                return;
            }
            auto record = Engine::MakeObject<Record>();
            // The list may be replaced later: unloading must not write into a record that is gone.
            context.ReadGuarded([weak = Engine::Weak<Record>(record)] { return !weak.expired(); },
                                [&] {
                                    context.ReadPolymorphic(element, "_Condition", record->m_Condition);
                                    context.ReadPolymorphic(element, "_Finalizer", record->m_Finalizer);
                                });
            records.push_back(std::move(record));
        });
    if (read)
        m_ConditionalRecords = std::move(records);
}

} // namespace Vesk::Loader
