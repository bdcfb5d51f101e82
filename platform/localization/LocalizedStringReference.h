#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/localization/TableReference.h"
#include "platform/localization/Variable.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{

class Locale;

/// The localization package's reference to one localized text: a table, an entry and the local smart-string
/// variables its text is formatted with. Listeners of the string-changed notification get the text when they are
/// added and again whenever it may have changed: the selected locale changed, a variable's value changed, the
/// reference was pointed elsewhere, or `RefreshString` was asked. Make it with `MakeObject` (the notifications
/// reach it through a weak reference).
class LocalizedStringReference : public Object
{
public:
    /// The type of a string-changed listener.
    using StringChangedCallback = Signal<std::string>::Callback;

    /// An empty reference.
    LocalizedStringReference();
    /// A reference to `entry` of `table`.
    LocalizedStringReference(TableReference table, TableEntryReference entry);
    /// Stops listening to the locale and to its variables.
    ~LocalizedStringReference() override;

    /// The table referred to.
    const TableReference& tableReference() const { return _table; }
    /// Points at another table.
    void SetTableReference(TableReference table);
    /// The entry referred to.
    const TableEntryReference& tableEntryReference() const { return _entry; }
    /// Points at another entry.
    void SetTableEntryReference(TableEntryReference entry);
    /// Points at `entry` of `table`.
    void SetReference(TableReference table, TableEntryReference entry);
    /// True when the table or the entry is not named.
    bool IsEmpty() const { return _table.IsEmpty() || _entry.IsEmpty(); }

    /// Adds the variable `name` (replacing one of that name); a missing variable is ignored.
    void Add(const std::string& name, Ptr<IVariable> variable);
    /// Removes the variable `name`; false when there is none.
    bool Remove(const std::string& name);
    /// The variable `name`, or null.
    Ptr<IVariable> Find(const std::string& name) const;
    /// `Find` as a try-pattern.
    bool TryGetValue(const std::string& name, Ptr<IVariable>& variable) const;
    /// True when a variable `name` is held.
    bool ContainsKey(const std::string& name) const { return _variables.contains(name); }
    /// The names of the variables, in name order.
    std::vector<std::string> Keys() const;
    /// Number of variables.
    int Count() const { return static_cast<int>(_variables.size()); }

    /// The text in the selected locale (or in `locale`), formatted with the variables: the empty text for an empty
    /// reference, "No translation found for ..." for a missing entry.
    std::string GetLocalizedString(const Ptr<Locale>& locale = nullptr) const;

    /// Adds a string-changed listener (unless an equal one is there) and hands it the current text.
    void AddStringChangedListener(const StringChangedCallback& callback);
    /// Removes a string-changed listener.
    void RemoveStringChangedListener(const StringChangedCallback& callback);
    /// True while it has string-changed listeners.
    bool HasStringChangedListeners() const { return !_stringChanged.Listener.Empty(); }
    /// Formats the text again and hands it to every string-changed listener (nothing without listeners).
    void RefreshString();

private:
    struct Entry
    {
        Ptr<IVariable> variable;
        Signal<IVariable*>::Callback onChanged;
    };

    void Unwatch(Entry& entry);
    void OnLocaleChanged(Ptr<Locale> locale);
    void OnVariableChanged(IVariable* variable);

    TableReference _table;
    TableEntryReference _entry;
    std::map<std::string, Entry, std::less<>> _variables;
    Signal<std::string> _stringChanged;
    Signal<Ptr<Locale>>::Callback _localeListener;
};

} // namespace Engine
