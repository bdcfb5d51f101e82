#pragma once

// The static resets and actions a soft reboot runs, registered explicitly by each module in place of
// scanning for marked members.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/tasks/Task.h"

namespace Engine
{

/// What a reboot entry does.
enum class RebootKind
{
    /// Resets a static to null or its type's default.
    Clear,
    /// Calls an action.
    Execute,
    /// Calls an action returning a task and waits for it before the next entry.
    ExecuteAwaited,
};

/// One registered reboot step.
struct RebootEntry
{
    /// Position in the reboot: lower runs first; equal orders run in registration order.
    int Order = 0;
    /// Clear, execute or execute-and-wait.
    RebootKind Kind = RebootKind::Execute;
    /// The owning type, when registered through a typed overload.
    std::optional<std::type_index> Owner;
    /// Owner type's simple name, for logs ("AGame").
    std::string OwnerName;
    /// The member's name, for logs ("_whenLoadedPromise").
    std::string MemberName;
    /// The reset (Clear) or the action (Execute); empty for ExecuteAwaited.
    std::function<void()> Action;
    /// The awaitable action (ExecuteAwaited); empty otherwise.
    std::function<Task<void>()> AwaitableAction;

    /// "Owner.Member", as logs print the entry.
    std::string Label() const { return OwnerName + "." + MemberName; }
};

struct RebootEntry;

/// Told about an entry that threw (or whose task failed); the run goes on with the next entry.
using RebootErrorHandler = std::function<void(const RebootEntry& entry, std::exception_ptr exception)>;

/// Runs `entries` in the given order: Clear and Execute call Action, ExecuteAwaited awaits its task before
/// the next entry. Each entry runs under its own guard; a failure goes to `onError`, or when none is given
/// to the exception log as "Reboot entry 'Owner.Member' failed: Kind: message".
Task<void> RunRebootEntries(std::vector<RebootEntry> entries, RebootErrorHandler onError = {});

/// Reboot entries kept in run order. Filled during start-up by each module's registration function.
class RebootRegistry
{
public:
    /// An empty registry (tests make their own; start-up fills Global()).
    RebootRegistry() = default;
    RebootRegistry(const RebootRegistry&) = delete;
    RebootRegistry& operator=(const RebootRegistry&) = delete;

    /// The registry start-up fills and the soft reboot runs.
    static RebootRegistry& Global();

    /// Inserts an entry after every entry of lower or equal order. ArgumentException when its callable is
    /// missing or does not fit its kind.
    void Add(RebootEntry entry);

    /// Registers a reset of `*variable` to its type's default (null for pointers, 0 for numbers).
    template <class Owner, class V> void ClearOnReboot(int order, std::string memberName, V* variable);
    /// Registers a reset done by `reset`.
    void ClearOnReboot(int order, std::string ownerName, std::string memberName, std::function<void()> reset);
    /// Registers a reset done by `reset`, owned by Owner.
    template <class Owner> void ClearOnReboot(int order, std::string memberName, std::function<void()> reset);

    /// Registers an action.
    void ExecuteOnReboot(int order, std::string ownerName, std::string memberName, std::function<void()> action);
    /// Registers an action owned by Owner.
    template <class Owner> void ExecuteOnReboot(int order, std::string memberName, std::function<void()> action);

    /// Registers an action whose task the reboot waits for.
    void ExecuteOnRebootAwaited(int order, std::string ownerName, std::string memberName,
                                std::function<Task<void>()> action);
    /// Registers an awaited action owned by Owner.
    template <class Owner>
    void ExecuteOnRebootAwaited(int order, std::string memberName, std::function<Task<void>()> action);

    /// Entries in run order: ascending order, equal orders in registration order.
    const std::vector<RebootEntry>& Entries() const { return _entries; }
    /// How many entries there are.
    std::size_t Count() const { return _entries.size(); }
    /// Notes that the module `name` adds its entries now: true the first time, false once it did (a module's
    /// registration chains the ones below it, so each adds its entries once per registry).
    bool MarkModule(std::string_view name);
    /// Drops every entry (and the modules noted, which may then add theirs again).
    void Clear()
    {
        _entries.clear();
        _modules.clear();
    }
    /// Runs a copy of the entries in run order (RunRebootEntries); entries added meanwhile wait for the next run.
    Task<void> Run(RebootErrorHandler onError = {}) const { return RunRebootEntries(_entries, std::move(onError)); }

private:
    static RebootEntry MakeEntry(int order, RebootKind kind, std::optional<std::type_index> owner,
                                 std::string ownerName, std::string memberName);

    std::vector<RebootEntry> _entries;
    std::vector<std::string> _modules;
};

template <class Owner, class V> void RebootRegistry::ClearOnReboot(int order, std::string memberName, V* variable)
{
    static_assert(std::is_default_constructible_v<V> && std::is_move_assignable_v<V>,
                  "ClearOnReboot: the static must be resettable to V{}");
    if (variable == nullptr)
        throw ArgumentNullException("Value cannot be null.", "variable");
    ClearOnReboot<Owner>(order, std::move(memberName), std::function<void()>([variable] { *variable = V{}; }));
}

template <class Owner>
void RebootRegistry::ClearOnReboot(int order, std::string memberName, std::function<void()> reset)
{
    RebootEntry entry = MakeEntry(order, RebootKind::Clear, typeid(Owner), TypeName<Owner>(), std::move(memberName));
    entry.Action = std::move(reset);
    Add(std::move(entry));
}

template <class Owner>
void RebootRegistry::ExecuteOnReboot(int order, std::string memberName, std::function<void()> action)
{
    RebootEntry entry = MakeEntry(order, RebootKind::Execute, typeid(Owner), TypeName<Owner>(), std::move(memberName));
    entry.Action = std::move(action);
    Add(std::move(entry));
}

template <class Owner>
void RebootRegistry::ExecuteOnRebootAwaited(int order, std::string memberName, std::function<Task<void>()> action)
{
    RebootEntry entry =
        MakeEntry(order, RebootKind::ExecuteAwaited, typeid(Owner), TypeName<Owner>(), std::move(memberName));
    entry.AwaitableAction = std::move(action);
    Add(std::move(entry));
}

} // namespace Engine
