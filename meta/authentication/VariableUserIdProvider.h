#pragma once

#include <string>

#include "data/variables/AVariable.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront::Entities::Authentication
{

/// The user-id service answering with an authored string variable (the one the authentication service writes the
/// backend player id into). Registered under IQuarnUserIDProvider while it lives (by hand: the service bases and the
/// interface would each bring their own service marker).
class VariableUserIdProvider : public Engine::MonoBehaviour,
                               public IQuarnUserIDProvider,
                               public Engine::IAssetFieldReader
{
public:
    using StringVariable = Vesk::DataStructures::Variables::AVariable<std::string>;

    /// "_UserIdVariable".
    Engine::Ptr<StringVariable> m_UserIdVariable;

    /// The variable's value; without one "User id variable missing" is logged and the answer is empty.
    std::string GetQuarnUserID() override;

    /// Reads "_UserIdVariable" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cogfront::Entities::Authentication
