/*
 * Runs the change-name window from showing to the server's answer. OnShow wires the controls and
 * fills in the current name, edits are checked for length as they arrive, and confirming checks
 * length and profanity before a coroutine sends the name. Every outcome goes through ApplyState to
 * the result view, and a finished request also raises the completed or the failed signal. The
 * _sendingRequest flag, held across the wait, keeps requests from overlapping.
 */
#include "meta/settings/ChangeNameWindowController.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "backend/authentication/AuthenticationManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/profanity/ProfanityFilter.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/extensions/TweenShortcutExtensions.h"
#include "utils/wordgenerator/WordGenerator.h"

namespace Cogfront
{
namespace
{

using Vesk::GameServices::Authentication::AuthenticationManager;

// The text's length in UTF-16 code units: one per code point, two for those beyond the basic plane.
int Utf16Length(const std::string& text)
{
    int units = 0;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character and are not counted. A lead byte of F0
        // or more starts a four-byte character, which takes two UTF-16 units. So "é" (C3 A9)
        // counts 1, an emoji (F0 9F 98 80) counts 2, and "a" plus that emoji reaches the minimum
        // of 3.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool IsInvalidParametersFailure(const std::exception_ptr& failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so a response without an exception
    // has to leave here.
    if (failure == nullptr)
        return false;
    try
    {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort
        // it by type.
        std::rethrow_exception(failure);
    }
    catch (const Engine::GameServices::AuthenticationException& error)
    {
        return error.ErrorCode() == Engine::GameServices::AuthenticationErrorCodes::InvalidParameters;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

const char* ChangeNameWindowController::StateName(ChangeNameErrorState state)
{
    switch (state)
    {
    case ChangeNameErrorState::None:
        return "None";
    case ChangeNameErrorState::Success:
        return "Success";
    case ChangeNameErrorState::InvalidName:
        return "InvalidName";
    case ChangeNameErrorState::ProfaneName:
        return "ProfaneName";
    case ChangeNameErrorState::NameNotAvailable:
        return "NameNotAvailable";
    case ChangeNameErrorState::ServerError:
        return "ServerError";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "None";
}

void ChangeNameWindowController::OnShow()
{
    WindowController::OnShow();
    Engine::Ptr<AuthenticationManager> authentication;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(authentication))
        return;
    _authenticationManager = authentication;
    const auto self = SharedAs<ChangeNameWindowController>();
    // The callbacks are members because OnHide has to pass the same ones to RemoveListener.
    _onConfirmClicked = Engine::Signal<>::Callback::BindWeak(self, &ChangeNameWindowController::OnConfirmClicked);
    _onRandomClicked = Engine::Signal<>::Callback::BindWeak(self, &ChangeNameWindowController::OnRandomClicked);
    _onInputChanged =
        Engine::Signal<std::string>::Callback::BindWeak(self, &ChangeNameWindowController::OnInputChanged);
    if (m_ConfirmButton != nullptr)
        m_ConfirmButton->onClick().AddListener(_onConfirmClicked);
    if (m_GenerateRandomButton != nullptr)
        m_GenerateRandomButton->onClick().AddListener(_onRandomClicked);
    if (m_InputField != nullptr)
    {
        m_InputField->onValueChanged().AddListener(_onInputChanged);
        const std::string name = authentication->PlayerName();
        // Set without notifying, so that opening the window does not count as an edit. The
        // button's state is therefore worked out here and not by OnInputChanged.
        m_InputField->SetTextWithoutNotify(name);
        if (m_ConfirmButton != nullptr)
            m_ConfirmButton->SetInteractable(Utf16Length(name) >= MINIMUM_NAME_LENGTH);
    }
    ApplyState(ChangeNameErrorState::None);
    if (m_OpenedInLeaderboardsToggle != nullptr)
        m_OpenedInLeaderboardsToggle->SetState(Context().OpenedInLeaderboards());
}

void ChangeNameWindowController::OnHide()
{
    if (m_ConfirmButton != nullptr)
        m_ConfirmButton->onClick().RemoveListener(_onConfirmClicked);
    if (m_GenerateRandomButton != nullptr)
        m_GenerateRandomButton->onClick().RemoveListener(_onRandomClicked);
    if (m_InputField != nullptr)
        m_InputField->onValueChanged().RemoveListener(_onInputChanged);
    WindowController::OnHide();
}

void ChangeNameWindowController::OnInputChanged(std::string value)
{
    const bool longEnough = Utf16Length(value) >= MINIMUM_NAME_LENGTH;
    ApplyState(longEnough ? ChangeNameErrorState::None : ChangeNameErrorState::InvalidName);
    if (m_ConfirmButton != nullptr)
        m_ConfirmButton->SetInteractable(longEnough);
}

void ChangeNameWindowController::OnConfirmClicked()
{
    // A second request would race the first, and the older answer could land last.
    if (_sendingRequest || m_InputField == nullptr)
        return;
    const std::string name = m_InputField->text();
    // Checked again here, so the rule does not depend on the button having been disabled in time.
    if (Utf16Length(name) < MINIMUM_NAME_LENGTH)
    {
        ApplyState(ChangeNameErrorState::InvalidName);
        return;
    }
    // Mask returns the text unchanged when it finds nothing, so any difference means a profane
    // word. The masked text goes into the field first and the state is applied after it, because a
    // change of text can run OnInputChanged, which applies a state of its own.
    if (std::string masked = Engine::ProfanityFilter::Mask(name); masked != name)
    {
        m_InputField->SetText(std::move(masked));
        ApplyState(ChangeNameErrorState::ProfaneName);
        return;
    }
    Engine::Ptr<AuthenticationManager> authentication;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(authentication))
        return;
    // Confirming the current name counts as success without a request to the server.
    if (name == authentication->PlayerName())
    {
        CompleteChange();
        return;
    }
    if (m_SendingRequestToggle != nullptr)
        m_SendingRequestToggle->SetState(true);
    _request = SendNameRequest(std::move(authentication), name);
}

// Both parameters are taken by value, so the coroutine's frame owns them across the co_await. A
// reference to the caller's local name would dangle once OnConfirmClicked returned.
Engine::Task<> ChangeNameWindowController::SendNameRequest(Engine::Ptr<AuthenticationManager> authentication,
                                                           std::string name)
{
    // Keeps the window's memory for the whole request, even when it is destroyed meanwhile.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    // Raised before the request starts, so a click during the wait is turned away in
    // OnConfirmClicked.
    _sendingRequest = true;
    Engine::Task<Vesk::GameServices::Common::GSResponseOf<std::string>> request =
        authentication->ChangePlayerName(name);
    const Vesk::GameServices::Common::GSResponseOf<std::string> response = co_await request;
    // Lowered before the result is handled, so listeners of either signal already see the request
    // as finished.
    _sendingRequest = false;
    if (m_SendingRequestToggle != nullptr)
        m_SendingRequestToggle->SetState(false);
    if (response.Sucessfull())
    {
        // The answer can carry a suffix after the name; only the part before it is shown.
        if (m_InputField != nullptr)
            m_InputField->SetText(AuthenticationManager::SplitNameAndSuffix(response.Value()).first);
        CompleteChange();
        co_return;
    }
    // A name rejected as an invalid parameter is shown like one that fails the local check. Any
    // other failure shows the server's reason, or an empty text when there is none.
    if (IsInvalidParametersFailure(response.Exception()))
        ApplyState(ChangeNameErrorState::InvalidName);
    else
    {
        ApplyState(ChangeNameErrorState::ServerError);
        if (m_ServerErrorText != nullptr)
            m_ServerErrorText->SetText(response.FailureReason().value_or(""));
    }
    // Raised for both kinds of failure above, but not for names stopped by the local checks, which
    // never reach this coroutine.
    _changeFailedSignal.Dispatch();
}

void ChangeNameWindowController::CompleteChange()
{
    ApplyState(ChangeNameErrorState::Success);
    // Listeners are told before the window is closed. It closes by itself only when opened from
    // the leaderboards; otherwise it stays open showing the success.
    _changeCompletedSignal.Dispatch();
    if (Context().OpenedInLeaderboards())
        CloseWindow();
}

void ChangeNameWindowController::OnRandomClicked()
{
    if (m_NameGenerator == nullptr || m_InputField == nullptr)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<ChangeNameWindowController>() +
                           "No name generator or input field: no random name");
        return;
    }
    for (int draw = 0; draw < MAXIMUM_RANDOM_NAME_DRAWS; ++draw)
    {
        const int32_t seed = Engine::Random::Range(0, std::numeric_limits<int32_t>::max());
        const std::optional<std::string> word = m_NameGenerator->GenerateRandomWord(seed);
        // The test for a value comes first, since the two after it dereference the word. A
        // rejected draw is repeated with a new seed, and after 32 rejections the field keeps its
        // text.
        if (!word.has_value() || word->empty() || Engine::ProfanityFilter::HasProfanity(*word))
            continue;
        Vesk::ExtensionMethods::TweenShortcutExtensions::DOText(m_InputField, *word, RANDOM_NAME_ANIMATION_SECONDS,
                                                                true, Engine::ScrambleMode::None);
        ApplyState(ChangeNameErrorState::None);
        return;
    }
    VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<ChangeNameWindowController>() + "No clean random name in " +
                       std::to_string(MAXIMUM_RANDOM_NAME_DRAWS) + " draws: the name is kept");
}

void ChangeNameWindowController::ApplyState(ChangeNameErrorState state)
{
    // The view is driven by the state's name and not its number, so the strings in StateName must
    // match the states set up in the view.
    if (m_ResultState != nullptr)
        m_ResultState->ApplyState(std::string(StateName(state)));
}

void ChangeNameWindowController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    WindowController::ReadFields(fields, context);
    context.ReadReference(fields, "_NameGenerator", m_NameGenerator);
}

} // namespace Cogfront
