#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_set>

#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "liveops/seasons/SeasonState.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/time/DateTime.h"

namespace Vesk::Seasonality
{

class SeasonInstance;
class SeasonModuleID;

/// One feature of a season, authored inline in a definition's template list; every initialised season owns its own
/// copies (made through the JSON form).
class ASeasonModule : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using DependencySet = std::unordered_set<std::type_index>;

    /// The module's name.
    virtual std::string UniqueID() const = 0;
    /// Lower ones are initialised first; 0 here.
    virtual int32_t InitPriority() const { return 0; }
    /// True here.
    virtual bool IsActive() const { return true; }
    /// Nothing here.
    virtual void Initialize() {}
    /// Nothing here.
    virtual void Terminate() {}
    /// Nothing here.
    virtual void OnSeasonStateChanged(SeasonState newState) { static_cast<void>(newState); }
    /// Nothing here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }

    /// The owning season; none before it is set or once it is gone.
    Engine::Ptr<SeasonInstance> ParentSeason() const { return _parentSeason.lock(); }
    void SetParentSeason(const Engine::Ptr<SeasonInstance>& season) { _parentSeason = season; }

    /// Raised by DispatchStateChanged with the parent season and the module.
    Engine::Signal<Engine::Ptr<SeasonInstance>, Engine::Ptr<ASeasonModule>>& StateChanged() { return _stateChanged; }

    /// The sibling modules of the parent season (none without one); defined with SeasonInstance.
    template <class T> bool HasModule(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const;
    template <class T>
    bool TryGetModule(Engine::Ptr<T>& module, const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const;
    template <class T> bool TryGetModule(const SeasonModuleID* id, Engine::Ptr<T>& module) const;

    /// Copies what the JSON form does not carry (shared localized texts, looks) from the template; nothing here.
    virtual void ShareReferencesOf(const ASeasonModule& moduleTemplate) { static_cast<void>(moduleTemplate); }

    /// Nothing here; a subclass reads its fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    static void DescribeJson(Serialization::JsonDescription<ASeasonModule>& json);

protected:
    void DispatchStateChanged();

private:
    Engine::Weak<SeasonInstance> _parentSeason;
    Engine::Signal<Engine::Ptr<SeasonInstance>, Engine::Ptr<ASeasonModule>> _stateChanged;
};

/// A module active in a window of its own, which widens its season's total time frame.
class ITimedSeasonModule
{
public:
    virtual ~ITimedSeasonModule() = default;
    /// The module's window for `season`.
    virtual void ResolveTimeFrame(const SeasonInstance& season, Engine::DateTime& start,
                                  Engine::DateTime& end) const = 0;
};

/// The base of every module's saved data, a node of the season save tree.
class ASeasonModuleSaveData : public Saving::SaveTree::APersistentSaveNode
{
public:
    static void DescribeJson(Serialization::JsonDescription<ASeasonModuleSaveData>& json);
};

} // namespace Vesk::Seasonality
