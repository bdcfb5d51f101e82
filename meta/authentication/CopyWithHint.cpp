/*
 * Copies a string to the clipboard and confirms it to the player with a popup message.
 */
#include "meta/authentication/CopyWithHint.h"

#include "core/globalmanager/AGame.h"
#include "meta/messages/MessagesManager.h"
#include "platform/ui/Clipboard.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront::Entities::Authentication::View
{

void CopyWithHint(const std::string& value, const Engine::Ptr<Vesk::Localization::LocalizedString>& copiedText,
                  const Engine::Ptr<Engine::Transform>& position)
{
    Engine::Clipboard::SetText(value);
    Engine::Ptr<MessagesManager> messages;
    // The clipboard is already written here, so a missing message service costs only the hint.
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(messages))
        return;
    // A null text still gives a popup, with an empty string.
    messages->SpawnHintPopupMessage(copiedText ? copiedText->ToString() : std::string(),
                                    Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), position, nullptr, 0.0f, 1.0f);
}

} // namespace Cogfront::Entities::Authentication::View
