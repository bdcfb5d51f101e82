/*
 * Turns a progress value into shader parameters for two sprite fills: a linear one that moves one
 * edge of a 0..1 window, and a radial one that sizes one of two arcs in degrees. The fill mode
 * picks which parameter follows the progress. Each ApplyProgress stops until the base class is
 * initialized, then writes its values to the shared block and hands it to the renderer once.
 * Authored modes are checked on loading, before they reach the switches.
 */
#include "ui/widgets/progress/SpriteFillControllers.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/render/Shader.h"
#include "ui/EnumArguments.h"

namespace Vesk::CustomUI
{

namespace
{
// The shared ids, made once per process on first use (the shader's id table is itself a static).
struct LinearIds
{
    int32_t startX = Engine::Shader::PropertyToID(SpriteLinearFillController::START_X_PROPERTY_NAME);
    int32_t endX = Engine::Shader::PropertyToID(SpriteLinearFillController::END_X_PROPERTY_NAME);
    int32_t startY = Engine::Shader::PropertyToID(SpriteLinearFillController::START_Y_PROPERTY_NAME);
    int32_t endY = Engine::Shader::PropertyToID(SpriteLinearFillController::END_Y_PROPERTY_NAME);
};

struct RadialIds
{
    int32_t angle = Engine::Shader::PropertyToID(SpriteRadialFillController::ANGLE_PROPERTY_NAME);
    int32_t arc1 = Engine::Shader::PropertyToID(SpriteRadialFillController::ARC_1_PROPERTY_NAME);
    int32_t arc2 = Engine::Shader::PropertyToID(SpriteRadialFillController::ARC_2_PROPERTY_NAME);
};

const LinearIds& Linear()
{
    // Built on the first call rather than at program start, so it does not depend on the order in
    // which statics of other source files are set up.
    static const LinearIds ids;
    return ids;
}

const RadialIds& Radial()
{
    static const RadialIds ids;
    return ids;
}

// Authored modes outside the four known ones are refused here rather than failing on every later progress.
template <class Mode>
void ReadFillMode(const Engine::Json& fields, Engine::AssetLoadContext& context, const std::string& owner, Mode& out)
{
    // Read into a copy so that a refused number never reaches the field and the log can name the
    // mode that is kept.
    Mode mode = out;
    if (!context.Read(fields, "_FillMode", mode))
        return;
    // Widened to a plain integer, as an enum can hold numbers that none of its names stand for.
    const auto raw = static_cast<int64_t>(mode);
    if (raw >= 0 && raw <= 3)
        out = mode;
    else
        VDEBUG_LOG_ERROR("Unknown _FillMode " + std::to_string(raw) + " on " + owner + ", keeping " +
                         std::to_string(static_cast<int64_t>(out)));
}
} // namespace

int32_t SpriteLinearFillController::START_X() { return Linear().startX; }
int32_t SpriteLinearFillController::END_X() { return Linear().endX; }
int32_t SpriteLinearFillController::START_Y() { return Linear().startY; }
int32_t SpriteLinearFillController::END_Y() { return Linear().endY; }
int32_t SpriteRadialFillController::ANGLE() { return Radial().angle; }
int32_t SpriteRadialFillController::ARC1() { return Radial().arc1; }
int32_t SpriteRadialFillController::ARC2() { return Radial().arc2; }

void SpriteLinearFillController::ResetFill()
{
    // The whole window on both axes, the same four values that ApplyProgress sets at progress 1 in
    // each mode.
    SetStartX(0.0f);
    SetEndX(1.0f);
    SetStartY(0.0f);
    SetEndY(1.0f);
}

void SpriteLinearFillController::ApplyProgress(float progress)
{
    // A progress that arrives too early is logged and dropped; it is not kept for later.
    if (!CheckInitialized(Engine::TypeName(typeid(*this)) + " is not initialized!"))
        return;
    // Begin with the whole window; the mode then moves a single edge. At progress 0.25,
    // VerticalFromBottom gives Y 0..0.25 and VerticalFromTop gives Y 0.75..1, while X stays 0..1.
    float startX = 0.0f, endX = 1.0f, startY = 0.0f, endY = 1.0f;
    switch (m_FillMode)
    {
    case FillMode::VerticalFromBottom:
        endY = progress;
        break;
    case FillMode::VerticalFromTop:
        startY = 1.0f - progress;
        break;
    case FillMode::HorizontalFromLeft:
        endX = progress;
        break;
    case FillMode::HorizontalFromRight:
        startX = 1.0f - progress;
        break;
    default:
        // ReadFillMode keeps such authored values out, so this guards against a mode that got into
        // the field another way.
        UI::EnumArguments::ThrowOutOfRange("fillMode", static_cast<int64_t>(m_FillMode));
    }
    auto& block = Block();
    // All four edges are written each time, so after a change of mode the edge moved by the former
    // mode returns to its default.
    block.SetFloat(START_X(), startX);
    block.SetFloat(END_X(), endX);
    block.SetFloat(START_Y(), startY);
    block.SetFloat(END_Y(), endY);
    ApplyBlock();
}

void SpriteLinearFillController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASpriteFillController::ReadFields(fields, context);
    ReadFillMode(fields, context, Engine::TypeName(typeid(*this)) + " '" + Name() + "'", m_FillMode);
}

void SpriteRadialFillController::ResetFill() { ResetFill(m_ResetAngle); }

void SpriteRadialFillController::ResetFill(float angle)
{
    // ApplyProgress writes only the arcs, so the angle set here stays while the progress changes.
    SetAngle(angle);
    SetArc1(0.0f);
    SetArc2(0.0f);
}

void SpriteRadialFillController::ApplyProgress(float progress)
{
    if (!CheckInitialized("SpriteRadialFillController is not initialized!"))
        return;
    // One arc follows the progress and the other stays 0. The increase modes shrink their arc as
    // progress grows, the decrease modes widen it: at 0.25, IncreaseCW sets arc2 to 270 and
    // DecreaseCW sets arc1 to 90.
    float arc1 = 0.0f, arc2 = 0.0f;
    switch (m_FillMode)
    {
    case FillMode::IncreaseCW:
        arc2 = (1.0f - progress) * 360.0f;
        break;
    case FillMode::IncreaseCCW:
        arc1 = (1.0f - progress) * 360.0f;
        break;
    case FillMode::DecreaseCW:
        arc1 = progress * 360.0f;
        break;
    case FillMode::DecreaseCCW:
        arc2 = progress * 360.0f;
        break;
    default:
        UI::EnumArguments::ThrowOutOfRange("fillMode", static_cast<int64_t>(m_FillMode));
    }
    auto& block = Block();
    // Both arcs are written, so the one not used by the present mode goes back to 0 when the mode
    // changes.
    block.SetFloat(ARC1(), arc1);
    block.SetFloat(ARC2(), arc2);
    ApplyBlock();
}

void SpriteRadialFillController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASpriteFillController::ReadFields(fields, context);
    ReadFillMode(fields, context, Engine::TypeName(typeid(*this)) + " '" + Name() + "'", m_FillMode);
    // The start angle feeds the shader; a non-finite one would blank the sprite.
    float resetAngle = m_ResetAngle;
    // Without the key the angle already set stays, and nothing is logged.
    if (context.Read(fields, "_ResetAngle", resetAngle))
    {
        if (std::isfinite(resetAngle))
            m_ResetAngle = resetAngle;
        else
            VDEBUG_LOG_ERROR(Core::LogHeader::For<SpriteRadialFillController>() + "Non-finite _ResetAngle on " +
                             Name() + ", keeping " + std::to_string(m_ResetAngle));
    }
}

} // namespace Vesk::CustomUI
