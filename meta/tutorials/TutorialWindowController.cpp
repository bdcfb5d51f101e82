/*
 * Pages through a tutorial window by switching a multi-state control between configured state ids.
 * Opening starts at the first page, hooks up the next button and may announce a conversion; each
 * click advances the index, and UpdateSteps brings the controls in line with it. Closing unhooks
 * the button again.
 */
#include "meta/tutorials/TutorialWindowController.h"

#include <algorithm>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/tutorials/TutorialEvents.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Cogfront::Entities::View::Window::Scripts
{

void TutorialWindowController::SetButtons(Engine::Ptr<Engine::Button> nextStep, Engine::Ptr<Engine::Button> closeWindow)
{
    m_NextStepButton = std::move(nextStep);
    m_CloseWindowButton = std::move(closeWindow);
}

void TutorialWindowController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    WindowController::ReadFields(fields, context);
    _templateReferences.Read(fields, "_NextStepButton", m_NextStepButton, context);
    _templateReferences.Read(fields, "_CloseWindowButton", m_CloseWindowButton, context);
    _templateReferences.Read(fields, "_StepsMultiState", m_StepsMultiState, context);
    context.Read(fields, "_ConversionTutorialId", m_ConversionTutorialId);
    context.Read(fields, "_StepStateIds", m_StepStateIds);
}

void TutorialWindowController::Awake()
{
    // The parts are resolved before the base class's Awake runs, so they are already in place for
    // it.
    _templateReferences.Resolve(*this);
    WindowController::Awake();
}

void TutorialWindowController::OnWindowOpening()
{
    WindowController::OnWindowOpening();
    // The window may be opened again after paging, so each opening goes back to the first page.
    _currentStepIndex = 0;
    UpdateSteps();
    if (Engine::IsAlive(m_NextStepButton))
        m_NextStepButton->onClick().AddListener(NextListener());
    // An empty identifier means that this window reports no conversion.
    if (!m_ConversionTutorialId.empty())
        if (const auto events = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator())
            events->Trigger(Tutorial::Scripts::EventTutorialTriggered(m_ConversionTutorialId));
}

// Pairs with the listener added on opening; without this, a reopened window could advance several
// pages per click.
void TutorialWindowController::OnWindowClosing()
{
    if (Engine::IsAlive(m_NextStepButton))
        m_NextStepButton->onClick().RemoveListener(NextListener());
    WindowController::OnWindowClosing();
}

// Adding and removing both go through here, so they name the same object and method.
Engine::Delegate<void()> TutorialWindowController::NextListener()
{
    return Engine::Delegate<void()>::BindWeak(SharedAs<TutorialWindowController>(),
                                              &TutorialWindowController::OnNextClicked);
}

void TutorialWindowController::OnNextClicked()
{
    // Not bounded here; UpdateSteps clamps the index it uses.
    ++_currentStepIndex;
    UpdateSteps();
}

// With three ids, last is 2: pages 0 and 1 show the next button, page 2 the close button. With no
// ids, last is -1 and index 0, so the state is left alone and the close button shows. The inner
// max keeps the upper bound of the clamp from falling below 0.
void TutorialWindowController::UpdateSteps()
{
    const int32_t last = static_cast<int32_t>(m_StepStateIds.size()) - 1;
    const int32_t index = std::clamp(_currentStepIndex, 0, std::max(last, 0));
    if (last >= 0 && Engine::IsAlive(m_StepsMultiState))
        m_StepsMultiState->SetCurrentState(m_StepStateIds[static_cast<std::size_t>(index)]);
    const bool onLastPage = index >= last;
    if (Engine::IsAlive(m_NextStepButton))
        m_NextStepButton->gameObject()->SetActive(!onLastPage);
    if (Engine::IsAlive(m_CloseWindowButton))
        m_CloseWindowButton->gameObject()->SetActive(onLastPage);
}

} // namespace Cogfront::Entities::View::Window::Scripts
