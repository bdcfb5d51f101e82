/*
 * Keeps listeners in an immutable list sorted by priority and offers a dispatch to each in turn
 * until one answers true. Every change builds a new list and swaps the pointer, which is never
 * null, so a running dispatch is undisturbed.
 */
#include "core/signals/ConsumableSignal.h"

#include <algorithm>

namespace Vesk::Utils::Signals
{

ConsumableSignal::ConsumableSignal() : _listeners(std::make_shared<const std::vector<Listener>>()) {}

void ConsumableSignal::AddListener(const Callback& callback, int32_t priority)
{
    const std::vector<Listener>& current = *_listeners;
    for (const Listener& existing : current)
        if (existing.Callback == callback || existing.Priority == priority)
            return;
    Listener added{priority, callback};
    // Finds the first listener with a larger priority: adding 3 to 1, 5 stops at 5 and gives 1, 3,
    // 5.
    auto position = std::find_if(current.begin(), current.end(),
                                 [&](const Listener& existing) { return added.CompareTo(existing) < 0; });
    auto next = std::make_shared<std::vector<Listener>>();
    next->reserve(current.size() + 1);
    next->insert(next->end(), current.begin(), position);
    next->push_back(std::move(added));
    next->insert(next->end(), position, current.end());
    _listeners = std::move(next);
}

void ConsumableSignal::RemoveListener(const Callback& callback)
{
    const std::vector<Listener>& current = *_listeners;
    if (std::none_of(current.begin(), current.end(), [&](const Listener& l) { return l.Callback == callback; }))
        return;
    auto next = std::make_shared<std::vector<Listener>>();
    for (const Listener& existing : current)
        if (!(existing.Callback == callback))
            next->push_back(existing);
    _listeners = std::move(next);
}

bool ConsumableSignal::Dispatch()
{
    // Sharing ownership keeps this list alive when a callback replaces _listeners; a listener
    // removed meanwhile is still called in this round.
    const std::shared_ptr<const std::vector<Listener>> snapshot = _listeners;
    for (const Listener& listener : *snapshot)
        if (listener.Callback())
            return true;
    // A consumed dispatch never gets here, so once-only base listeners keep waiting.
    Engine::BaseSignal::Dispatch(NoArgs());
    return false;
}

void ConsumableSignal::RemoveAllListeners()
{
    _listeners = std::make_shared<const std::vector<Listener>>();
    Engine::BaseSignal::RemoveAllListeners();
}

std::vector<std::type_index> ConsumableSignal::GetTypes() const { return {}; }

} // namespace Vesk::Utils::Signals
