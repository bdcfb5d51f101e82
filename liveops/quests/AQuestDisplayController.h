#pragma once

#include <cstdint>
#include <string>

#include "liveops/quests/AQuestInstance.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTweener.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::QuestSystem::View
{

/// The view of one quest in a list: title, reward, progress as a bar, a percentage and a text, and a visual state.
/// Every part is optional. Once initialised it follows the shown quest's state updates; list items are reused, so it
/// may be initialised again with another quest, whose progress the bar then jumps to.
class AQuestDisplayController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Applied to the state behaviour by name.
    enum class QuestDisplayState : int32_t
    {
        InProgress = 0,
        Claimable = 1,
        Claimed = 2,
    };
    /// "InProgress", "Claimable" or "Claimed".
    static std::string StateName(QuestDisplayState state);

    // The parts (scene objects, set by the view's builder).
    void SetTitleText(Engine::Ptr<Engine::LocalizeStringEvent> title) { m_TitleText = std::move(title); }
    void SetProgressPercentageText(Engine::Ptr<Engine::Text> text) { m_ProgressPercentageText = std::move(text); }
    void SetProgressBar(Engine::Ptr<Engine::Slider> bar) { m_ProgressBar = std::move(bar); }
    void SetProgressText(Engine::Ptr<Engine::Text> text) { m_ProgressText = std::move(text); }
    void SetRewardDisplay(Engine::Ptr<Rewards::Display::RewardInstanceDisplayController> display)
    {
        m_RewardDisplay = std::move(display);
    }
    void SetStateBehaviour(Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> behaviour)
    {
        m_StateBehaviour = std::move(behaviour);
    }
    /// Seconds of the bar animation; 0 sets the bar at once (default 0.5).
    float SliderTweenDuration() const { return m_SliderTweenDuration; }
    void SetSliderTweenDuration(float seconds) { m_SliderTweenDuration = seconds; }
    Engine::Ease SliderEase() const { return m_SliderEase; }
    void SetSliderEase(Engine::Ease ease) { m_SliderEase = ease; }

    /// The shown quest, or none.
    const Engine::Ptr<AQuestInstance>& QuestInstance() const { return _questInstance; }
    bool IsInitialized() const { return _initialized; }

    /// Shows `questInstance` (nothing for none): a new quest sets the bar at once, then every part is refreshed,
    /// the quest's new flag is cleared, and the display follows the quest's state updates instead of the previous
    /// quest's.
    virtual void Initialize(const Engine::Ptr<AQuestInstance>& questInstance);
    /// Refreshes every part from the shown quest.
    virtual void UpdateDisplay();

    /// Reads "_SliderTweenDuration" (not negative) and "_SliderEase".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AQuestDisplayController() = default;
    /// Stops following the quest, stops the bar animation and cleans the reward display.
    void OnDestroy() override;

private:
    void Follow(const Engine::Ptr<AQuestInstance>& quest);
    void StopFollowing();
    void SetBarAtOnce(float value);
    Engine::Signal<>::Callback StateListener()
    {
        return Engine::Signal<>::Callback::Bind(this, &AQuestDisplayController::OnQuestStateUpdated);
    }
    void OnQuestStateUpdated() { UpdateDisplay(); }

    Engine::Ptr<Engine::LocalizeStringEvent> m_TitleText;
    Engine::Ptr<Engine::Text> m_ProgressPercentageText;
    Engine::Ptr<Engine::Slider> m_ProgressBar;
    float m_SliderTweenDuration = 0.5f;
    Engine::Ease m_SliderEase = Engine::Ease::OutQuad;
    Engine::Ptr<Engine::Text> m_ProgressText;
    Engine::Ptr<Rewards::Display::RewardInstanceDisplayController> m_RewardDisplay;
    Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> m_StateBehaviour;

    Engine::Ptr<AQuestInstance> _questInstance;
    // The quest whose state updates reach this display.
    Engine::Weak<AQuestInstance> _followedQuest;
    Engine::Ptr<Engine::FloatTweener> _barTween;
    bool _initialized = false;
};

} // namespace Vesk::QuestSystem::View
