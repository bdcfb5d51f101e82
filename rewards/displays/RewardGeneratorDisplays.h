/*
 * Declares the templates, configs and controller that preview a reward generator. Untyped bases
 * let one list hold entries for different classes, and a templated layer above them casts to the
 * concrete class and passes a typed pointer to DisplayRewardInternal. The controller asks an entry
 * whether it accepts an object before using it, and hands itself to a config so that the config
 * can call back for compact or record display.
 */
#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "rewards/generators/ARewardGenerator.h"
#include "rewards/generators/ARewardPreset.h"
#include "rewards/generators/BundleDefinition.h"
#include "rewards/generators/BundleRewardPreset.h"
#include "rewards/generators/GeneratorDisplayStrategy.h"
#include "rewards/generators/GeneratorRecord.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Display
{

class AvailableRewardInstanceDisplays;
class RewardGeneratorDisplayController;

using GeneratorContextPtr = Engine::Ptr<Generators::IRewardGeneratorContext>;

/// A template standing for a whole generator.
class ACompactRewardGeneratorDisplay : public Engine::MonoBehaviour
{
public:
    // The controller calls this on a fresh copy under its parent transform, not on the template.
    virtual void DisplayReward(const Engine::Ptr<Generators::ARewardGenerator>& generator,
                               const GeneratorContextPtr& context) = 0;
};

/// A compact display whose template's own content stands for the generator.
class SimpleCompactRewardGeneratorDisplay : public ACompactRewardGeneratorDisplay
{
public:
    // Instantiating the copy already puts the content on screen, so neither argument has an
    // influence on what is seen.
    void DisplayReward(const Engine::Ptr<Generators::ARewardGenerator>& /*generator*/,
                       const GeneratorContextPtr& /*context*/) override
    {
    }
};

/// A template that shows one record's preset.
class ABaseRewardPresetDisplay : public Engine::MonoBehaviour
{
public:
    // Asked on the template before a copy exists, so an implementation must not depend on state
    // that DisplayReward sets up.
    virtual bool CanDisplayReward(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset) const = 0;
    virtual void DisplayReward(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset) = 0;
};

/// A preset display of one preset class.
template <class TPreset> class ARewardPresetDisplay : public ABaseRewardPresetDisplay
{
public:
    // Null gives false, and classes derived from TPreset are accepted. In a list, a display for a
    // base class therefore hides later ones for its derived classes.
    bool CanDisplayReward(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset) const override
    {
        return std::dynamic_pointer_cast<TPreset>(rewardPreset) != nullptr;
    }
    // The cast is repeated here so that a caller who did not ask CanDisplayReward gets a log entry
    // instead of a wrong cast.
    void DisplayReward(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset) override
    {
        if (auto typed = std::dynamic_pointer_cast<TPreset>(rewardPreset))
            DisplayRewardInternal(typed);
        else
            LogInvalidPreset(rewardPreset);
    }

protected:
    // Called after a successful cast, so implementations receive a non-null pointer.
    virtual void DisplayRewardInternal(const Engine::Ptr<TPreset>& rewardPreset) = 0;

private:
    // Defined in the source file, which keeps the logging includes out of this header. In return,
    // each TPreset in use must be explicitly instantiated there.
    static void LogInvalidPreset(const Engine::Ptr<Generators::ARewardPreset>& rewardPreset);
};

/// A bundle preset display whose template's own content stands for the bundle.
class BundlePresetDisplay : public ARewardPresetDisplay<Generators::BundleRewardPreset>
{
protected:
    void DisplayRewardInternal(const Engine::Ptr<Generators::BundleRewardPreset>& /*rewardPreset*/) override {}
};

/// One record-preset display template.
struct RewardPresetDisplayConfig
{
    // A component on a template object that gets copied for display; an unset or destroyed one is
    // passed over by the controller.
    Engine::Ptr<ABaseRewardPresetDisplay> m_DisplayTemplate;
    const Engine::Ptr<ABaseRewardPresetDisplay>& DisplayTemplate() const { return m_DisplayTemplate; }
};

// The void default makes ARewardGeneratorDisplayConfig<> the name of the untyped base. The
// specialization for void has to come before the general template, which derives from it and needs
// it complete.
template <class TGenerator = void> class ARewardGeneratorDisplayConfig;

/// How one generator class is shown.
template <> class ARewardGeneratorDisplayConfig<void> : public Engine::Object
{
public:
    virtual ~ARewardGeneratorDisplayConfig() = default;
    // Picks the config for a generator; since the search stops at the first true, an
    // implementation should accept only what its DisplayReward can handle.
    virtual bool CanBeDisplayed(const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator) const = 0;
    virtual void DisplayReward(const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator,
                               RewardGeneratorDisplayController& displayController,
                               const GeneratorContextPtr& rewardGeneratorContext) = 0;
};

/// A config of one generator class.
template <class TGenerator> class ARewardGeneratorDisplayConfig : public ARewardGeneratorDisplayConfig<>
{
public:
    // Decides by dynamic type: null gives false, and classes derived from TGenerator are accepted.
    bool CanBeDisplayed(const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator) const override
    {
        return std::dynamic_pointer_cast<TGenerator>(rewardGenerator) != nullptr;
    }
    void DisplayReward(const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator,
                       RewardGeneratorDisplayController& displayController,
                       const GeneratorContextPtr& rewardGeneratorContext) override
    {
        // A generator of the wrong class, or null, is logged and shows nothing; the controller is
        // not called back.
        if (auto typed = std::dynamic_pointer_cast<TGenerator>(rewardGenerator))
            DisplayRewardInternal(typed, displayController, rewardGeneratorContext);
        else
            LogInvalidGenerator(rewardGenerator);
    }

protected:
    // Gets a generator that has passed the cast. An implementation adds displays through the
    // controller, which owns the choice of parent transform.
    virtual void DisplayRewardInternal(const Engine::Ptr<TGenerator>& rewardGenerator,
                                       RewardGeneratorDisplayController& displayController,
                                       const GeneratorContextPtr& rewardGeneratorContext) = 0;

private:
    static void LogInvalidGenerator(const Engine::Ptr<Generators::ARewardGenerator>& rewardGenerator);
};

/// Shows a bundle compact or record by record.
class BundleDisplayConfig : public ARewardGeneratorDisplayConfig<Generators::BundleDefinition>
{
public:
    // Used by the Compact strategy only; if it is unset, a compact bundle shows nothing.
    Engine::Ptr<ACompactRewardGeneratorDisplay> m_CompactDisplay;
    // While this is false, m_OverridenStrategyType is ignored and the bundle's own default
    // strategy decides.
    bool m_OverrideDisplayStrategy = false;
    Generators::DisplayStrategyType m_OverridenStrategyType = Generators::DisplayStrategyType::Expanded;

protected:
    void DisplayRewardInternal(const Engine::Ptr<Generators::BundleDefinition>& bundle,
                               RewardGeneratorDisplayController& displayController,
                               const GeneratorContextPtr& context) override;
};

/// The authored configs of a generator display; list order is priority.
class RewardGeneratorDisplayPreset : public Engine::ScriptableObject
{
public:
    // Consulted for a record whose preset does not wrap a generator; wrapped generators go to the
    // list below instead.
    std::vector<RewardPresetDisplayConfig> m_GeneratorRecordDisplays;
    std::vector<Engine::Ptr<ARewardGeneratorDisplayConfig<>>> m_GeneratorDisplays;

    const std::vector<RewardPresetDisplayConfig>& GeneratorRecordDisplays() const { return m_GeneratorRecordDisplays; }
    const std::vector<Engine::Ptr<ARewardGeneratorDisplayConfig<>>>& GeneratorDisplays() const
    {
        return m_GeneratorDisplays;
    }
};

/// Shows a generator before anything is generated, as a preview of what it may give.
class RewardGeneratorDisplayController : public Engine::MonoBehaviour
{
public:
    // Optional for plain records, which then go to the fallback displays, but without it a
    // generator ends in a logged error.
    Engine::Ptr<RewardGeneratorDisplayPreset> m_Displays;
    // Supplies the displays for rewards generated from records that no template accepts.
    Engine::Ptr<AvailableRewardInstanceDisplays> m_FallbackRewardInstancePreset;
    // Weak, so the controller does not keep the scene object alive; it is locked anew for each
    // use, and cleaning does nothing once it is gone.
    Engine::Weak<Engine::Transform> m_ParentTransform;

    // The context is handed down unchanged through nested generators and is used when a record has
    // to generate a reward.
    void DisplayRewardGenerator(const Engine::Ptr<Generators::ARewardGenerator>& generator,
                                const GeneratorContextPtr& context);
    /// The records one by one, depth first.
    void DisplayReward(const std::vector<Engine::Ptr<Generators::GeneratorRecord>>& generatorRecords,
                       const GeneratorContextPtr& context);
    /// One compact display for the whole generator.
    void DisplayReward(const Engine::Ptr<ACompactRewardGeneratorDisplay>& compactRewardGeneratorDisplay,
                       const Engine::Ptr<Generators::ARewardGenerator>& generator, const GeneratorContextPtr& context);
    /// Releases the instance displays, then destroys every child.
    void CleanDisplay();
    /// Releases the instance displays only.
    void Hide();

private:
    // Expects a config whose template has already accepted the record's preset.
    void InstantiateRecordRewardGenerator(const RewardPresetDisplayConfig& config,
                                          const Engine::Ptr<Generators::GeneratorRecord>& record);
};

} // namespace Vesk::Rewards::Display
