#include "backend/authentication/ServiceAccountData.h"

#include "core/logging/Debug.h"
#include "platform/json/Json.h"

namespace Vesk::GameServices::Authentication
{

bool ServiceAccountData::TryLoad(const std::filesystem::path& file, ServiceAccountData& out)
{
    out = ServiceAccountData();
    Engine::Json document;
    std::string error;
    if (!Engine::TryLoadJsonFile(file, document, error))
    {
        VDEBUG_LOG_ERROR("[GS] Service account configuration unreadable: " + error);
        return false;
    }
    const auto text = [&document](const char* key) -> std::string {
        if (!document.is_object() || !document.contains(key) || !document[key].is_string())
            return std::string();
        return document[key].get<std::string>();
    };
    ServiceAccountData read(text("_KeyID"), text("_SecretKey"));
    if (read.KeyID().empty() || read.SecretKey().empty())
    {
        VDEBUG_LOG_ERROR("[GS] Service account configuration '" + file.string() +
                         "' needs the strings \"_KeyID\" and \"_SecretKey\"");
        return false;
    }
    out = std::move(read);
    return true;
}

} // namespace Vesk::GameServices::Authentication
