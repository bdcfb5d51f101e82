#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"

namespace Vesk::Utils
{

/// Opens the platform's website in the system browser when the button on its object is clicked: "_AndroidURL" on
/// Android, "_IosURL" on iOS, "_StandaloneURL" everywhere else. An empty URL opens nothing; a text that is no URL
/// (no scheme, or spaces and control characters) is refused with an error.
class OpenWebsiteButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The URL a click opens on the running platform.
    const std::string& GetURL() const;

    /// Sets the three URLs (what the authored fields hold).
    void SetURLs(std::string androidURL, std::string iosURL, std::string standaloneURL);

    /// Reads "_AndroidURL", "_IosURL" and "_StandaloneURL".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Finds the button on its object once and listens to its clicks.
    void Awake() override;
    /// Stops listening.
    void OnDestroy() override;

private:
    void OnClick();
    Engine::Signal<>::Callback ClickListener();

    std::string m_AndroidURL;
    std::string m_IosURL;
    std::string m_StandaloneURL;
    Engine::Weak<Engine::Button> _button;
};

} // namespace Vesk::Utils
