#pragma once

#include <string>

#include "platform/object/Object.h"
#include "utils/collections/SerializableDictionary.h"

namespace Vesk::InfoBubbles
{

/// Named parameters put into a bubble's title and description.
class UniversalInfoBubbleData : public Engine::Object
{
public:
    using ParameterMap = Utils::SerializableDictionary<std::string, std::string>;

    /// The parameters ("_Parameters").
    const Engine::Ptr<ParameterMap>& Parameters() const { return m_Parameters; }
    /// Replaces the parameters (none: an empty set).
    void SetParameters(Engine::Ptr<ParameterMap> parameters);
    /// Sets the parameter `key`, replacing one of that name.
    void AddParameter(const std::string& key, const std::string& value) { m_Parameters->Set(key, value); }
    /// Removes the parameter `key`.
    void RemoveParameter(const std::string& key) { m_Parameters->Remove(key); }

private:
    Engine::Ptr<ParameterMap> m_Parameters = Engine::MakeObject<ParameterMap>();
};

} // namespace Vesk::InfoBubbles
