#pragma once

#include <string>

#include "presentation/infobubbles/AInfoBubbleButton.h"
#include "presentation/infobubbles/UniversalInfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A button showing a simple bubble's texts with named parameters.
class UniversalInfoBubbleButton : public AInfoBubbleButton
{
public:
    /// The texts ("_BaseDefinition").
    Engine::Ptr<SimpleInfoBubbleDefinition> m_BaseDefinition;
    /// The parameters (a new empty set at first).
    Engine::Ptr<UniversalInfoBubbleData> Data = Engine::MakeObject<UniversalInfoBubbleData>();

    /// A new universal definition of the base definition and the data, when both are present.
    bool TryGetBubbleDefinition(Engine::Ptr<IInfoBubbleDefinition>& definition) override;
    /// Sets the parameter `key`, replacing one of that name.
    void AddParameter(const std::string& key, const std::string& value);
    /// Removes the parameter `key`.
    void RemoveParameter(const std::string& key);
};

} // namespace Vesk::InfoBubbles
