#pragma once

#include <cstdint>
#include <string>

#include "currency/model/CurrencyChange.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
}

namespace Vesk::CurrencySystem::View
{
class ACurrencyController;
}

namespace Vesk::Sounds
{

/// Plays the currency's increase or decrease sound on each whole-number change that the currency controller on
/// its object reports. The sound-group backend is absent, so the chosen sound plays nothing.
class CurrencyControllerChangeSound : public Engine::MonoBehaviour
{
public:
    ~CurrencyControllerChangeSound() override;

    /// The definition's `DecreasedSound` for a negative delta, else its `IncreaseSound`; empty without a definition.
    static std::string GetChangeSound(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& definition,
                                      const CurrencySystem::CurrencyChange<int32_t>& change);

    /// The controller found when the component was created, or none.
    Engine::Ptr<CurrencySystem::View::ACurrencyController> CurrencyController() const;

protected:
    /// Takes the controller on its object and listens to its whole-number changes.
    void Awake() override;
    /// Stops listening.
    void OnDestroy() override;
    /// Would play a non-blank sound through the absent backend.
    virtual void PlaySound(const std::string& soundName) { static_cast<void>(soundName); }

private:
    void OnIntCurrencyChange(CurrencySystem::CurrencyChange<int32_t> change);
    void StopListening();

    Engine::Weak<CurrencySystem::View::ACurrencyController> _currencyController;
};

} // namespace Vesk::Sounds
