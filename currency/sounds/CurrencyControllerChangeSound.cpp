/*
 * Turns the int32_t changes reported by a currency controller into sound names and hands the
 * non-blank ones to PlaySound. Awake subscribes to the controller and keeps only a weak reference
 * to it. The handler asks the controller for its definition at each change, so a definition
 * swapped later is used without subscribing again. OnDestroy and the destructor both end in
 * StopListening, which may run twice.
 */
#include "currency/sounds/CurrencyControllerChangeSound.h"

#include "currency/displays/ACurrencyController.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "core/extensions/StringExtensions.h"

namespace Vesk::Sounds
{

namespace
{
using CurrencySystem::CurrencyChange;
using CurrencySystem::View::ACurrencyController;

Engine::Signal<CurrencyChange<int32_t>>::Callback
ChangeHandler(CurrencyControllerChangeSound* sound,
              void (CurrencyControllerChangeSound::*method)(CurrencyChange<int32_t>))
{
    // Adding and removing both build their callback here, so the one removed names the same object
    // and method as the one added.
    return Engine::Signal<CurrencyChange<int32_t>>::Callback::Bind(sound, method);
}
} // namespace

CurrencyControllerChangeSound::~CurrencyControllerChangeSound() { StopListening(); }

std::string
CurrencyControllerChangeSound::GetChangeSound(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& definition,
                                              const CurrencyChange<int32_t>& change)
{
    if (!Engine::IsAlive(definition))
        return {};
    return change.ChangeDelta < 0 ? definition->DecreasedSound() : definition->IncreaseSound();
}

Engine::Ptr<ACurrencyController> CurrencyControllerChangeSound::CurrencyController() const
{
    Engine::Ptr<ACurrencyController> controller = _currencyController.lock();
    // The weak reference can still lock after the engine has destroyed the controller; mapping
    // that case to null lets callers test the pointer alone.
    return Engine::IsAlive(controller) ? controller : nullptr;
}

void CurrencyControllerChangeSound::Awake()
{
    const Engine::Ptr<ACurrencyController> controller = GetComponent<ACurrencyController>();
    if (!Engine::IsAlive(controller))
        return;
    controller->OnIntCurrencyChange().AddListener(
        ChangeHandler(this, &CurrencyControllerChangeSound::OnIntCurrencyChange));
    _currencyController = controller;
}

void CurrencyControllerChangeSound::OnDestroy() { StopListening(); }

void CurrencyControllerChangeSound::OnIntCurrencyChange(CurrencyChange<int32_t> change)
{
    const Engine::Ptr<ACurrencyController> controller = CurrencyController();
    if (!controller)
        return;
    const std::string soundName = GetChangeSound(controller->CurrencyDefinition(), change);
    if (!Core::ExtensionMethods::StringExtensions::IsNullEmptyOrWhitespace(soundName))
        PlaySound(soundName);
}

void CurrencyControllerChangeSound::StopListening()
{
    // Locks the reference directly instead of calling CurrencyController(), so the listener is
    // also removed from a controller that is destroyed but still held in memory.
    if (const Engine::Ptr<ACurrencyController> controller = _currencyController.lock())
        controller->OnIntCurrencyChange().RemoveListener(
            ChangeHandler(this, &CurrencyControllerChangeSound::OnIntCurrencyChange));
    // With the reference empty, a second call does nothing.
    _currencyController.reset();
}

} // namespace Vesk::Sounds
