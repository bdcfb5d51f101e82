#include "data/variables/AVariable.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace Vesk::DataStructures::Variables
{
namespace
{

// Every variable from construction to destruction: the reboot clears those in memory, not only the loaded assets.
struct LiveVariables
{
    std::mutex Mutex;
    std::vector<AVariable<>*> Variables;
};

LiveVariables& Live()
{
    static LiveVariables live;
    return live;
}

bool IsLive(AVariable<>* variable)
{
    LiveVariables& live = Live();
    std::lock_guard lock(live.Mutex);
    return std::find(live.Variables.begin(), live.Variables.end(), variable) != live.Variables.end();
}

} // namespace

AVariable<>::AVariable()
{
    LiveVariables& live = Live();
    std::lock_guard lock(live.Mutex);
    live.Variables.push_back(this);
}

AVariable<>::~AVariable()
{
    LiveVariables& live = Live();
    std::lock_guard lock(live.Mutex);
    std::erase(live.Variables, this);
}

std::string AVariable<>::ToString() { return Name() + " (" + Engine::TypeName(typeid(*this)) + ")"; }

std::string AVariable<>::ToString(std::string_view /*format*/) { return ToString(); }

void AVariable<>::OnReboot()
{
    std::vector<AVariable<>*> variables;
    {
        LiveVariables& live = Live();
        std::lock_guard lock(live.Mutex);
        variables = live.Variables;
    }
    std::exception_ptr firstFailure;
    for (AVariable<>* variable : variables)
    {
        // A Clear may free another variable: only those still in memory are touched, kept alive while cleared.
        if (!IsLive(variable))
            continue;
        const Engine::Ptr<Engine::Object> keepAlive = variable->weak_from_this().lock();
        try
        {
            variable->Clear();
        }
        catch (...)
        {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace Vesk::DataStructures::Variables
