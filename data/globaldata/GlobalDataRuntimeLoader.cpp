#include "data/globaldata/GlobalDataRuntimeLoader.h"

#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Data
{

Engine::Task<> GlobalDataRuntimeLoader::Load(Loader::LoadProgressCallback progress)
{
    Engine::Ptr<GlobalData> registry = GlobalData::Instance();
    if (!registry)
        return Engine::Task<>::FromException(std::make_exception_ptr(Engine::InvalidOperationException(
            GlobalData::LogHeader() + "No registry asset '" + GlobalData::FILE_PATH + "' was found")));
    // From now on the shared save serializer asks this registry whether global data has loaded.
    GlobalDataSaveSource::Install();
    return registry->Load(std::move(progress));
}

Engine::Seq<std::type_index> GlobalDataRuntimeLoader::GetRepresentedTypes()
{
    return Engine::Seq<std::type_index>::Of({typeid(GlobalData)});
}

} // namespace Vesk::Data
