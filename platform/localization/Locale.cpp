#include "platform/localization/Locale.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

Locale::Locale() = default;

Locale::Locale(std::string identifier) : _identifier(std::move(identifier)) { SetName(_identifier); }

Locale::~Locale() = default;

void Locale::AddMetadata(Ptr<IMetadata> metadata)
{
    if (metadata != nullptr)
        _metadata.push_back(std::move(metadata));
}

void Locale::ReadFields(const Json& fields, AssetLoadContext& context)
{
    if (!context.Read(fields, "_Identifier", _identifier) || _identifier.empty())
        context.Error("_Identifier", "must name the locale's culture code");
    // Straight into place, as the database resets inline values on unload; null entries stay and match nothing.
    context.ReadPolymorphicList(fields, "_Metadata", _metadata);
}

} // namespace Engine
