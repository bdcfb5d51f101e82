/*
 * Pairs the button's authored texts with its parameters in a new definition for each request, and
 * passes parameter edits on to the data.
 */
#include "presentation/infobubbles/UniversalInfoBubbleButton.h"

namespace Vesk::InfoBubbles
{

bool UniversalInfoBubbleButton::TryGetBubbleDefinition(Engine::Ptr<IInfoBubbleDefinition>& definition)
{
    definition = nullptr;
    if (m_BaseDefinition == nullptr || Data == nullptr)
        return false;
    // The definition shares the button's data object, so a parameter changed later also shows
    // through a definition already handed out.
    definition = Engine::MakeObject<UniversalInfoBubbleDefinition>(m_BaseDefinition, Data);
    return true;
}

void UniversalInfoBubbleButton::AddParameter(const std::string& key, const std::string& value)
{
    if (Data != nullptr)
        Data->AddParameter(key, value);
}

void UniversalInfoBubbleButton::RemoveParameter(const std::string& key)
{
    if (Data != nullptr)
        Data->RemoveParameter(key);
}

} // namespace Vesk::InfoBubbles
