#include "platform/runtime/BehaviourList.h"

#include "platform/scene/MonoBehaviour.h"

namespace Engine::Detail
{

BehaviourList::BehaviourList(int MonoBehaviour::* slot) : _slot(slot) {}

bool BehaviourList::Contains(const MonoBehaviour& behaviour) const { return behaviour.*_slot >= 0; }

void BehaviourList::Place(MonoBehaviour* behaviour, size_t index)
{
    _entries[index] = behaviour;
    behaviour->*_slot = static_cast<int>(index);
}

void BehaviourList::Append(MonoBehaviour& behaviour)
{
    if (Contains(behaviour))
        return;
    behaviour.*_slot = static_cast<int>(_entries.size());
    _entries.push_back(&behaviour);
}

void BehaviourList::InsertInOrder(const std::vector<MonoBehaviour*>& sorted)
{
    if (sorted.empty())
        return;
    // Usually everything listed was enabled before these: they go at the end.
    MonoBehaviour* last = nullptr;
    for (size_t index = _entries.size(); index > 0 && last == nullptr; --index)
        last = _entries[index - 1];
    if (last == nullptr || last->_registrationOrder < sorted.front()->_registrationOrder)
    {
        for (MonoBehaviour* behaviour : sorted)
            Append(*behaviour);
        return;
    }
    // A behaviour re-enabled after these were enabled is listed already: merge, closing holes.
    _merged.clear();
    size_t next = 0;
    for (MonoBehaviour* listed : _entries)
    {
        if (listed == nullptr)
            continue;
        for (; next < sorted.size() && sorted[next]->_registrationOrder < listed->_registrationOrder; ++next)
            if (!Contains(*sorted[next]))
                _merged.push_back(sorted[next]);
        _merged.push_back(listed);
    }
    for (; next < sorted.size(); ++next)
        if (!Contains(*sorted[next]))
            _merged.push_back(sorted[next]);
    _entries.swap(_merged);
    _holes = 0;
    for (size_t index = 0; index < _entries.size(); ++index)
        Place(_entries[index], index);
}

void BehaviourList::Remove(MonoBehaviour& behaviour)
{
    const int slot = behaviour.*_slot;
    if (slot < 0)
        return;
    behaviour.*_slot = -1;
    if (static_cast<size_t>(slot) >= _entries.size() || _entries[static_cast<size_t>(slot)] != &behaviour)
        return;
    _entries[static_cast<size_t>(slot)] = nullptr;
    ++_holes;
}

void BehaviourList::Compact()
{
    if (_holes == 0)
        return;
    size_t write = 0;
    for (MonoBehaviour* behaviour : _entries)
        if (behaviour != nullptr)
            Place(behaviour, write++);
    _entries.resize(write);
    _holes = 0;
}

void BehaviourList::EraseFront(size_t count)
{
    for (size_t index = 0; index < count && index < _entries.size(); ++index)
    {
        if (_entries[index] != nullptr)
        {
            _entries[index]->*_slot = -1;
            _entries[index] = nullptr;
            ++_holes;
        }
    }
    Compact();
}

void BehaviourList::Clear()
{
    for (MonoBehaviour* behaviour : _entries)
        if (behaviour != nullptr)
            behaviour->*_slot = -1;
    _entries.clear();
    _holes = 0;
}

} // namespace Engine::Detail
