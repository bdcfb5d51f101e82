#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/variables/preferences/APlayerPrefsVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A list of strings (absent when none) kept as one text: the items joined by ";", with no escaping. Empty text
/// reads back as no list; otherwise every piece between ";" is an item, empty pieces kept. An item holding ";" is
/// refused by `SaveValue`, since it would come back as two.
class PlayerPrefsStringListVariable : public APlayerPrefsVariable<std::shared_ptr<std::vector<std::string>>>
{
public:
    using List = std::shared_ptr<std::vector<std::string>>;

    /// What separates the items in the stored text.
    static constexpr char SEPARATOR = ';';

    /// Writes the joined items (empty for no list) and writes the store to disk; ArgumentException, with nothing
    /// written, when an item holds the separator.
    void SaveValue() override;
    /// A new list of the stored pieces; no list for empty text.
    List LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
