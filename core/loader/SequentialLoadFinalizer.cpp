/*
 * Runs a list of finalizers one after another as a coroutine and stops at the first that answers
 * true.
 */
#include "core/loader/SequentialLoadFinalizer.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

Engine::Task<bool> SequentialLoadFinalizer::TryFinalizeLoad()
{
    // Keeps the list alive for the whole routine.
    Engine::Ptr<SequentialLoadFinalizer> self = SharedAs<SequentialLoadFinalizer>();
    // The loop walks a copy, so a SetFinalizers call during an await cannot invalidate it; the new
    // list counts from the next run.
    std::vector<Engine::Ptr<ILoadFinalizer>> finalizers = m_Finalizers;
    for (const Engine::Ptr<ILoadFinalizer>& finalizer : finalizers)
    {
        if (!finalizer)
            continue;
        // An exception from a finalizer leaves the loop at once, and the later ones are not tried.
        bool finished = co_await finalizer->TryFinalizeLoad();
        if (finished)
            co_return true;
    }
    co_return false;
}

void SequentialLoadFinalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Finalizers", m_Finalizers);
}

} // namespace Vesk::Loader
