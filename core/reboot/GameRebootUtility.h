#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/reboot/ARebootAttribute.h"
#include "core/reflection/ReflectionHelper.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/sequence/Generator.h"
#include "platform/sequence/Seq.h"
#include "platform/tasks/Task.h"

namespace Vesk::Core::GlobalManager::Reboot
{

/// The soft reboot: leaves the running scenes for a temporary one, runs the reboot marks of every module in
/// order, and loads the first scene again, which starts the game anew. Marks come from the reboot registry
/// (registration order within an order) followed by the static members marked with an `ARebootAttribute` in the
/// type registry (scan order). Main thread only; one reboot at a time.
class GameRebootUtility
{
public:
    /// One marked member and its mark.
    template <class TAttribute> using MemberWithAttribute = std::pair<const Engine::MemberInfo*, const TAttribute*>;

    /// Starts RebootAsync and returns at once; its failure goes to the task library's unobserved-error report.
    static void Reboot();
    /// The reboot as a task over the global registries. While a reboot runs, a new one is refused with a
    /// warning and the answer is a completed task.
    static Engine::Task<void> RebootAsync();
    /// RebootAsync over the given registries, which must outlive the task.
    static Engine::Task<void> RebootAsync(const Engine::TypeRegistry& types, const Engine::RebootRegistry& reboots);
    /// True from the start of a reboot until its end (success or failure).
    static bool IsRebooting() { return _isRebooting; }

    /// Runs the marks of the global registries in order; each failure is logged and the run goes on.
    static Engine::Task<void> InvokeRebootAttributes();
    /// InvokeRebootAttributes over the given registries, which must outlive the task.
    static Engine::Task<void> InvokeRebootAttributes(const Engine::TypeRegistry& types,
                                                     const Engine::RebootRegistry& reboots);
    /// The entries a reboot runs, in run order: ascending order, stable (registry entries first, then the
    /// marked members in scan order).
    static std::vector<Engine::RebootEntry> CollectRebootEntries(const Engine::TypeRegistry& types,
                                                                 const Engine::RebootRegistry& reboots);

    /// Lazily, every (static member, mark of kind TAttribute or a derived kind) of the user modules that are not
    /// generated at run time, modules in load order, types in module order, members in declaration order.
    template <class TAttribute>
    static Engine::Seq<MemberWithAttribute<TAttribute>>
    GetMembersWithAttribute(const Engine::TypeRegistry& types = Engine::TypeRegistry::Global())
    {
        return Engine::Seq<MemberWithAttribute<TAttribute>>::FromGenerator(
            [registry = &types] { return ScanMarkedMembers<TAttribute>(registry); });
    }

    /// "Clear", "Execute", or "Unknown" for any other mark or none.
    static std::string GetAttributeActionName(const ARebootAttribute* attribute);

    /// Reboots once `frames` frames have passed (0 acts as 1); for the app's --reboot-after option. Needs a
    /// running frame loop. ArgumentOutOfRangeException for a negative count.
    static void RequestAfterFrames(int frames);

    /// Registers the marks the core owns: the tween kill-all, the root object's destruction and its loaded
    /// promise.
    static void RegisterCoreRebootMarks(Engine::RebootRegistry& reboots);

private:
    template <class TAttribute>
    static Engine::Generator<MemberWithAttribute<TAttribute>> ScanMarkedMembers(const Engine::TypeRegistry* registry)
    {
        const std::vector<Engine::ModuleInfo> modules = registry->Modules();
        for (const Engine::ModuleInfo& module : modules)
        {
            if (!Utils::ReflectionHelper::IsUserModule(module))
                continue;
            for (const Engine::TypeInfo* type : registry->TypesOf(module.Name, false))
                for (const Engine::MemberInfo& member : type->Members)
                    if (member.IsStatic)
                        for (const TAttribute* attribute : registry->GetAttributes<TAttribute>(member))
                            co_yield MemberWithAttribute<TAttribute>(&member, attribute);
        }
    }

    static Engine::Task<void> RunReboot(const Engine::TypeRegistry* types, const Engine::RebootRegistry* reboots);
    static Engine::Task<void> RebootAfterFrames(int frames);
    static Engine::RebootEntry EntryOf(const Engine::TypeRegistry& types, const Engine::MemberInfo& member,
                                       const ARebootAttribute& attribute);

    static bool _isRebooting;
};

} // namespace Vesk::Core::GlobalManager::Reboot
