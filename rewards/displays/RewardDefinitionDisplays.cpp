/*
 * Chooses, creates and fills the displays for reward definitions. A list of presets is searched
 * for one whose template accepts the definition; that preset supplies an instance from the pool or
 * a new copy, which is then filled and announces the change. Definitions with children recurse
 * through the same search, using a preset list adjusted for the nested level, and hand down the
 * weight sum that turns a child's weight into a chance. Controllers start this process for a
 * parent transform or fill one existing display, and releasing sends displays back to the pool.
 */
#include "rewards/displays/RewardDefinitionDisplays.h"

#include "core/extensions/TransformExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/CompositeFormat.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Text.h"
#include "rewards/core/ARandomAmountRewardDefinition.h"
#include "rewards/core/ARandomRewardDefinition.h"
#include "rewards/core/IRandomRewardDefinition.h"
#include "rewards/displays/RewardDisplaysPool.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Rewards::Display
{
namespace
{

std::string DefinitionClassName(const Engine::Ptr<Interface::IRewardDefinition>& definition)
{
    // typeid needs an object to report the runtime class, so null is handled apart.
    return definition ? Engine::TypeName(typeid(*definition)) : "null";
}

void DefinitionSetToggle(const Engine::Weak<StateControls::Toggle::AToggleableBehaviour>& toggle, bool state)
{
    if (auto alive = toggle.lock(); Engine::IsAlive(alive))
        alive->SetState(state);
}

} // namespace

// --- presets ---

Engine::Ptr<ABaseRewardDefinitionDisplay> RewardDefinitionDisplayPreset::GetRewardDefinitionDisplayInTemplate() const
{
    const auto& displayTemplate = DisplayTemplate();
    return Engine::IsAlive(displayTemplate) ? displayTemplate->GetComponent<ABaseRewardDefinitionDisplay>() : nullptr;
}

bool RewardDefinitionDisplayPreset::CanDisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    // The question goes to the component on the template, so no instance is created just to test a
    // definition.
    auto display = GetRewardDefinitionDisplayInTemplate();
    return display && display->CanDisplay(rewardDefinition);
}

Engine::Ptr<Engine::Transform> RewardDefinitionDisplayPreset::InstantiateForPool()
{
    // Creates directly instead of through GetRewardDefinitionDisplay, which for a pooled preset
    // would turn to the pool again. The copy has no parent yet.
    auto display = GetNewRewardDefinitionDisplay(nullptr, false);
    return display ? display->transform() : nullptr;
}

Engine::Ptr<RewardDefinitionDisplayPresetList> RewardDefinitionDisplayPreset::GetDisplayPresetsForNestedDisplays(
    const Engine::Ptr<RewardDefinitionDisplayPresetList>& originalDisplayPresets) const
{
    return ModifyDisplayList(originalDisplayPresets, ReplaceByDisplayPresets, AddDisplayPresets, RemoveDisplayPresets);
}

Engine::Ptr<ABaseRewardDefinitionDisplay>
RewardDefinitionDisplayPreset::GetRewardDefinitionDisplay(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                          bool worldPositionStays)
{
    Engine::Ptr<ABaseRewardDefinitionDisplay> display;
    if (Pooled)
    {
        if (auto pool = DisplayPool())
            display = pool->GetDisplay(SharedAs<RewardDefinitionDisplayPreset>(), parentTransform, worldPositionStays);
    }
    // A new copy is made when the preset is not pooled, when there is no pool, or when the pool
    // returns nothing.
    return display ? display : GetNewRewardDefinitionDisplay(parentTransform, worldPositionStays);
}

Engine::Ptr<ABaseRewardDefinitionDisplay>
RewardDefinitionDisplayPreset::GetNewRewardDefinitionDisplay(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                             bool worldPositionStays)
{
    auto copy = CopyTemplate(parentTransform, worldPositionStays);
    if (!copy)
        return nullptr;
    auto display = copy->GetComponent<ABaseRewardDefinitionDisplay>();
    // The instance keeps a reference to the preset it was made from; OnDestroy drops it.
    if (display)
        display->SetDisplayPreset(SharedAs<RewardDefinitionDisplayPreset>());
    return display;
}

namespace RewardDefinitionDisplayPresetExtensions
{

Engine::Ptr<RewardDefinitionDisplayPreset>
GetDisplayPresetForDefinition(const Engine::Ptr<RewardDefinitionDisplayPresetList>& list,
                              const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition)
{
    if (!list)
        return nullptr;
    // List order is priority: the first preset that accepts the definition is taken, so a narrow
    // preset has to stand before a broader one that accepts the same definitions. Null entries are
    // skipped.
    for (const auto& preset : *list)
        if (preset && preset->CanDisplayRewardDefinition(rewardDefinition))
            return preset;
    return nullptr;
}

Engine::Ptr<ABaseRewardDefinitionDisplay>
GetDisplayForDefinition(const Engine::Ptr<RewardDefinitionDisplayPresetList>& list,
                        const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                        const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays)
{
    auto preset = GetDisplayPresetForDefinition(list, rewardDefinition);
    return preset ? preset->GetRewardDefinitionDisplay(parentTransform, worldPositionStays) : nullptr;
}

} // namespace RewardDefinitionDisplayPresetExtensions

void RewardDefinitionDisplayPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardDisplayPreset::ReadFields(fields, context);
    // These three lists are what GetDisplayPresetsForNestedDisplays applies to the list its own
    // level was given.
    ReadPresetList(fields, "ReplaceByDisplayPresets", ReplaceByDisplayPresets, context);
    ReadPresetList(fields, "AddDisplayPresets", AddDisplayPresets, context);
    ReadPresetList(fields, "RemoveDisplayPresets", RemoveDisplayPresets, context);
}

void AvailableRewardDefinitionDisplays::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadPresetList(fields, "Displays", Displays, context);
}

// --- displays ---

void ABaseRewardDefinitionDisplay::SetRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    DisplayRewardDefinition(rewardDefinition, totalWeight);
    // Announced after filling, so listeners read the finished state. Code that calls
    // DisplayRewardDefinition directly has to dispatch the change itself, as the controllers below
    // do.
    DispatchDisplayChanged();
}

void ABaseRewardDefinitionDisplay::ReleaseToPool()
{
    // Without a living pool the display is destroyed, so a caller must not go on using it after
    // release in either case.
    if (auto pool = Core::GlobalManager::AGame::Service<RewardDisplaysPool>(); Engine::IsAlive(pool))
        pool->ReleaseDisplay(SharedAs<ABaseRewardDefinitionDisplay>());
    else
        Engine::Destroy(SharedAs<ABaseRewardDefinitionDisplay>());
}

void ABaseRewardDefinitionDisplay::OnDestroy()
{
    ParentViewBehaviour::OnDestroy();
    _onDisplayChanged.RemoveAllListeners();
    _displayPreset = nullptr;
}

bool RandomRewardDefinitionDisplay::CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    return std::dynamic_pointer_cast<ARandomRewardDefinition>(rewardDefinition) != nullptr;
}

std::string RandomRewardDefinitionDisplay::GetPercentageFormat(float value)
{
    // Expects a value already in percent and keeps at most two decimals, without trailing zeros:
    // 12.5 gives "12.5 %" and 50 gives "50 %".
    return Core::CompositeFormat::Format("{0:0.##} %", {value});
}

void RandomRewardDefinitionDisplay::SetNormalizedProbability(float probability)
{
    // Stored before the event goes out, because the probability views read it back from inside
    // their listeners.
    _normalizedProbability = probability;
    DispatchDisplayChanged();
}

void RandomRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    auto random = std::dynamic_pointer_cast<Interface::IRandomRewardDefinition>(rewardDefinition);
    if (!random)
        return;
    const float probability = random->Probability();
    std::string text;
    switch (random->RandomMode())
    {
    case RandomMode::WithoutRandom:
        // The flag is set ahead of SetNormalizedProbability in each case, since that call notifies
        // listeners at once and ProbabilityToggleDisplay reads the flag there. The text stays
        // empty here, which clears the label below, while the normalized chance counts as 1.
        _isRandomTurnedOff = true;
        SetNormalizedProbability(1.0f);
        break;
    case RandomMode::PercentChance:
        _isRandomTurnedOff = false;
        // In this mode the definition holds a percentage: 25 is stored as 0.25 and printed
        // unchanged as "25 %".
        SetNormalizedProbability(probability / 100.0f);
        text = GetPercentageFormat(probability);
        break;
    case RandomMode::ZeroToOneChance:
        _isRandomTurnedOff = false;
        SetNormalizedProbability(probability);
        text = GetPercentageFormat(_normalizedProbability * 100.0f);
        break;
    case RandomMode::WeightedChance:
        _isRandomTurnedOff = false;
        // totalWeight must be the sum of the weights the definition competes with: weight 3 of 12
        // gives 0.25 and "25 %". The other modes do not read it, so callers can pass 0 for them.
        SetNormalizedProbability(probability / totalWeight);
        text = GetPercentageFormat(_normalizedProbability * 100.0f);
        break;
    default:
        // An unknown mode throws before anything is stored or announced. The nested display path
        // catches this exception, while SingleRDDisplayController lets it through to its caller.
        throw Engine::ArgumentOutOfRangeException("RandomMode");
    }
    DefinitionSetToggle(ProbabilityToggle, !_isRandomTurnedOff);
    if (auto label = ProbabilityText.lock(); Engine::IsAlive(label))
        label->SetText(text);
}

bool RandomAmountRewardDefinitionDisplay::CanDisplay(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    return std::dynamic_pointer_cast<ABaseRandomAmountRewardDefinition>(rewardDefinition) != nullptr;
}

void RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    RandomRewardDefinitionDisplay::DisplayRewardDefinition(rewardDefinition, totalWeight);
    auto amount = std::dynamic_pointer_cast<ABaseRandomAmountRewardDefinition>(rewardDefinition);
    if (!amount)
        return;
    // Mode One ignores Min and Max and passes 1 for both, which leads to the exact-amount path and
    // so lets the display hide itself if it is set to hide a single 1.
    if (amount->RandomAmountMode != RandomAmountMode::One)
        Display.UpdateDisplay(static_cast<float>(amount->Min), static_cast<float>(amount->Max));
    else
        Display.UpdateDisplay(1.0f, 1.0f);
}

bool MultiRewardDefinitionDisplay::CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    return std::dynamic_pointer_cast<MultiRewardDefinition>(rewardDefinition) != nullptr;
}

void MultiRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    // The base class fills chance and amount first; the typed overload is then a hook for
    // subclasses and does nothing here. The children are not drawn by this call but by
    // DisplayDefinition.
    RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(rewardDefinition, totalWeight);
    if (auto multi = std::dynamic_pointer_cast<MultiRewardDefinition>(rewardDefinition))
        DisplayRewardDefinition(multi, totalWeight);
}

void MultiRewardDefinitionDisplay::DisplayRewardDefinition(const Engine::Ptr<MultiRewardDefinition>& /*definition*/,
                                                           float /*totalWeight*/)
{
}

void MultiRewardDefinitionDisplay::ReleaseToPool()
{
    // The children go back before the display itself, while they can still be found below its
    // transform.
    if (auto main = CustomMainTransform.lock(); Engine::IsAlive(main))
        ReleaseToPool(main);
    ABaseRewardDefinitionDisplay::ReleaseToPool();
}

bool MultiRewardDefinitionDisplay::ShouldCreateInstance() const
{
    // With neither custom transform set, the display has no place of its own for children. They
    // then go straight into the caller's parent, and no instance is made of this display.
    return Engine::IsAlive(CustomMainTransform.lock()) || Engine::IsAlive(CustomWeightedTransform.lock());
}

Engine::Ptr<Engine::Transform> MultiRewardDefinitionDisplay::GetParentTransformForReward(
    const Engine::Ptr<Interface::IRewardDefinition>& /*rewardDefinition*/) const
{
    return CustomMainTransform.lock();
}

Engine::Ptr<Engine::Transform> MultiRewardDefinitionDisplay::GetWeightedTransformForReward(
    const Engine::Ptr<Interface::IRewardDefinition>& /*rewardDefinition*/) const
{
    return CustomWeightedTransform.lock();
}

void MultiRewardDefinitionDisplay::DisplayDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
    const Engine::Ptr<Engine::Transform>& parentTransform,
    const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays, float totalWeight)
{
    auto multi = std::dynamic_pointer_cast<MultiRewardDefinition>(rewardDefinition);
    if (!multi)
        return;
    const bool ownObject = ShouldCreateInstance();
    std::vector<Engine::Ptr<Interface::IRewardDefinition>> weighted;
    float weightSum = 0.0f;
    if (multi->RewardDefinitions)
    {
        // The loop runs over a copy of the list, so a change to the definition's own list during
        // display does not disturb it.
        const auto children = *multi->RewardDefinitions;
        for (const auto& child : children)
        {
            auto random = std::dynamic_pointer_cast<Interface::IRandomRewardDefinition>(child);
            // Children that are not weighted are shown at once, ahead of the weighted ones. Those
            // have to wait, because the chance of each depends on the sum of all their weights.
            if (!random || random->RandomMode() != RandomMode::WeightedChance)
            {
                auto parent = ownObject ? GetParentTransformForReward(child) : nullptr;
                DisplaySubDefinition(child, Engine::IsAlive(parent) ? parent : parentTransform, availableDisplays,
                                     0.0f);
            }
            else if (random->Probability() > 0.0f)
            {
                // Only positive weights are shown and counted: weights 1, 3 and 0 give a sum of 4
                // and two children, at 25 % and 75 %.
                weighted.push_back(child);
                weightSum += random->Probability();
            }
        }
    }
    if (!weighted.empty())
    {
        DefinitionSetToggle(WeightedContainerToggle, true);
        // Scales the sum so that the children show their chance within the outer group rather than
        // within this one. With an outer total of 10, an own weight of 5 and child weights 1 and
        // 3, the sum becomes 10 / 5 * 4 = 8; the first child then shows 1 / 8, or 12.5 %, which is
        // half of its 25 %.
        if (UseNestedWeights && multi->RandomMode() == RandomMode::WeightedChance)
            weightSum = totalWeight / multi->Probability() * weightSum;
        auto target = ownObject ? GetWeightedTransformForReward(rewardDefinition) : nullptr;
        // A missing custom transform falls back to the caller's parent, the same rule as for the
        // children above.
        DisplayWeightedRewards(weighted, availableDisplays, Engine::IsAlive(target) ? target : parentTransform,
                               weightSum);
    }
    else
    {
        DefinitionSetToggle(WeightedContainerToggle, false);
    }
    DefinitionSetToggle(ProbabilityToggle, ownObject);
}

void MultiRewardDefinitionDisplay::DisplayWeightedRewards(
    const std::vector<Engine::Ptr<Interface::IRewardDefinition>>& weightedRewards,
    const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
    const Engine::Ptr<Engine::Transform>& parentContainer, float totalWeight)
{
    for (size_t index = 0; index < weightedRewards.size(); ++index)
    {
        // Dividers go between entries only, so three rewards get two.
        if (index > 0 && Engine::IsAlive(WeightedDivider))
            if (auto divider = Engine::Instantiate(WeightedDivider))
                divider->transform()->SetParent(parentContainer, false);
        DisplaySubDefinition(weightedRewards[index], parentContainer, availableDisplays, totalWeight);
    }
}

void MultiRewardDefinitionDisplay::DisplaySubDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& subRewardDefinition,
    const Engine::Ptr<Engine::Transform>& parentContainer,
    const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays, float totalWeight)
{
    // The result is dropped on purpose of the loop: a child that cannot be shown is skipped and
    // its siblings still appear.
    DisplayRewardDefinition(subRewardDefinition, parentContainer, availableDisplays, totalWeight);
}

bool MultiRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
    const Engine::Ptr<Engine::Transform>& parentContainer,
    const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays, float totalWeight)
{
    // Also the entry point for RewardDefinitionDisplayController. A null or empty list finds no
    // preset and ends in the warning below.
    auto preset =
        RewardDefinitionDisplayPresetExtensions::GetDisplayPresetForDefinition(availableDisplays, rewardDefinition);
    if (!preset)
    {
        VDEBUG_LOG_WARNING(
            "[MultiRewardDefinitionDisplay] RewardDefinitionDisplay not found in AvailableDisplays for '" +
            DefinitionClassName(rewardDefinition) + "'");
        return false;
    }
    // The template's component is looked at first, since only it can tell whether an instance is
    // needed at all.
    auto display = preset->GetRewardDefinitionDisplayInTemplate();
    if (!display)
        return false;
    bool ownObject = true;
    if (auto* container = dynamic_cast<IRewardDefinitionDisplayContainer*>(display.get()))
    {
        // If the container wants no instance, display remains the template's component, and only
        // the children create objects under parentContainer.
        ownObject = container->ShouldCreateInstance();
        if (ownObject)
        {
            display = preset->GetRewardDefinitionDisplay(parentContainer, false);
            // The cast is repeated because the container pointer still refers to the template;
            // children must be placed in the transforms of the new instance.
            container = dynamic_cast<IRewardDefinitionDisplayContainer*>(display.get());
        }
        // The children are drawn before the display's own chance and amount. They search the
        // adjusted preset list, not the one this display was found in.
        if (container)
            container->DisplayDefinition(rewardDefinition, parentContainer,
                                         preset->GetDisplayPresetsForNestedDisplays(availableDisplays), totalWeight);
    }
    else
    {
        display = preset->GetRewardDefinitionDisplay(parentContainer, false);
    }
    if (!display)
        return false;
    try
    {
        display->DisplayRewardDefinition(rewardDefinition, totalWeight);
    }
    catch (const Engine::ArgumentOutOfRangeException& error)
    {
        // One definition the display cannot show must not cut the rest of the list short.
        VDEBUG_LOG_ERROR("[MultiRewardDefinitionDisplay] Unable to display '" + DefinitionClassName(rewardDefinition) +
                         "': " + error.what());
        // Only an instance obtained here may be released. Otherwise display is the template's
        // component, which belongs to the preset and would be pooled or destroyed.
        if (ownObject)
            display->ReleaseToPool();
        return false;
    }
    display->DispatchDisplayChanged();
    return true;
}

void MultiRewardDefinitionDisplay::ReleaseToPool(const Engine::Ptr<Engine::Transform>& parentTransform)
{
    if (!Engine::IsAlive(parentTransform))
        return;
    // Walks backwards because a release can take the child out of this parent; the lower indexes
    // still to be visited then stay valid. Children without a definition display, such as
    // dividers, are left in place.
    for (int child = parentTransform->childCount() - 1; child >= 0; --child)
        if (auto display = parentTransform->GetChild(child)->gameObject()->GetComponent<ABaseRewardDefinitionDisplay>();
            Engine::IsAlive(display))
            display->ReleaseToPool();
}

// --- controllers ---

void RewardDefinitionDisplayController::SetRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition)
{
    // Adds to whatever the parent already holds, so CleanDisplay has to run first when the old
    // content should go. The weight total is 0, as there is no surrounding group.
    MultiRewardDefinitionDisplay::DisplayRewardDefinition(
        rewardDefinition, parentTransform.lock(), m_availableDisplays ? m_availableDisplays->Displays : nullptr, 0.0f);
}

void RewardDefinitionDisplayController::CleanDisplay()
{
    auto parent = parentTransform.lock();
    // Displays are released first so that pooled ones can leave the parent and be reused;
    // DestroyChildren then removes what remains, dividers included. In the reverse order the
    // pooled displays would be destroyed with the rest.
    MultiRewardDefinitionDisplay::ReleaseToPool(parent);
    if (Engine::IsAlive(parent))
        Core::ExtensionMethods::TransformExtensions::DestroyChildren(parent);
}

void SingleRDDisplayController::SetRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition)
{
    auto display = RewardDefinitionDisplay.lock();
    if (!Engine::IsAlive(display))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "RewardDefinitionDisplay is null");
        return;
    }
    // Checked up front because this display is fixed and there is no preset list to search for
    // another. On failure it keeps its former content and visibility.
    if (!display->CanDisplay(rewardDefinition))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "RewardDefinitionDisplay '" + Engine::TypeName(typeid(*display)) +
                         "' cannot display reward '" + DefinitionClassName(rewardDefinition) + "'");
        return;
    }
    display->DisplayRewardDefinition(rewardDefinition, 0.0f);
    display->DispatchDisplayChanged();
    // Activated last, so the object appears with its new content already filled in.
    display->gameObject()->SetActive(true);
}

void SingleRDDisplayController::Hide()
{
    if (auto display = RewardDefinitionDisplay.lock(); Engine::IsAlive(display))
        display->gameObject()->SetActive(false);
}

void RewardDefinitionDisplayTester::TestReward(int index)
{
    auto controller = gameObject()->GetComponent<RewardDefinitionDisplayController>();
    // An index outside the list is ignored, and the test for negative values must come before the
    // cast to size_t, which would turn -1 into a huge index.
    if (controller && index >= 0 && index < static_cast<int>(rewardDefinitions.size()))
        controller->SetRewardDefinition(rewardDefinitions[static_cast<size_t>(index)]);
}

} // namespace Vesk::Rewards::Display
