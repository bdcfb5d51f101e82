#pragma once

#include <optional>
#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/ALoaderDefinition.h"
#include "core/loader/LoaderUtils.h"
#include "core/loader/ScriptingDefineCondition.h"
#include "platform/sequence/Seq.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::Loader
{

class LoadSetupDefinition;

/// A group of load items: waits for the groups it depends on, then starts all its valid items at once.
class LoadGroupDefinition : public ALoaderDefinition
{
public:
    // ---- Authored fields ----

    /// Conditions on scripting defines (authored as "_RequiredDefines"); the running loader never evaluates them.
    const std::vector<ScriptingDefineCondition>& RequiredDefines() const { return m_RequiredDefines; }
    /// The group's items (authored as "_LoadItems").
    const std::vector<Engine::Ptr<ALoadItemDefinition>>& LoadItems() const { return m_LoadItems; }
    /// Replaces the group's items.
    void SetLoadItems(std::vector<Engine::Ptr<ALoadItemDefinition>> items) { m_LoadItems = std::move(items); }
    /// Groups that must complete before this group starts its items (authored as "_Dependencies").
    const std::vector<Engine::Ptr<LoadGroupDefinition>>& Dependencies() const { return m_Dependencies; }
    /// Replaces the group dependencies.
    void SetDependencies(std::vector<Engine::Ptr<LoadGroupDefinition>> groups) { m_Dependencies = std::move(groups); }
    /// Whether the group is switched off by hand (authored as "_Disabled").
    bool Disabled() const { return m_Disabled; }
    /// Switches the group off or on by hand.
    void SetDisabled(bool disabled) { m_Disabled = disabled; }
    /// Stored result of the define conditions (authored as "_IsCurrentlyDisabledByDefines").
    bool IsCurrentlyDisabledByDefines() const { return m_IsCurrentlyDisabledByDefines; }
    /// Stores the result of the define conditions.
    void SetIsCurrentlyDisabledByDefines(bool disabled) { m_IsCurrentlyDisabledByDefines = disabled; }

    // ---- Run-time state ----

    /// Made by Initialize, dropped by Terminate; completed when the group's load ends.
    const std::optional<Engine::TaskCompletionSource<>>& CompletionSource() const { return _completionSource; }
    /// Neither disabled by hand nor by defines.
    bool IsAvailable() const { return !m_Disabled && !m_IsCurrentlyDisabledByDefines; }

    // ---- Operations ----

    /// Initialize on every item, then a new completion source for the group.
    void Initialize();
    /// Drops the completion source of every item, then the group's own.
    void Terminate();
    /// Waits for the dependency groups, starts every valid item at once, waits for all, completes the group.
    Engine::Task<> Load();

    /// Reads the authored fields ("_LoadItems": null fails the asset); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Conditions on scripting defines (authored as "_RequiredDefines").
    std::vector<ScriptingDefineCondition> m_RequiredDefines;
    /// The group's items (authored as "_LoadItems").
    std::vector<Engine::Ptr<ALoadItemDefinition>> m_LoadItems;
    /// Groups that must complete first (authored as "_Dependencies").
    std::vector<Engine::Ptr<LoadGroupDefinition>> m_Dependencies;
    /// Switched off by hand (authored as "_Disabled").
    bool m_Disabled = false;
    /// Stored result of the define conditions (authored as "_IsCurrentlyDisabledByDefines").
    bool m_IsCurrentlyDisabledByDefines = false;

private:
    friend std::vector<Engine::Ptr<ALoadItemDefinition>>
    LoaderUtils::SortLoadItems(const Engine::Seq<Engine::Ptr<LoadGroupDefinition>>& groups);
    friend class LoadSetupDefinition;

    // Lazily, the valid items, reporting null and invalid entries on every walk.
    Engine::Seq<Engine::Ptr<ALoadItemDefinition>> GetLoadItems() const;
    // Marks every item as prepared by this group for the sort.
    void PrepareSorting();
    // Dependency groups that the setup found would never complete for this load: not waited for.
    bool IsWaitSkipped(const LoadGroupDefinition* dependency) const;
    void SkipWait(const LoadGroupDefinition* dependency);

    std::optional<Engine::TaskCompletionSource<>> _completionSource;
    std::vector<const LoadGroupDefinition*> _skippedWaits;
};

} // namespace Vesk::Loader
