/*
 * Turns a table, an entry and named variables into text on demand through LocalizationService. A
 * new reference, a changed variable or a new selected locale all end in RefreshString, which
 * formats once and dispatches the result to the listeners. The locale signal is subscribed to when
 * a string listener is added and released with the last one, while a variable is watched from Add
 * until Remove or destruction. Both subscriptions bind weakly to this object, so they are made
 * only once a shared pointer owns it.
 */
#include "platform/localization/LocalizedStringReference.h"

#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"

namespace Engine
{

LocalizedStringReference::LocalizedStringReference() = default;

LocalizedStringReference::LocalizedStringReference(TableReference table, TableEntryReference entry)
    : _table(std::move(table)), _entry(std::move(entry))
{
}

LocalizedStringReference::~LocalizedStringReference()
{
    // The variables may be shared and the locale signal belongs to the service, so both can
    // outlive this object; its callbacks are taken off them here.
    for (auto& [name, entry] : _variables)
        Unwatch(entry);
    if (_localeListener)
        LocalizationService::SelectedLocaleChanged().RemoveListener(_localeListener);
}

void LocalizedStringReference::SetTableReference(TableReference table)
{
    _table = std::move(table);
    RefreshString();
}

void LocalizedStringReference::SetTableEntryReference(TableEntryReference entry)
{
    _entry = std::move(entry);
    RefreshString();
}

void LocalizedStringReference::SetReference(TableReference table, TableEntryReference entry)
{
    // Both parts change before the single refresh. Calling the two setters in turn would also send
    // listeners the text of the new table with the old entry.
    _table = std::move(table);
    _entry = std::move(entry);
    RefreshString();
}

void LocalizedStringReference::Unwatch(Entry& entry)
{
    // IVariable and IVariableValueChanged are unrelated bases, so this casts across the object and
    // gives null for a variable that cannot signal changes.
    if (auto* watched = dynamic_cast<IVariableValueChanged*>(entry.variable.get()); watched && entry.onChanged)
        watched->ValueChanged().RemoveListener(entry.onChanged);
    entry.onChanged = nullptr;
}

void LocalizedStringReference::Add(const std::string& name, Ptr<IVariable> variable)
{
    if (variable == nullptr)
        return;
    // `emplace` keeps an existing key, so the old entry must go first; Remove also detaches its
    // callback.
    Remove(name);
    Entry entry{std::move(variable), nullptr};
    if (auto* watched = dynamic_cast<IVariableValueChanged*>(entry.variable.get()))
    {
        // Weak: a variable shared with other references must not keep this one alive.
        const Weak<Object> self = weak_from_this();
        // Without an owning shared pointer the variable is still stored and formatted, but its
        // changes trigger no refresh.
        if (!self.expired())
        {
            entry.onChanged = Signal<IVariable*>::Callback::BindWeak(SharedAs<LocalizedStringReference>(),
                                                                     &LocalizedStringReference::OnVariableChanged);
            watched->ValueChanged().AddListener(entry.onChanged);
        }
    }
    _variables.emplace(name, std::move(entry));
}

bool LocalizedStringReference::Remove(const std::string& name)
{
    const auto found = _variables.find(name);
    if (found == _variables.end())
        return false;
    Unwatch(found->second);
    _variables.erase(found);
    return true;
}

Ptr<IVariable> LocalizedStringReference::Find(const std::string& name) const
{
    const auto found = _variables.find(name);
    return found == _variables.end() ? nullptr : found->second.variable;
}

bool LocalizedStringReference::TryGetValue(const std::string& name, Ptr<IVariable>& variable) const
{
    variable = Find(name);
    return variable != nullptr;
}

std::vector<std::string> LocalizedStringReference::Keys() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _variables)
        names.push_back(name);
    return names;
}

std::string LocalizedStringReference::GetLocalizedString(const Ptr<Locale>& locale) const
{
    // The lookup lends raw pointers into `_variables`, which must not change while the text is
    // being formatted. The map's transparent comparator lets `find` take the string_view without
    // building a string.
    return LocalizationService::GetLocalizedString(
        _table, _entry,
        [this](std::string_view name) -> const IVariable* {
            const auto found = _variables.find(name);
            return found == _variables.end() ? nullptr : found->second.variable.get();
        },
        locale);
}

void LocalizedStringReference::AddStringChangedListener(const StringChangedCallback& callback)
{
    if (!callback)
        return;
    _stringChanged.AddListener(callback);
    // One locale subscription serves all string listeners, so later additions skip this.
    if (!_localeListener && !weak_from_this().expired())
    {
        _localeListener = Signal<Ptr<Locale>>::Callback::BindWeak(SharedAs<LocalizedStringReference>(),
                                                                  &LocalizedStringReference::OnLocaleChanged);
        LocalizationService::SelectedLocaleChanged().AddListener(_localeListener);
    }
    // Called directly rather than dispatched, so the other listeners do not receive the same text
    // again.
    callback(GetLocalizedString());
}

void LocalizedStringReference::RemoveStringChangedListener(const StringChangedCallback& callback)
{
    _stringChanged.RemoveListener(callback);
    // Checked after the removal, so it sees whether that was the last listener. Clearing the
    // callback lets the next added listener subscribe again.
    if (!HasStringChangedListeners() && _localeListener)
    {
        LocalizationService::SelectedLocaleChanged().RemoveListener(_localeListener);
        _localeListener = nullptr;
    }
}

void LocalizedStringReference::RefreshString()
{
    if (HasStringChangedListeners())
        _stringChanged.Dispatch(GetLocalizedString());
}

void LocalizedStringReference::OnLocaleChanged(Ptr<Locale> locale)
{
    (void)locale;
    RefreshString();
}

void LocalizedStringReference::OnVariableChanged(IVariable* variable)
{
    (void)variable;
    RefreshString();
}

} // namespace Engine
