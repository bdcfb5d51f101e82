/*
 * Reads a title and a description term on top of the fields that the base definition reads.
 */
#include "presentation/infobubbles/SimpleInfoBubbleDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::InfoBubbles
{

namespace
{
// Assigns `out` only when the read succeeds, so a definition without the field keeps a null text
// rather than an empty one.
void ReadTerm(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
              Engine::Ptr<Localization::LocalizedString>& out)
{
    std::string term;
    if (context.Read(fields, key, term))
        out = Engine::MakeObject<Localization::LocalizedString>(term);
}
} // namespace

void SimpleInfoBubbleDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    InfoBubbleDefinition::ReadFields(fields, context);
    ReadTerm(fields, "_Title", context, m_Title);
    ReadTerm(fields, "_Description", context, m_Description);
}

} // namespace Vesk::InfoBubbles
