#include "integrations/links/AExternalLink.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"

namespace Vesk::ExternalLinks
{

namespace
{
// An app that handles the address pauses the game for longer than this.
constexpr float APP_TOOK_OVER_SECONDS = 1.0f;
} // namespace

bool AExternalLink::OpenAppLink(const std::string& appLink)
{
    const float before = Engine::Time::timeSinceLevelLoad();
    Engine::Application::OpenURL(appLink);
    return Engine::Time::timeSinceLevelLoad() - before > APP_TOOK_OVER_SECONDS;
}

void AAppExternalLink::Open()
{
    if (!OpenAppLink(AppLink()))
        Engine::Application::OpenURL(WebAddress());
}

} // namespace Vesk::ExternalLinks
