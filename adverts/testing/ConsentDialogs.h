#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adverts/consent/ConsentController.h"
#include "adverts/consent/ErrorMessageDisplay.h"
#include "core/testing/GameTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedConsentPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vesk::Consent::Testing
{

/// What the dialog templates of a test made, in order.
struct OpenedDialogs
{
    std::vector<Engine::Weak<ConsentController>> Dialogs;
    std::vector<Engine::Weak<ErrorMessageDisplay>> Errors;
    /// Whether each dialog was made on the main thread, in order.
    std::vector<bool> MadeOnMainThread;
};

/// A game with the scripted consent platform as the current one, and the dialogs its templates made.
class ConsentGameFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        platform = std::make_shared<Engine::ScriptedConsentPlatform>();
        Engine::ConsentPlatform::SetCurrent(platform);
    }

    void TearDown() override
    {
        platform.reset();
        GameFixture::TearDown();
    }

    std::shared_ptr<Engine::ScriptedConsentPlatform> platform;
    OpenedDialogs opened;
};

inline Engine::Ptr<Engine::Button> ConsentTestButton(const Engine::Ptr<Engine::GameObject>& root, const char* name)
{
    return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::Button>();
}

/// A consent dialog template with the buttons named in `buttons` ("Accept", "Reject", "Continue").
inline Engine::Ptr<Engine::Prefab> ConsentDialogTemplate(OpenedDialogs& opened, std::vector<std::string> buttons = {
                                                                                    "Accept", "Reject", "Continue"})
{
    return Engine::Prefab::FromFiller("ConsentDialog", [&opened, buttons](const Engine::Ptr<Engine::GameObject>& root) {
        auto controller = root->AddComponent<ConsentController>();
        for (const std::string& button : buttons)
        {
            auto made = ConsentTestButton(root, button.c_str());
            (button == "Accept"   ? controller->m_AcceptButton
             : button == "Reject" ? controller->m_RejectButton
                                  : controller->m_ContinueButton) = made;
        }
        opened.Dialogs.push_back(controller);
        opened.MadeOnMainThread.push_back(GameTests::AGame::IsMainThread());
    });
}

/// An error dialog template with a message, a detail and a quit button.
inline Engine::Ptr<Engine::Prefab> ErrorDialogTemplate(OpenedDialogs& opened)
{
    return Engine::Prefab::FromFiller("ErrorDialog", [&opened](const Engine::Ptr<Engine::GameObject>& root) {
        auto display = root->AddComponent<ErrorMessageDisplay>();
        display->m_MessageText = Engine::GameObject::Create("Message", root->transform())->AddComponent<Engine::Text>();
        display->m_ErrorDetailText =
            Engine::GameObject::Create("Detail", root->transform())->AddComponent<Engine::Text>();
        display->m_QuitButton = ConsentTestButton(root, "Quit");
        opened.Errors.push_back(display);
    });
}

inline bool ShownButton(const Engine::Weak<Engine::Button>& button)
{
    auto assigned = button.lock();
    return assigned && assigned->gameObject()->activeSelf();
}

inline void PressButton(const Engine::Weak<Engine::Button>& button) { button.lock()->Press(); }

} // namespace Vesk::Consent::Testing
