/*
 * Replaces the parameter map, putting an empty one in place of null because AddParameter and
 * RemoveParameter use the map without a check.
 */
#include "presentation/infobubbles/UniversalInfoBubbleData.h"

namespace Vesk::InfoBubbles
{

void UniversalInfoBubbleData::SetParameters(Engine::Ptr<ParameterMap> parameters)
{
    m_Parameters = parameters != nullptr ? std::move(parameters) : Engine::MakeObject<ParameterMap>();
}

} // namespace Vesk::InfoBubbles
