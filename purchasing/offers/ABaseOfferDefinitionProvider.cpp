/*
 * Keeps the result of an optional requirement in a flag, so that asking for availability does not
 * evaluate it again. Initialize hooks the requirement and takes a first result, a state change
 * stores a new result before dispatching StateChanged, and Disable takes the hook off.
 */
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"

namespace Vesk::UniversalOffers::Definitions
{

ABaseOfferDefinitionProvider<>::~ABaseOfferDefinitionProvider() = default;

// With a requirement set, the answer is false until Initialize has evaluated it, because the flag
// starts as false.
bool ABaseOfferDefinitionProvider<>::IsAvailable() const { return m_Requirement == nullptr || _requirementFulfilled; }

void ABaseOfferDefinitionProvider<>::Initialize(const Engine::Ptr<OfferManager>& /*manager*/)
{
    if (!m_Requirement)
        return;
    if (!_onRequirementStateChanged)
        _onRequirementStateChanged =
            Engine::Delegate<void()>::Bind(this, &ABaseOfferDefinitionProvider<>::OnRequirementStateChanged);
    _hookedRequirement = m_Requirement;
    _hookedRequirement->RegisterListeners();
    _hookedRequirement->StateChangedSignal().AddListener(_onRequirementStateChanged);
    // The first result is stored without dispatching StateChanged; only later changes are
    // announced.
    _requirementFulfilled = _hookedRequirement->Evaluate();
}

// The flag is left as it was, so with a requirement set IsAvailable goes on answering with the
// last result.
void ABaseOfferDefinitionProvider<>::Disable()
{
    if (!_hookedRequirement)
        return;
    _hookedRequirement->StateChangedSignal().RemoveListener(_onRequirementStateChanged);
    _hookedRequirement->UnregisterListeners();
    _hookedRequirement = nullptr;
}

void ABaseOfferDefinitionProvider<>::DispatchStateChanged()
{
    _stateChanged.Dispatch();
    OnStateChanged();
}

void ABaseOfferDefinitionProvider<>::OnRequirementStateChanged()
{
    if (m_Requirement)
        _requirementFulfilled = m_Requirement->Evaluate();
    DispatchStateChanged();
}

void ABaseOfferDefinitionProvider<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Requirement", m_Requirement);
}

bool InvalidatedOfferDefinitionProvider::TryGetOfferByProductIDOf(const std::string&, OfferTypeTest, OfferPtr& result)
{
    result = nullptr;
    return false;
}

bool InvalidatedOfferDefinitionProvider::TryGetOfferOf(const std::string&, OfferTypeTest, OfferPtr& result)
{
    result = nullptr;
    return false;
}

bool Detail::IsGamePlaying() { return Engine::Application::isPlaying(); }

} // namespace Vesk::UniversalOffers::Definitions
