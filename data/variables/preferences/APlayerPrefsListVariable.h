#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/variables/preferences/APlayerPrefsVariable.h"
#include "data/variables/preferences/PreferenceText.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A preference-store variable of a list of T (absent when none), kept as one text: the items' texts joined by
/// ";". Empty text reads back as no list, so an empty list does too. An item whose text holds ";" cannot survive
/// a save and is refused. A list changed in place is saved by `SaveValue`; nobody is told.
template <class T> class APlayerPrefsListVariable : public APlayerPrefsVariable<std::shared_ptr<std::vector<T>>>
{
public:
    using List = std::shared_ptr<std::vector<T>>;

    /// What separates the items in the stored text.
    static constexpr char SEPARATOR = ';';

    /// Writes the list's text (empty for no list), then writes the store to disk. ArgumentException, with nothing
    /// written, when an item's text holds the separator.
    void SaveValue() override { this->WriteEntry(ConvertToString(this->Value())); }
    /// The stored text as a new list; no list for empty text. A piece that does not parse throws FormatException.
    List LoadValue() override { return ConvertToList(this->Preferences()->GetString(this->SaveID()), nullptr); }

protected:
    APlayerPrefsListVariable() = default;

    /// One item's text.
    virtual std::string ConvertToString(const T& item) = 0;
    /// One item from its text; FormatException when it does not parse.
    virtual T ConvertFromString(std::string_view text) = 0;

private:
    std::string ConvertToString(const List& list)
    {
        if (!list)
            return {};
        std::string text;
        for (std::size_t index = 0; index < list->size(); ++index)
        {
            std::string item = ConvertToString((*list)[index]);
            PreferenceText::RequireNoSeparator(item, std::string_view(&SEPARATOR, 1), "item", this->LogHeader());
            if (index > 0)
                text += SEPARATOR;
            text += item;
        }
        return text;
    }

    List ConvertToList(std::string_view text, List destination)
    {
        if (text.empty())
            return destination;
        const std::vector<std::string_view> pieces = PreferenceText::Split(text, SEPARATOR);
        if (!destination)
        {
            destination = std::make_shared<std::vector<T>>();
            destination->reserve(pieces.size());
        }
        for (std::string_view piece : pieces)
            destination->push_back(ConvertFromString(piece));
        return destination;
    }
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
