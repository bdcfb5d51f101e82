#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Cogfront::Entities::View::Window::Scripts
{

/// A short sequence of instruction pages: the next button turns the page, the last page shows only the close
/// button. Each opening starts at the first page and, with a conversion identifier, reports the tutorial.
class TutorialWindowController final : public Vesk::View::WindowController<>
{
public:
    /// Reads the view's fields, the paths of its parts' objects below its own ("_NextStepButton", "_CloseWindowButton",
    /// "_StepsMultiState"), "_ConversionTutorialId" and "_StepStateIds".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Authored set-up ("_NextStepButton", "_CloseWindowButton", "_StepsMultiState", "_ConversionTutorialId",
    /// "_StepStateIds"), before the window opens.
    void SetButtons(Engine::Ptr<Engine::Button> nextStep, Engine::Ptr<Engine::Button> closeWindow);
    void SetStepsMultiState(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> pages)
    {
        m_StepsMultiState = std::move(pages);
    }
    void SetConversionTutorialId(std::string id) { m_ConversionTutorialId = std::move(id); }
    void SetStepStateIds(std::vector<std::string> ids) { m_StepStateIds = std::move(ids); }

    /// The page shown, as last set (before clamping).
    int32_t CurrentStepIndex() const { return _currentStepIndex; }

protected:
    /// Resolves the authored parts, then the view's own set-up.
    void Awake() override;
    /// Starts at the first page, follows the next button and reports the conversion identifier when set.
    void OnWindowOpening() override;
    /// Stops following the next button.
    void OnWindowClosing() override;

private:
    Engine::Delegate<void()> NextListener();
    void OnNextClicked();
    void UpdateSteps();

    Engine::Ptr<Engine::Button> m_NextStepButton;
    Engine::Ptr<Engine::Button> m_CloseWindowButton;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_StepsMultiState;
    std::string m_ConversionTutorialId;
    std::vector<std::string> m_StepStateIds;
    int32_t _currentStepIndex = 0;
    Vesk::Tutorials::TutorialTemplateReferences _templateReferences;
};

} // namespace Cogfront::Entities::View::Window::Scripts
