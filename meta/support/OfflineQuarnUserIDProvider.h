#pragma once

#include <string>

#include "meta/api/IQuarnUserIDProvider.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentStringVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Cogfront::Entities::UserIdentification
{

/// The player's offline user id: a random version-4 UUID stored once in its saved variable (again only when the
/// stored one is empty or white space), never changed afterwards. Registered as the user-id service while it lives
/// (by hand: the service bases and the interface would each bring their own service marker).
class OfflineQuarnUserIDProvider : public Engine::MonoBehaviour,
                                   public IQuarnUserIDProvider,
                                   public Engine::IAssetFieldReader
{
public:
    using StringVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentStringVariable;

    /// The stored id; empty without a variable.
    std::string GetQuarnUserID() override;
    /// A fresh identifier, not stored.
    static std::string GenerateNewUserID();

    void SetUserIDVariable(Engine::Ptr<StringVariable> variable) { m_UserIDVariable = std::move(variable); }

    /// Reads "_UserIDVariable" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Registers, then stores a new id when none is stored.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<StringVariable> m_UserIDVariable;
};

} // namespace Cogfront::Entities::UserIdentification
