#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/variables/preferences/APlayerPrefsVariable.h"
#include "platform/json/OrderedHashMap.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A dictionary from string to 32-bit signed integer (absent when none), kept in its order as one text: each entry
/// as key "=" value, entries joined by ",". There is no escaping: a key holding "," or "=" is refused by
/// `SaveValue`, since it would not come back.
class PlayerPrefsDictionaryIntByStringVariable
    : public APlayerPrefsVariable<std::shared_ptr<Engine::OrderedHashMap<std::string, int32_t>>>
{
public:
    /// Keys in the order they were added.
    using Dictionary = Engine::OrderedHashMap<std::string, int32_t>;

    /// What separates the entries.
    static constexpr char KEY_SEPARATOR = ',';
    /// What separates a key from its value.
    static constexpr char VALUE_SEPARATOR = '=';

    /// Writes the entries and writes the store to disk. NullReferenceException without a dictionary and
    /// ArgumentException for a key holding a separator; nothing is written then.
    void SaveValue() override;
    /// A new dictionary of the stored entries; no dictionary for empty text. Further "=" parts of an entry are
    /// ignored. FormatException for an entry without "=", a value that is no 32-bit integer or a key given twice.
    std::shared_ptr<Dictionary> LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
