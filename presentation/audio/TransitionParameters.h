#pragma once

#include "platform/assets/ScriptableObject.h"
#include "presentation/audio/ITransitionParameters.h"

namespace Vesk::Audio
{

/// A fade's duration and eases.
class TransitionParameters : public ITransitionParameters
{
public:
    /// Duration 0, both eases unset.
    TransitionParameters() = default;
    TransitionParameters(float duration, Engine::Ease inEase, Engine::Ease outEase)
        : m_Duration(duration), m_InEase(inEase), m_OutEase(outEase)
    {
    }

    float Duration() const override { return m_Duration; }
    Engine::Ease InEase() const override { return m_InEase; }
    Engine::Ease OutEase() const override { return m_OutEase; }

    float m_Duration = 0.0f;
    Engine::Ease m_InEase = Engine::Ease::Unset;
    Engine::Ease m_OutEase = Engine::Ease::Unset;
};

/// Authored transition parameters shared by several callers.
class TransitionParametersPreset : public Engine::ScriptableObject, public ITransitionParameters
{
public:
    float Duration() const override { return m_Parameters.Duration(); }
    Engine::Ease InEase() const override { return m_Parameters.InEase(); }
    Engine::Ease OutEase() const override { return m_Parameters.OutEase(); }

    /// Reads "_Parameters": {"_Duration", "_InEase", "_OutEase"}; an ease the library does not know is an error and
    /// leaves the ease unset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    TransitionParameters m_Parameters;
};

} // namespace Vesk::Audio
