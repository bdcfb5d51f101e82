/*
 * Connects the button on the same object to the system browser. `Awake` subscribes a weak callback
 * to the button's clicks and `OnDestroy` takes it off again; a click picks the running platform's
 * URL, checks its form and hands it to the engine. The URLs are read at click time, so a change
 * through `SetURLs` applies from the next click.
 */
#include "utils/platforms/OpenWebsiteButton.h"

#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Utils
{

namespace
{

bool IsSchemeCharacter(char character, bool first)
{
    const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (first)
        return letter;
    return letter || (character >= '0' && character <= '9') || character == '+' || character == '-' || character == '.';
}

// A scheme, ":" and something after it, without spaces or control characters: the browser is handed nothing
// else.
bool IsOpenableURL(const std::string& url)
{
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == url.size())
        return false;
    for (size_t index = 0; index < colon; ++index)
    {
        if (!IsSchemeCharacter(url[index], index == 0))
            return false;
    }
    for (const char character : url)
    {
        // Plain `char` may be signed; without the cast the bytes of non-ASCII UTF-8 text would be
        // negative and pass for control characters.
        const auto code = static_cast<unsigned char>(character);
        if (code <= 0x20 || code == 0x7F)
            return false;
    }
    return true;
}

// The text for a log line: control characters would break the line.
std::string Printable(std::string text)
{
    for (char& character : text)
    {
        // The bound is below 0x20 here, not up to it: a space is refused in a URL but harmless in
        // a log line.
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F)
            character = '?';
    }
    return text;
}

} // namespace

const std::string& OpenWebsiteButton::GetURL() const
{
    switch (Engine::Application::platform())
    {
    case Engine::RuntimePlatform::Android:
        return m_AndroidURL;
    case Engine::RuntimePlatform::IPhonePlayer:
        return m_IosURL;
    default:
        return m_StandaloneURL;
    }
}

void OpenWebsiteButton::SetURLs(std::string androidURL, std::string iosURL, std::string standaloneURL)
{
    m_AndroidURL = std::move(androidURL);
    m_IosURL = std::move(iosURL);
    m_StandaloneURL = std::move(standaloneURL);
}

void OpenWebsiteButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AndroidURL", m_AndroidURL);
    context.Read(fields, "_IosURL", m_IosURL);
    context.Read(fields, "_StandaloneURL", m_StandaloneURL);
}

Engine::Signal<>::Callback OpenWebsiteButton::ClickListener()
{
    // Built afresh for adding and for removing, so both must bind the same object and method for
    // the removal to match. The weak binding keeps the button's signal from holding this component
    // alive.
    return Engine::Signal<>::Callback::BindWeak(SharedAs<OpenWebsiteButton>(), &OpenWebsiteButton::OnClick);
}

void OpenWebsiteButton::Awake()
{
    Engine::Ptr<Engine::Button> button = GetComponent<Engine::Button>();
    if (!button)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<OpenWebsiteButton>() + "No button on '" + gameObject()->Name() +
                         "': clicks cannot open a URL");
        return;
    }
    _button = button;
    button->onClick().AddListener(ClickListener());
}

void OpenWebsiteButton::OnDestroy()
{
    // The button may be gone before this component, and the weak reference is empty too when
    // `Awake` found none; then there is nothing to remove.
    if (Engine::Ptr<Engine::Button> button = _button.lock())
        button->onClick().RemoveListener(ClickListener());
}

void OpenWebsiteButton::OnClick()
{
    const std::string& url = GetURL();
    // Tested first, because `IsOpenableURL` refuses empty text as well and would turn a URL left
    // blank into an error.
    if (url.empty())
        return;
    if (!IsOpenableURL(url))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<OpenWebsiteButton>() + "Not a URL, not opened: '" + Printable(url) + "'");
        return;
    }
    Engine::Application::OpenURL(url);
}

} // namespace Vesk::Utils
