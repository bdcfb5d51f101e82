#pragma once

// Background loads of several storages, one after another.

#include <functional>
#include <memory>

#include "data/saving/JsonDataStorage.h"

namespace Vesk::Saving::LoadingUtility
{

namespace Detail
{
/// Load of any storage.
void Load(Engine::Ptr<ADataStorage> storage, std::function<void()> callbackOnFinished);
} // namespace Detail

/// Loads storage in the background once no other queued load or default save runs. When nothing was stored, the
/// defaults are then written once in the background. callbackOnFinished comes on the thread that ends the process
/// (the load's own thread, or the main thread after a default save). A storage that refuses the load (another
/// background operation of it runs) is passed over with its warning, and the queue goes on.
template <class TData>
void Load(const Engine::Ptr<JsonDataStorage<TData>>& storage, std::function<void()> callbackOnFinished)
{
    Detail::Load(storage, std::move(callbackOnFinished));
}

/// Loads and default saves running now.
int NumProcessesRunning();

} // namespace Vesk::Saving::LoadingUtility
