#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"
#include "progression/unlockables/IRequirement.h"
#include "purchasing/offers/IBaseOffer.h"

namespace Vesk::UniversalOffers
{
class OfferManager;
} // namespace Vesk::UniversalOffers

namespace Vesk::UniversalOffers::Definitions
{

/// `ABaseOfferDefinitionProvider<>` is the untyped base of offer providers, `ABaseOfferDefinitionProvider<T>` the
/// base of those whose current offer is a T.
template <class... T> class ABaseOfferDefinitionProvider;

/// An offer that the game can sell: an authored definition whose unique ID is the offer's ID. It sells nothing
/// itself; it answers which concrete offer definition is current and announces through StateChanged every moment at
/// which that answer or the offer's availability may have changed. The typed lookups are templates over the
/// provider's untyped virtual cores (`...Of`), which take a test of the wanted offer type.
template <> class ABaseOfferDefinitionProvider<> : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    using OfferPtr = Engine::Ptr<IBaseOffer>;
    /// Whether an offer is of the wanted type.
    using OfferTypeTest = bool (*)(const IBaseOffer&);
    /// Whether an offer of the wanted type is accepted; none accepts all.
    using OfferFilter = std::function<bool(const OfferPtr&)>;

    ~ABaseOfferDefinitionProvider() override;

    /// The definition's unique ID.
    virtual std::string OfferID() const { return UniqueID(); }
    /// Whether the offer of that ID is one of this provider's.
    virtual bool ContainsOffer(const std::string& offerID) = 0;
    /// Whether an offer of this provider is sold as that store product.
    virtual bool ContainsProduct(const std::string& productID) = 0;
    /// Appends to `results`, in order, the offers of the type that the filter (when given) accepts.
    virtual void PopulateAllOffersOf(std::vector<OfferPtr>& results, OfferTypeTest isType,
                                     const OfferFilter& filter) = 0;
    /// The offer of the type sold as that store product; false and none when there is none.
    virtual bool TryGetOfferByProductIDOf(const std::string& productID, OfferTypeTest isType, OfferPtr& result) = 0;
    /// The offer of the type with that ID; false and none when there is none.
    virtual bool TryGetOfferOf(const std::string& offerID, OfferTypeTest isType, OfferPtr& result) = 0;
    /// True without a requirement, else the requirement's result as last evaluated.
    virtual bool IsAvailable() const;
    /// Hooks the requirement; the manager is not used here.
    virtual void Initialize(const Engine::Ptr<OfferManager>& manager);
    /// Unhooks the requirement.
    virtual void Disable();
    /// Runs after every dispatch of StateChanged; empty here.
    virtual void OnStateChanged() {}
    /// Returns the offers to their starting state; empty here.
    virtual void Reset() {}
    /// The current offer, untyped.
    virtual OfferPtr GetCurrentBaseOffer() = 0;

    template <class TDef>
    void PopulateAllOffers(std::vector<Engine::Ptr<TDef>>& results,
                           const std::function<bool(const Engine::Ptr<TDef>&)>& filter = nullptr)
    {
        std::vector<OfferPtr> found;
        PopulateAllOffersOf(found, &IsOfferOfType<TDef>,
                            filter ? OfferFilter([&filter](const OfferPtr& offer) {
                                return filter(std::dynamic_pointer_cast<TDef>(offer));
                            })
                                   : OfferFilter());
        for (const OfferPtr& offer : found)
            results.push_back(std::dynamic_pointer_cast<TDef>(offer));
    }
    template <class TDef> bool TryGetOfferByProductID(const std::string& productID, Engine::Ptr<TDef>& result)
    {
        OfferPtr found;
        const bool ok = TryGetOfferByProductIDOf(productID, &IsOfferOfType<TDef>, found);
        result = ok ? std::dynamic_pointer_cast<TDef>(found) : nullptr;
        return ok && result != nullptr;
    }
    template <class TDef> bool TryGetOffer(const std::string& offerID, Engine::Ptr<TDef>& result)
    {
        OfferPtr found;
        const bool ok = TryGetOfferOf(offerID, &IsOfferOfType<TDef>, found);
        result = ok ? std::dynamic_pointer_cast<TDef>(found) : nullptr;
        return ok && result != nullptr;
    }

    /// Raised whenever the current offer or the availability may have changed.
    Engine::Signal<>& StateChanged() { return _stateChanged; }
    /// Dispatches StateChanged, then runs OnStateChanged.
    void DispatchStateChanged();
    /// Re-evaluates the requirement, then DispatchStateChanged.
    void OnRequirementStateChanged();

    /// The optional requirement ("_Requirement").
    const Engine::Ptr<Unlockables::IRequirement>& Requirement() const { return m_Requirement; }
    void SetRequirement(Engine::Ptr<Unlockables::IRequirement> requirement) { m_Requirement = std::move(requirement); }

    /// Reads the saved definition's fields and "_Requirement" (inline, with its "$type").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Ptr<Unlockables::IRequirement> m_Requirement;

private:
    Engine::Signal<> _stateChanged;
    bool _requirementFulfilled = false;
    // The requirement that Initialize hooked, so Disable unhooks that one even when another was set meanwhile.
    Engine::Ptr<Unlockables::IRequirement> _hookedRequirement;
    Engine::Delegate<void()> _onRequirementStateChanged;
};

/// A provider whose current offer is a TDefinition.
template <class TDefinition> class ABaseOfferDefinitionProvider<TDefinition> : public ABaseOfferDefinitionProvider<>
{
public:
    /// The offer that is current now; may be none.
    virtual Engine::Ptr<TDefinition> GetCurrentOffer() = 0;
    OfferPtr GetCurrentBaseOffer() override { return GetCurrentOffer(); }

    /// "None" while the game is not playing or there is no current offer, else the current offer's ID.
    std::string CurrentOfferID();
};

/// Stands for a saved provider ID that no longer resolves: it holds no offer and every lookup fails.
class InvalidatedOfferDefinitionProvider final : public ABaseOfferDefinitionProvider<>
{
public:
    bool ContainsOffer(const std::string&) override { return false; }
    bool ContainsProduct(const std::string&) override { return false; }
    void PopulateAllOffersOf(std::vector<OfferPtr>&, OfferTypeTest, const OfferFilter&) override {}
    bool TryGetOfferByProductIDOf(const std::string&, OfferTypeTest, OfferPtr& result) override;
    bool TryGetOfferOf(const std::string&, OfferTypeTest, OfferPtr& result) override;
    OfferPtr GetCurrentBaseOffer() override { return nullptr; }
};

namespace Detail
{
/// Whether the engine reports the game as playing.
bool IsGamePlaying();
} // namespace Detail

template <class TDefinition> std::string ABaseOfferDefinitionProvider<TDefinition>::CurrentOfferID()
{
    if (!Detail::IsGamePlaying())
        return "None";
    const Engine::Ptr<TDefinition> current = GetCurrentOffer();
    return current ? current->OfferID() : std::string("None");
}

} // namespace Vesk::UniversalOffers::Definitions
