#pragma once

#include <functional>
#include <memory>

#include "core/globalmanager/AGame.h"

namespace Vesk::Adverts
{

/// Wraps `handler` for an SDK callback: the SDK may call back on any thread, so the call is handed to the main thread
/// and runs there only while `self` is still alive.
template <class... A, class T, class F> std::function<void(const A&...)> OnMainThread(std::weak_ptr<T> self, F handler)
{
    return [self = std::move(self), handler = std::move(handler)](const A&... args) {
        Vesk::Core::GlobalManager::AGame::CallOnMainThread([self, handler, args...] {
            if (auto alive = self.lock(); alive && alive->IsAlive())
                handler(*alive, args...);
        });
    };
}

} // namespace Vesk::Adverts
