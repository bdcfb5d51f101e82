/*
 * Registers this module's types with the type registry under one name prefix, each with its base
 * or interfaces. The parser bases come before the parsers that name them. Abstract types get no
 * factory, while the concrete ones do, so that they can be created from their registered name.
 */
#include "backend/remotedata/RemoteDataTypes.h"

#include <string>

#include "backend/remotedata/ARemoteDataProvider.h"
#include "backend/remotedata/DataParserDefinitionsProvider.h"
#include "backend/remotedata/RemoteDataBoolCondition.h"
#include "backend/remotedata/RemoteDataHolder.h"
#include "backend/remotedata/RemoteDataLocalOverrides.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "backend/remotedata/UniversalDataParser.h"
#include "backend/remotedata/UniversalTranslatorDataParser.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::RemoteData
{

namespace
{
// Built during static initialisation, so registration must not be called from another file's
// static initialiser, where this could still be unconstructed.
const std::string REMOTE_DATA_PREFIX = "Vesk.RemoteData.";
} // namespace

void RegisterRemoteDataTypes(Engine::TypeRegistry& types)
{
    types.Register<ADataParser<>>(REMOTE_DATA_PREFIX + "ADataParser")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Abstract();
    // The name spells out the generic form, with the argument count after the backtick and the
    // argument in brackets, which keeps it distinct from the plain ADataParser above.
    types
        .Register<ADataParser<IRemoteDataBundle>>(REMOTE_DATA_PREFIX +
                                                  "ADataParser`1[Vesk.RemoteData.IRemoteDataBundle]")
        .Base<ADataParser<>>()
        .Abstract();
    types.Register<UniversalDataParser>(REMOTE_DATA_PREFIX + "UniversalDataParser")
        .Base<ADataParser<IRemoteDataBundle>>()
        .Factory();
    types.Register<UniversalTranslatorDataParser>(REMOTE_DATA_PREFIX + "UniversalTranslatorDataParser")
        .Base<ADataParser<IRemoteDataBundle>>()
        .Factory();
    types.Register<RemoteDataHolder>(REMOTE_DATA_PREFIX + "RemoteDataHolder")
        .Base<ADataParser<IRemoteDataBundle>>()
        .Factory();
    // Goes through the shared helper for definition providers, which returns the builder so that
    // the factory can be added here.
    Data::RegisterDefinitionsProvider<DataParserDefinitionsProvider>(types, REMOTE_DATA_PREFIX +
                                                                                "DataParserDefinitionsProvider")
        .Factory();
    types.Register<ARemoteDataProvider>(REMOTE_DATA_PREFIX + "ARemoteDataProvider")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<RemoteDataLocalOverrides>(REMOTE_DATA_PREFIX + "RemoteDataLocalOverrides")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The base named here is MonoBehaviour, not the service manager template the class derives
    // from directly, so the interfaces are listed by hand.
    types.Register<RemoteDataManager>(REMOTE_DATA_PREFIX + "RemoteDataManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<RemoteDataBoolCondition>(REMOTE_DATA_PREFIX + "RemoteDataBoolCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::RemoteData
