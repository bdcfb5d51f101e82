#include "platform/reflection/RebootRegistry.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

namespace Engine
{

RebootRegistry& RebootRegistry::Global()
{
    static RebootRegistry registry;
    return registry;
}

RebootEntry RebootRegistry::MakeEntry(int order, RebootKind kind, std::optional<std::type_index> owner,
                                      std::string ownerName, std::string memberName)
{
    RebootEntry entry;
    entry.Order = order;
    entry.Kind = kind;
    entry.Owner = owner;
    entry.OwnerName = std::move(ownerName);
    entry.MemberName = std::move(memberName);
    return entry;
}

void RebootRegistry::Add(RebootEntry entry)
{
    const bool awaited = entry.Kind == RebootKind::ExecuteAwaited;
    if (awaited ? !entry.AwaitableAction : !entry.Action)
        throw ArgumentNullException("Reboot entry '" + entry.Label() + "' has no callable.", "entry");
    if (awaited ? static_cast<bool>(entry.Action) : static_cast<bool>(entry.AwaitableAction))
        throw ArgumentException("Reboot entry '" + entry.Label() + "' has a callable of the wrong kind.", "entry");
    // upper_bound keeps the sort stable: a new entry goes after every entry of the same order.
    auto position = std::upper_bound(_entries.begin(), _entries.end(), entry.Order,
                                     [](int order, const RebootEntry& existing) { return order < existing.Order; });
    _entries.insert(position, std::move(entry));
}

bool RebootRegistry::MarkModule(std::string_view name)
{
    if (std::find(_modules.begin(), _modules.end(), name) != _modules.end())
        return false;
    _modules.emplace_back(name);
    return true;
}

void RebootRegistry::ClearOnReboot(int order, std::string ownerName, std::string memberName,
                                   std::function<void()> reset)
{
    RebootEntry entry = MakeEntry(order, RebootKind::Clear, std::nullopt, std::move(ownerName), std::move(memberName));
    entry.Action = std::move(reset);
    Add(std::move(entry));
}

void RebootRegistry::ExecuteOnReboot(int order, std::string ownerName, std::string memberName,
                                     std::function<void()> action)
{
    RebootEntry entry =
        MakeEntry(order, RebootKind::Execute, std::nullopt, std::move(ownerName), std::move(memberName));
    entry.Action = std::move(action);
    Add(std::move(entry));
}

void RebootRegistry::ExecuteOnRebootAwaited(int order, std::string ownerName, std::string memberName,
                                            std::function<Task<void>()> action)
{
    RebootEntry entry =
        MakeEntry(order, RebootKind::ExecuteAwaited, std::nullopt, std::move(ownerName), std::move(memberName));
    entry.AwaitableAction = std::move(action);
    Add(std::move(entry));
}

Task<void> RunRebootEntries(std::vector<RebootEntry> entries, RebootErrorHandler onError)
{
    for (const RebootEntry& entry : entries)
    {
        std::exception_ptr failure;
        try
        {
            if (entry.Kind == RebootKind::ExecuteAwaited)
            {
                Task<void> task = entry.AwaitableAction();
                co_await task;
            }
            else
                entry.Action();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Reported outside the handler: a handler that throws must not hide which entry failed.
        if (!failure)
            continue;
        if (onError)
            onError(entry, failure);
        else
            ENGINE_LOG_EXCEPTION("Reboot entry '" + entry.Label() + "' failed: " + DescribeException(failure));
    }
}

} // namespace Engine
