/*
 * Reads two flags from asset fields and hands them to static setters in Awake, so they belong to
 * no single storage and values read after Awake are not passed on.
 */
#include "data/saving/SavingOptions.h"

#include "data/saving/AJsonDataStorage.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Saving
{

void SavingOptions::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "WarnAboutMissingMember", WarnAboutMissingMember);
    context.Read(fields, "IgnoreMissingTypeInBinder", IgnoreMissingTypeInBinder);
}

void SavingOptions::Awake()
{
    AJsonDataStorage::SetWarnAboutMissingMember(WarnAboutMissingMember);
    AJsonDataStorage::SetIgnoreMissingTypeInBinder(IgnoreMissingTypeInBinder);
}

} // namespace Vesk::Saving
