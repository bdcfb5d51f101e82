#pragma once

#include <unordered_map>

#include "platform/object/Object.h"
#include "utils/collections/SerializableDictionary.h"

namespace Vesk::Utils::SerializableDictionaryExtensions
{

/// A new serialisable dictionary filled from `dictionary` (constructor 3); empty when none is given.
template <class TKey, class TValue>
Engine::Ptr<SerializableDictionary<TKey, TValue>> ToSerializable(const std::unordered_map<TKey, TValue>* dictionary)
{
    return Engine::MakeObject<SerializableDictionary<TKey, TValue>>(dictionary);
}

/// ToSerializable of a present dictionary.
template <class TKey, class TValue>
Engine::Ptr<SerializableDictionary<TKey, TValue>> ToSerializable(const std::unordered_map<TKey, TValue>& dictionary)
{
    return ToSerializable(&dictionary);
}

} // namespace Vesk::Utils::SerializableDictionaryExtensions
