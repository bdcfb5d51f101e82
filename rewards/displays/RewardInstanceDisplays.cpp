/*
 * Shows reward instances with displays that are taken from the pool or copied from a preset's
 * template. The static DisplayRewardInstance of MultiRewardInstanceDisplay is the central path: it
 * finds the first preset that accepts the reward, lets container displays place their children,
 * and then calls SetRewardInstance, which fills the display and reports the change. A multi reward
 * without a preset is opened into its children. RewardInstanceDisplayController wraps this path
 * with a parent transform, and its Hide and CleanDisplay send the displays under that parent back
 * for reuse.
 */
#include "rewards/displays/RewardInstanceDisplays.h"

#include "core/extensions/TransformExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"
#include "platform/object/TypeName.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Button.h"
#include "rewards/core/IHiddenRewardInstance.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/displays/RewardDisplaysPool.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Rewards::Display
{
namespace
{

// Gives the dynamic class for log messages; null is handled because the rewards being reported may
// be null.
std::string InstanceClassName(const Engine::Ptr<Interface::IRewardInstance>& instance)
{
    return instance ? Engine::TypeName(typeid(*instance)) : "null";
}

} // namespace

// --- presets ---

Engine::Ptr<ABaseRewardInstanceDisplay> RewardInstanceDisplayPreset::GetRewardInstanceDisplayInTemplate() const
{
    const auto& displayTemplate = DisplayTemplate();
    // The result is the component on the template itself, not a copy, which makes it suitable for
    // asking questions without creating anything.
    return Engine::IsAlive(displayTemplate) ? displayTemplate->GetComponent<ABaseRewardInstanceDisplay>() : nullptr;
}

// Searching a list of presets therefore instantiates nothing. A destroyed template, or one without
// a display component, counts as unable to display.
bool RewardInstanceDisplayPreset::CanDisplayRewardInstance(
    const Engine::Ptr<Interface::IRewardInstance>& instance) const
{
    auto display = GetRewardInstanceDisplayInTemplate();
    return display && display->CanDisplay(instance);
}

Engine::Ptr<Engine::Transform> RewardInstanceDisplayPreset::InstantiateForPool()
{
    // A new copy is made directly, because GetRewardInstanceDisplay could ask the very pool that
    // is being filled. No parent is needed, as parking moves the object under the pool.
    auto display = GetNewRewardInstanceDisplay(nullptr, false);
    return display ? display->transform() : nullptr;
}

Engine::Ptr<RewardInstanceDisplayPresetList> RewardInstanceDisplayPreset::GetDisplayPresetsForNestedDisplays(
    const Engine::Ptr<RewardInstanceDisplayPresetList>& originalDisplayPresets) const
{
    // The caller's list is combined with this preset's own three lists, so children inside a
    // container can have other displays to choose from than rewards outside it.
    return ModifyDisplayList(originalDisplayPresets, ReplaceByDisplayPresets, AddDisplayPresets, RemoveDisplayPresets);
}

Engine::Ptr<ABaseRewardInstanceDisplay>
RewardInstanceDisplayPreset::GetRewardInstanceDisplay(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                      bool worldPositionStays)
{
    // Stays null when the preset is not pooled, no pool is available or the pool gave nothing; the
    // last line then makes a new copy.
    Engine::Ptr<ABaseRewardInstanceDisplay> display;
    if (Pooled)
    {
        if (auto pool = DisplayPool())
            display = pool->GetDisplay(SharedAs<RewardInstanceDisplayPreset>(), parentTransform, worldPositionStays);
    }
    return display ? display : GetNewRewardInstanceDisplay(parentTransform, worldPositionStays);
}

Engine::Ptr<ABaseRewardInstanceDisplay>
RewardInstanceDisplayPreset::GetNewRewardInstanceDisplay(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                         bool worldPositionStays)
{
    auto copy = CopyTemplate(parentTransform, worldPositionStays);
    if (!copy)
        return nullptr;
    auto display = copy->GetComponent<ABaseRewardInstanceDisplay>();
    // The display has to know its preset, since the pool uses it on release to find the right
    // stack; a display without one is destroyed instead of parked.
    if (display)
        display->SetPreset(SharedAs<RewardInstanceDisplayPreset>());
    return display;
}

namespace RewardInstanceDisplayPresetExtensions
{

Engine::Ptr<RewardInstanceDisplayPreset>
GetDisplayPresetForInstance(const Engine::Ptr<RewardInstanceDisplayPresetList>& list,
                            const Engine::Ptr<Interface::IRewardInstance>& instance)
{
    if (!list)
        return nullptr;
    // The first preset that accepts the instance wins, so specific presets belong before general
    // ones. Empty entries are skipped.
    for (const auto& preset : *list)
        if (preset && preset->CanDisplayRewardInstance(instance))
            return preset;
    return nullptr;
}

Engine::Ptr<ABaseRewardInstanceDisplay> GetDisplayForInstance(const Engine::Ptr<RewardInstanceDisplayPresetList>& list,
                                                              const Engine::Ptr<Interface::IRewardInstance>& instance,
                                                              const Engine::Ptr<Engine::Transform>& parentTransform,
                                                              bool worldPositionStays)
{
    // Null can mean that no preset accepts the instance or that the chosen preset could not make a
    // display.
    auto preset = GetDisplayPresetForInstance(list, instance);
    return preset ? preset->GetRewardInstanceDisplay(parentTransform, worldPositionStays) : nullptr;
}

} // namespace RewardInstanceDisplayPresetExtensions

Engine::Ptr<RewardInstanceDisplayPreset> AvailableRewardInstanceDisplays::GetDisplayPresetForInstance(
    const Engine::Ptr<Interface::IRewardInstance>& instance) const
{
    return RewardInstanceDisplayPresetExtensions::GetDisplayPresetForInstance(Displays, instance);
}

Engine::Ptr<ABaseRewardInstanceDisplay>
AvailableRewardInstanceDisplays::GetDisplayForInstance(const Engine::Ptr<Interface::IRewardInstance>& instance) const
{
    // No parent is passed, so placing the display is left to the caller.
    return RewardInstanceDisplayPresetExtensions::GetDisplayForInstance(Displays, instance, nullptr, false);
}

void RewardInstanceDisplayPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardDisplayPreset::ReadFields(fields, context);
    // The quoted names are keys in the asset data, so renaming a member does not allow changing
    // its key while existing assets use it.
    ReadPresetList(fields, "ReplaceByDisplayPresets", ReplaceByDisplayPresets, context);
    ReadPresetList(fields, "AddDisplayPresets", AddDisplayPresets, context);
    ReadPresetList(fields, "RemoveDisplayPresets", RemoveDisplayPresets, context);
}

void AvailableRewardInstanceDisplays::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadPresetList(fields, "Displays", Displays, context);
}

// --- displays ---

void ABaseRewardInstanceDisplay::SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // The display's own content comes first, then the claimed toggle, then the nested displays.
    // The event goes out last, so listeners find the whole display up to date.
    DisplayRewardInstance(rewardInstance);
    // The claimed state comes from the reward; with a null reward the toggle keeps its previous
    // state.
    if (auto toggle = m_IsInstanceClaimedToggle.lock(); Engine::IsAlive(toggle) && rewardInstance)
        toggle->SetState(rewardInstance->IsClaimed());
    for (const auto& weakChild : m_ChildDisplays)
    {
        auto child = weakChild.lock();
        // The self check prevents endless recursion if the list of children contains this display.
        // A child that cannot display the reward is left as it was.
        if (Engine::IsAlive(child) && child.get() != this && child->CanDisplay(rewardInstance))
            child->SetRewardInstance(rewardInstance);
    }
    _onDisplayChanged.Dispatch(this);
}

void ABaseRewardInstanceDisplay::ReleaseToPool()
{
    // Without a living pool nothing could keep the display for reuse, so its component is
    // destroyed.
    if (auto pool = Core::GlobalManager::AGame::Service<RewardDisplaysPool>(); Engine::IsAlive(pool))
        pool->ReleaseDisplay(SharedAs<ABaseRewardInstanceDisplay>());
    else
        Engine::Destroy(SharedAs<ABaseRewardInstanceDisplay>());
}

bool MultiRewardInstanceDisplay::CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    // Tests for the class MultiRewardInstance, not the IMultiRewardInstance interface, so other
    // implementations of the interface are refused, as is null.
    return std::dynamic_pointer_cast<MultiRewardInstance>(rewardInstance) != nullptr;
}

void MultiRewardInstanceDisplay::ReleaseToPool()
{
    // The children under the custom parent are released before this display. Otherwise they would
    // be parked along with it and reappear with old rewards when it is reused.
    if (auto custom = m_CustomParentTransform.lock(); Engine::IsAlive(custom))
        ReleaseToPool(custom);
    ABaseRewardInstanceDisplay::ReleaseToPool();
}

void MultiRewardInstanceDisplay::DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // The cast gives null for any other kind of reward, so the typed overload has to cope with
    // null.
    DisplayRewardInstance(std::dynamic_pointer_cast<MultiRewardInstance>(rewardInstance), 0.0f);
}

// Empty here because the children are placed by DisplayInstance, which the static path calls
// before it sets the reward on the container.
void MultiRewardInstanceDisplay::DisplayRewardInstance(const Engine::Ptr<MultiRewardInstance>& /*rewardInstance*/,
                                                       float /*totalWeight*/)
{
}

bool MultiRewardInstanceDisplay::ShouldCreateInstance() const
{
    // Only a display with its own parent for children needs an object of its own; without one, the
    // children go straight into the caller's container.
    return Engine::IsAlive(m_CustomParentTransform.lock());
}

void MultiRewardInstanceDisplay::DisplayInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                                 const Engine::Ptr<Engine::Transform>& parentTransform,
                                                 const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
                                                 const RewardInstanceDisplayAssigned& displayAssignedCallback)
{
    // A reward of another class, or one whose list is null, places no children.
    auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(rewardInstance);
    if (!multi || !multi->Rewards())
        return;
    auto custom = m_CustomParentTransform.lock();
    const auto& target = Engine::IsAlive(custom) ? custom : parentTransform;
    // A copy: a child display may change the list while it is walked.
    const auto children = *multi->Rewards();
    for (const auto& child : children)
        DisplaySubInstance(child, target, availableDisplays, displayAssignedCallback);
}

void MultiRewardInstanceDisplay::DisplaySubInstance(
    const Engine::Ptr<Interface::IRewardInstance>& subRewardInstance,
    const Engine::Ptr<Engine::Transform>& parentContainer,
    const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
    const RewardInstanceDisplayAssigned& displayAssignedCallback)
{
    // Each child takes the full static path, so a nested multi reward starts again with the preset
    // search. The result is dropped: a child that cannot be shown does not stop its siblings.
    DisplayRewardInstance(subRewardInstance, parentContainer, availableDisplays, displayAssignedCallback);
}

bool MultiRewardInstanceDisplay::DisplayRewardInstance(
    const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
    const Engine::Ptr<Engine::Transform>& parentContainer,
    const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
    const RewardInstanceDisplayAssigned& displayAssignedCallback)
{
    // Null and hidden rewards count as not displayed. A multi reward opened below thus returns
    // false if it contains a hidden child, even when the other children are shown.
    if (!rewardInstance || dynamic_cast<const Interface::IHiddenRewardInstance*>(rewardInstance.get()) != nullptr)
        return false;
    auto preset = RewardInstanceDisplayPresetExtensions::GetDisplayPresetForInstance(availableDisplays, rewardInstance);
    if (!preset)
    {
        if (auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(rewardInstance))
        {
            // Children of a multi reward without a preset are shown directly in the same
            // container. The recursive call stands left of &&, so it runs even after a failure:
            // results of true, false, true still try all three children and return false. A null
            // or empty list returns true.
            bool all = true;
            if (multi->Rewards())
            {
                const auto children = *multi->Rewards();
                for (const auto& child : children)
                    all = DisplayRewardInstance(child, parentContainer, availableDisplays, displayAssignedCallback) &&
                          all;
            }
            return all;
        }
        VDEBUG_LOG_WARNING("[MultiRewardInstanceDisplay] RewardInstanceDisplay not found in AvailableDisplays for '" +
                           InstanceClassName(rewardInstance) + "'");
        return false;
    }
    // This is the template's component at first; it is only inspected to find out whether the
    // display is a container.
    auto display = preset->GetRewardInstanceDisplayInTemplate();
    if (!display)
        return false;
    if (auto* container = dynamic_cast<IRewardInstanceDisplayContainer*>(display.get()))
    {
        // A container that wants its own object is created before its children, so that they can
        // be placed inside it. Otherwise DisplayInstance runs on the template's component and
        // fills parentContainer directly.
        if (container->ShouldCreateInstance())
        {
            display = preset->GetRewardInstanceDisplay(parentContainer, false);
            // The old pointer still refers to the template and must be replaced by the one of the
            // new object. If no object was made, the cast gives null and the children are skipped.
            container = dynamic_cast<IRewardInstanceDisplayContainer*>(display.get());
        }
        // Children are placed before the container gets its own reward, so the callback reports
        // them first: for a container C with children A and B the order is A, B, C.
        if (container)
            container->DisplayInstance(rewardInstance, parentContainer,
                                       preset->GetDisplayPresetsForNestedDisplays(availableDisplays),
                                       displayAssignedCallback);
    }
    else
    {
        display = preset->GetRewardInstanceDisplay(parentContainer, false);
    }
    if (!display)
        return false;
    // The reward is set before the callback runs, so the receiver gets a display that is already
    // filled. An empty callback is allowed.
    display->SetRewardInstance(rewardInstance);
    if (displayAssignedCallback)
        displayAssignedCallback(rewardInstance, display);
    return true;
}

void MultiRewardInstanceDisplay::ReleaseToPool(const Engine::Ptr<Engine::Transform>& parentTransform)
{
    if (!Engine::IsAlive(parentTransform))
        return;
    // Runs backwards because a released child moves to the pool and the later ones shift down.
    // With three children, a forward walk would release index 0, find the former index 2 at index
    // 1 and miss the one between. Children without a display component stay.
    for (int child = parentTransform->childCount() - 1; child >= 0; --child)
        if (auto display = parentTransform->GetChild(child)->gameObject()->GetComponent<ABaseRewardInstanceDisplay>();
            Engine::IsAlive(display))
            display->ReleaseToPool();
}

void RewardInstanceButtonDisplay::OnShow()
{
    ABaseRewardInstanceDisplay::OnShow();
    if (auto button = m_Button.lock(); Engine::IsAlive(button))
    {
        // Exactly one listener however often the display is shown again.
        const auto listener = Engine::Delegate<void()>::Bind(this, &RewardInstanceButtonDisplay::OnClicked);
        button->onClick().RemoveListener(listener);
        button->onClick().AddListener(listener);
    }
}

void RewardInstanceButtonDisplay::OnClicked()
{
    // The reward is read at the time of the click, so a reused display sends its current reward
    // without a new listener.
    SendGameEvent(REWARD_DISPLAY_CLICKED_EVENT, Engine::Any(_currentRewardInstance));
}

// --- controllers ---

void RewardInstanceDisplayController::SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // Earlier displays are not removed, so call Hide or CleanDisplay first when the new reward is
    // to replace them. Without available displays the list is null and nothing matches.
    MultiRewardInstanceDisplay::DisplayRewardInstance(rewardInstance, m_ParentTransform.lock(),
                                                      m_AvailableDisplays ? m_AvailableDisplays->Displays : nullptr,
                                                      [this](const Engine::Ptr<Interface::IRewardInstance>& instance,
                                                             const Engine::Ptr<ABaseRewardInstanceDisplay>& display) {
                                                          // Also fires for rewards placed inside nested
                                                          // containers, not just for the outermost one.
                                                          _onDisplayAssigned.Dispatch(instance, display);
                                                      });
}

void RewardInstanceDisplayController::Hide() { MultiRewardInstanceDisplay::ReleaseToPool(m_ParentTransform.lock()); }

void RewardInstanceDisplayController::CleanDisplay()
{
    auto parent = m_ParentTransform.lock();
    // Releasing comes first so that reusable displays leave the parent before its remaining
    // children are destroyed.
    MultiRewardInstanceDisplay::ReleaseToPool(parent);
    if (Engine::IsAlive(parent))
        Core::ExtensionMethods::TransformExtensions::DestroyChildren(parent);
}

void AListRewardInstanceDisplayController::SetRewardInstance(
    const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    if (!TryDisplayReward(rewardInstance))
        VDEBUG_LOG_WARNING(
            Core::LogHeader::Of(*this) +
            "DisplayReward - unable to display any reward. Type received: " + InstanceClassName(rewardInstance));
}

bool AListRewardInstanceDisplayController::TryDisplayReward(
    const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // Only multi rewards are opened here; any other reward, null included, returns false and is
    // reported by the caller.
    if (std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
        return TryDisplayMultiReward(rewardInstance);
    return false;
}

bool AListRewardInstanceDisplayController::TryDisplayMultiReward(
    const Engine::Ptr<Interface::IRewardInstance>& multiRewardInstance)
{
    auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(multiRewardInstance);
    auto rewards = multi ? multi->Rewards() : nullptr;
    // A missing list holds nothing that could fail, so it counts as success, just as an empty one
    // does.
    if (!rewards)
        return true;
    bool all = true;
    const auto children = *rewards;
    for (size_t index = 0; index < children.size(); ++index)
    {
        // A failure is logged with its index and the loop goes on. With results of true, false,
        // true the warning names index 1, and the method returns false after trying all three.
        if (TryDisplayReward(children[index]))
            continue;
        all = false;
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) +
                           "DisplayReward - unable to display additional reward on index " + std::to_string(index) +
                           " type " + InstanceClassName(children[index]));
    }
    return all;
}

void RewardInstanceDisplayTester::TestReward(int index)
{
    auto controller = gameObject()->GetComponent<RewardInstanceDisplayController>();
    // An index outside the list is ignored. The test for negative values must come before the
    // conversion to size_t, which would turn -1 into a huge index.
    if (controller && index >= 0 && index < static_cast<int>(rewardInstances.size()))
        controller->SetRewardInstance(rewardInstances[static_cast<size_t>(index)]);
}

void RewardInstanceDisplayTester::TestRewardFromDefinition(int index)
{
    auto controller = gameObject()->GetComponent<RewardInstanceDisplayController>();
    if (!controller || index < 0 || index >= static_cast<int>(rewardDefinitions.size()))
        return;
    // An empty slot in the list is skipped; otherwise the reward is created from the definition at
    // the time of the call.
    if (const auto& definition = rewardDefinitions[static_cast<size_t>(index)])
        controller->SetRewardInstance(definition->CreateReward(false));
}

} // namespace Vesk::Rewards::Display
