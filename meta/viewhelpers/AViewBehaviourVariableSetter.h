#pragma once

#include <cstdint>

#include "data/variables/AVariable.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "utils/fields/AssetValueReader.h"
#include "view/views/AViewBehaviour.h"

namespace Cogfront::Entities::View::General::Scripts
{

/// When a variable setter writes.
enum class ViewBehaviourEvent : int32_t
{
    OnShow = 0,
    OnHide = 1,
};

} // namespace Cogfront::Entities::View::General::Scripts

template <> struct Engine::EnumRange<Cogfront::Entities::View::General::Scripts::ViewBehaviourEvent>
{
    static constexpr auto First = Cogfront::Entities::View::General::Scripts::ViewBehaviourEvent::OnShow;
    static constexpr auto Last = Cogfront::Entities::View::General::Scripts::ViewBehaviourEvent::OnHide;
};

namespace Cogfront::Entities::View::General::Scripts
{

/// Sets a variable to a value each time its view shows, or each time it hides after it was shown once.
template <class T> class AViewBehaviourVariableSetter : public Vesk::View::AViewBehaviour
{
public:
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<T>> m_Variable;
    ViewBehaviourEvent m_EventType = ViewBehaviourEvent::OnShow;
    T m_SetTo{};

    /// The base's fields, "_Variable" (a reference to the variable asset), "_EventType" and "_SetTo".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AViewBehaviour::ReadFields(fields, context);
        context.ReadReference(fields, "_Variable", m_Variable);
        context.Read(fields, "_EventType", m_EventType);
        Vesk::Utils::ReadAssetValue(fields, "_SetTo", m_SetTo, context);
    }

protected:
    void OnShow() override
    {
        AViewBehaviour::OnShow();
        _hasBeenVisible = true;
        if (m_EventType == ViewBehaviourEvent::OnShow)
            Write();
    }
    void OnHide() override
    {
        AViewBehaviour::OnHide();
        if (m_EventType == ViewBehaviourEvent::OnHide && _hasBeenVisible)
            Write();
    }

private:
    void Write()
    {
        if (m_Variable != nullptr)
            m_Variable->SetValue(m_SetTo);
    }

    bool _hasBeenVisible = false;
};

/// The variable setter of a bool.
class ViewBehaviourBoolVariableSetter : public AViewBehaviourVariableSetter<bool>
{
};

} // namespace Cogfront::Entities::View::General::Scripts
