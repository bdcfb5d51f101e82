#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The root object's list of one kind of handler, called in registration order.
/// A pass (ForEach) walks by index and reads the count again before each call: a handler added during the
/// pass is called in it, and one removed at or before the walking position makes the next one miss the
/// pass. A handler removed during a pass stays alive until the outermost pass of this list ends, so none
/// is freed in the middle of its own call.
template <class T> class HandlerList
{
public:
    /// Appends `handler` (duplicates allowed; null ignored).
    void Add(const Engine::Ptr<T>& handler)
    {
        if (handler)
            _handlers.push_back(handler);
    }

    /// Appends `handler` unless it is already there (null ignored); answers whether it was appended.
    bool AddUnique(const Engine::Ptr<T>& handler)
    {
        if (!handler || Contains(handler))
            return false;
        _handlers.push_back(handler);
        return true;
    }

    /// Removes the first occurrence of `handler`; answers whether there was one.
    bool Remove(const Engine::Ptr<T>& handler)
    {
        auto found = std::find(_handlers.begin(), _handlers.end(), handler);
        if (found == _handlers.end())
            return false;
        if (_passDepth > 0)
            _retired.push_back(std::move(*found));
        _handlers.erase(found);
        return true;
    }

    /// Whether `handler` is in the list.
    bool Contains(const Engine::Ptr<T>& handler) const
    {
        return std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end();
    }

    /// The number of entries (a handler added twice counts twice).
    std::size_t Count() const { return _handlers.size(); }

    /// Calls `call(T&)` for every handler, by index from the first. An exception leaves the pass (and
    /// still ends it); a caller that must go on catches inside `call`.
    template <class Call> void ForEach(Call&& call)
    {
        PassScope pass(*this);
        for (std::size_t index = 0; index < _handlers.size(); ++index)
        {
            // Raw: a handler removed during the pass is kept in _retired until the pass ends.
            T* handler = _handlers[index].get();
            call(*handler);
        }
    }

private:
    class PassScope
    {
    public:
        explicit PassScope(HandlerList& list) : _list(list) { ++_list._passDepth; }
        ~PassScope()
        {
            if (--_list._passDepth == 0 && !_list._retired.empty())
            {
                // Released outside the member: a handler's destructor may touch this list again.
                std::vector<Engine::Ptr<T>> retired = std::move(_list._retired);
                _list._retired.clear();
            }
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        HandlerList& _list;
    };

    std::vector<Engine::Ptr<T>> _handlers;
    std::vector<Engine::Ptr<T>> _retired;
    int _passDepth = 0;
};

} // namespace Vesk::Core::GlobalManager
