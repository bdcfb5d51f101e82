/*
 * Builds the preview of a reward generator under one parent transform. DisplayRewardGenerator
 * hands the generator to the first config that accepts it, and the bundle config calls back into
 * the controller for either one compact display or the bundle's records. A record is opened if it
 * wraps another generator, else shown by a matching template, else generated and passed to the
 * instance displays. CleanDisplay and Hide later work on the children of that same parent.
 */
#include "rewards/displays/RewardGeneratorDisplays.h"

#include "core/extensions/TransformExtensions.h"
#include "core/logging/CompositeFormat.h"
#include "core/logging/Debug.h"
#include "platform/assets/Prefab.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "rewards/generators/ARewardGeneratorPreset.h"

namespace Vesk::Rewards::Display
{
namespace
{

// Dereferencing inside typeid yields the object's dynamic class, so the log names the derived
// type. Null is handled because a failed cast or search can end here with a null pointer.
std::string GeneratorDisplayName(const Engine::Object* object)
{
    return object ? object->Name() + " (" + Engine::TypeName(typeid(*object)) + ")" : "null";
}

template <class T>
Engine::Ptr<T> InstantiateDisplayTemplate(const Engine::Ptr<T>& templateComponent,
                                          const Engine::Ptr<Engine::Transform>& parent)
{
    // The template's whole game object is copied and the component is then looked up on the copy.
    // Null stands for a dead template or a failed copy, and the callers then show nothing.
    if (!Engine::IsAlive(templateComponent))
        return nullptr;
    auto copy = Engine::Instantiate(templateComponent->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

} // namespace

template <class TPreset>
void ARewardPresetDisplay<TPreset>::LogInvalidPreset(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset)
{
    VDEBUG_LOG_ERROR(Core::CompositeFormat::Format("Trying to display invalid reward preset {0}",
                                                   {GeneratorDisplayName(rewardPreset.get())}));
}

template <class TGenerator>
void ARewardGeneratorDisplayConfig<TGenerator>::LogInvalidGenerator(
    const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator)
{
    VDEBUG_LOG_ERROR(Core::CompositeFormat::Format("Trying to display invalid reward generator {0}",
                                                   {GeneratorDisplayName(rewardGenerator.get())}));
}

// The header calls the log methods but only declares them, so these lines must emit them for each
// class used as template argument. A display or config for a further class needs its own line, or
// linking fails.
template class ARewardPresetDisplay<Generators::BundleRewardPreset>;
template class ARewardGeneratorDisplayConfig<Generators::BundleDefinition>;

void BundleDisplayConfig::DisplayRewardInternal(const Engine::Ptr<Generators::BundleDefinition>& bundle,
                                                RewardGeneratorDisplayController& displayController,
                                                const GeneratorContextPtr& context)
{
    // The bundle's own default strategy is consulted only while the override flag is off.
    const auto strategy = m_OverrideDisplayStrategy ? m_OverridenStrategyType
                                                    : bundle->RewardDisplayStrategyPreset().DefaultDisplayStrategy();
    switch (strategy)
    {
    case Generators::DisplayStrategyType::Compact:
        displayController.DisplayReward(m_CompactDisplay, bundle, context);
        break;
    case Generators::DisplayStrategyType::Expanded:
        // This goes back into the controller, and a record that wraps another bundle leads here
        // again, so each nested bundle is shown by its own strategy. The nesting must be finite.
        displayController.DisplayReward(bundle->Records(), context);
        break;
    }
}

void RewardGeneratorDisplayController::DisplayRewardGenerator(
    const Engine::Ptr<Generators::ARewardGenerator>& generator, const GeneratorContextPtr& context)
{
    // The first config that accepts the generator ends the search, even if it then shows nothing.
    // The error below covers a missing preset, an empty list and a generator no config accepts.
    if (m_Displays)
        for (const auto& config : m_Displays->GeneratorDisplays())
            if (config && config->CanBeDisplayed(generator))
            {
                config->DisplayReward(generator, *this, context);
                return;
            }
    VDEBUG_LOG_ERROR(
        Core::CompositeFormat::Format("Missing display strategy controller for reward generator : {0}, skipping",
                                      {GeneratorDisplayName(generator.get())}));
}

void RewardGeneratorDisplayController::DisplayReward(
    const std::vector<Engine::Ptr<Generators::GeneratorRecord>>& generatorRecords, const GeneratorContextPtr& context)
{
    for (const auto& record : generatorRecords)
    {
        if (!record)
            continue;
        const auto& preset = record->RewardPreset();
        // Wrapped generators are opened on the spot, before templates are considered, which gives
        // the depth-first order. If W wraps an expanded bundle of C and D, the records A, W, B
        // appear as A, C, D, B.
        if (auto wrapper = std::dynamic_pointer_cast<Generators::ARewardGeneratorPreset<>>(preset))
        {
            DisplayRewardGenerator(wrapper->BaseGenerator(), context);
            continue;
        }
        const RewardPresetDisplayConfig* match = nullptr;
        // The question goes to the template itself, so the search creates no objects; the first
        // live template that accepts the preset wins.
        if (m_Displays && preset)
            for (const auto& config : m_Displays->GeneratorRecordDisplays())
                if (Engine::IsAlive(config.DisplayTemplate()) && config.DisplayTemplate()->CanDisplayReward(preset))
                {
                    match = &config;
                    break;
                }
        if (match)
        {
            InstantiateRecordRewardGenerator(*match, record);
            continue;
        }
        // Without a template there is only the reward itself to show, so one is generated for the
        // preview. If no fallback preset is set, the list is null and no display matches.
        Generators::GeneratorRecord::RewardPtr reward;
        if (record->TryGenerateReward(reward, true, context) && reward)
            MultiRewardInstanceDisplay::DisplayRewardInstance(
                reward, m_ParentTransform.lock(),
                m_FallbackRewardInstancePreset ? m_FallbackRewardInstancePreset->Displays : nullptr, nullptr);
    }
}

void RewardGeneratorDisplayController::DisplayReward(
    const Engine::Ptr<ACompactRewardGeneratorDisplay>& compactRewardGeneratorDisplay,
    const Engine::Ptr<Generators::ARewardGenerator>& generator, const GeneratorContextPtr& context)
{
    if (auto display = InstantiateDisplayTemplate(compactRewardGeneratorDisplay, m_ParentTransform.lock()))
        display->DisplayReward(generator, context);
}

void RewardGeneratorDisplayController::InstantiateRecordRewardGenerator(
    const RewardPresetDisplayConfig& config, const Engine::Ptr<Generators::GeneratorRecord>& record)
{
    if (auto display = InstantiateDisplayTemplate(config.DisplayTemplate(), m_ParentTransform.lock()))
        display->DisplayReward(record->RewardPreset());
}

void RewardGeneratorDisplayController::CleanDisplay()
{
    auto parent = m_ParentTransform.lock();
    // Releasing first moves reusable instance displays to the pool; the destroy step then removes
    // what is left, such as compact and record templates. In the opposite order the reusable
    // displays would be destroyed too.
    MultiRewardInstanceDisplay::ReleaseToPool(parent);
    if (Engine::IsAlive(parent))
        Core::ExtensionMethods::TransformExtensions::DestroyChildren(parent);
}

// Children without an instance display component stay under the parent, so copies of compact or
// record templates need CleanDisplay to go away.
void RewardGeneratorDisplayController::Hide() { MultiRewardInstanceDisplay::ReleaseToPool(m_ParentTransform.lock()); }

} // namespace Vesk::Rewards::Display
