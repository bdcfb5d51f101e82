/*
 * Fills the web build's settings from JSON and builds the address of each script from its setup.
 * One helper reads the three setups, as they share the same two fields and differ only in file
 * name and in whether they are required.
 */
#include "integrations/platform/FirebaseWebGLDefinition.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/AsciiText.h"

namespace Vesk::External::FirebaseExtensions
{

namespace
{

void ReadFirebaseSetup(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                       FirebaseWebGLDefinition::AFirebaseComponentSetup& setup)
{
    context.ReadObject(fields, key, [&context, &setup](const Engine::Json& object) {
        context.Read(object, "_Enabled", setup.m_Enabled);
        context.Read(object, "_Version", setup.m_Version);
    });
}

} // namespace

std::string FirebaseWebGLDefinition::AFirebaseComponentSetup::Link() const
{
    // The base ends in a slash and each file name starts with one, so the version needs neither: "
    // 10.1.0 " is trimmed and gives "10.1.0/firebase-app-compat.js" after the base.
    return std::string(LIBRARY_BASE_LINK) + std::string(Engine::TrimAsciiWhiteSpace(m_Version)) + Filename();
}

void FirebaseWebGLDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_ConnectionConfig", [this, &context](const Engine::Json& object) {
        context.Read(object, "_APIKey", m_ConnectionConfig.m_APIKey);
        context.Read(object, "_AuthDomain", m_ConnectionConfig.m_AuthDomain);
        context.Read(object, "_ProjectId", m_ConnectionConfig.m_ProjectId);
        context.Read(object, "_StorageBucket", m_ConnectionConfig.m_StorageBucket);
        context.Read(object, "_MessagingSenderId", m_ConnectionConfig.m_MessagingSenderId);
        context.Read(object, "_AppId", m_ConnectionConfig.m_AppId);
        context.Read(object, "_MeasurementId", m_ConnectionConfig.m_MeasurementId);
    });
    // A false "_Enabled" is stored here but does not switch the core script off, since Enabled()
    // also accepts Required().
    ReadFirebaseSetup(fields, "_CoreAppSetup", context, m_CoreAppSetup);
    ReadFirebaseSetup(fields, "_AnalyticsSetup", context, m_AnalyticsSetup);
    ReadFirebaseSetup(fields, "_RemoteConfigSetup", context, m_RemoteConfigSetup);
}

} // namespace Vesk::External::FirebaseExtensions
