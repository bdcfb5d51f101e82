#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/firebase/FirebaseRemoteConfig.h"

namespace Engine
{

/// A scripted remote configuration for tests: each fetch attempt takes the next outcome (the last one repeats), the
/// activation answers a set result or fails, the values are set by the test; every fetch's expiration is kept.
class ScriptedFirebaseRemoteConfig final : public IFirebaseRemoteConfig
{
public:
    enum class Outcome
    {
        Succeed,
        /// The fetch's task fails.
        Fail,
        /// The call itself throws.
        Throw,
    };

    std::vector<Outcome> FetchOutcomes = {Outcome::Succeed};
    bool ActivationResult = true;
    bool ActivationFails = false;
    std::map<std::string, std::string> Values;
    /// Each fetch's cache expiration in seconds, none for the default.
    std::vector<std::optional<double>> FetchExpirations;

    Task<> FetchAsync(std::optional<double> cacheExpirationSeconds) override
    {
        const Outcome outcome = FetchOutcomes.empty()
                                    ? Outcome::Succeed
                                    : FetchOutcomes[std::min(FetchExpirations.size(), FetchOutcomes.size() - 1)];
        FetchExpirations.push_back(cacheExpirationSeconds);
        if (outcome == Outcome::Throw)
            throw std::runtime_error("remote configuration fetch threw");
        return Fetched(outcome == Outcome::Fail);
    }
    Task<bool> ActivateAsync() override { return Activated(ActivationFails, ActivationResult); }
    std::vector<std::string> Keys() const override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Values)
            keys.push_back(key);
        return keys;
    }
    ConfigValue GetValue(const std::string& key) const override
    {
        const auto found = Values.find(key);
        return found == Values.end() ? ConfigValue() : ConfigValue(found->second);
    }

private:
    static Task<> Fetched(bool fails)
    {
        if (fails)
            throw std::runtime_error("remote configuration fetch failed");
        co_return;
    }
    static Task<bool> Activated(bool fails, bool result)
    {
        if (fails)
            throw std::runtime_error("remote configuration activation failed");
        co_return result;
    }
};

} // namespace Engine
