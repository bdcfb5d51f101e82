/*
 * Turns one progress value into shader properties that cut away part of a sprite, either as a
 * rectangle or as arcs round a start angle. SetProgress on a controller leads to its
 * ApplyProgress, which picks the property values from the current fill mode. The typed accessors
 * share the base class's material property calls, so they read and write the same values that
 * ApplyProgress does. Setting a mode or reset angle only stores it, and the picture changes at the
 * next progress or reset call.
 */
#pragma once

#include "ui/widgets/progress/ASpriteFillController.h"

namespace Vesk::CustomUI
{

/// Cuts the sprite to a rectangle growing from one side ("Custom/LinearFill").
class SpriteLinearFillController : public ASpriteFillController
{
public:
    // Names the side the rectangle grows from. At progress 0.25, VerticalFromBottom gives y 0 to
    // 0.25 and VerticalFromTop gives y 0.75 to 1, while x stays 0 to 1. A value outside these four
    // makes SetProgress throw ArgumentOutOfRangeException.
    enum class FillMode
    {
        VerticalFromBottom = 0,
        VerticalFromTop = 1,
        HorizontalFromLeft = 2,
        HorizontalFromRight = 3,
    };

    static constexpr const char* START_X_PROPERTY_NAME = "_StartX";
    static constexpr const char* END_X_PROPERTY_NAME = "_EndX";
    static constexpr const char* START_Y_PROPERTY_NAME = "_StartY";
    static constexpr const char* END_Y_PROPERTY_NAME = "_EndY";
    static int32_t START_X();
    static int32_t END_X();
    static int32_t START_Y();
    static int32_t END_Y();

    float StartX() const { return GetMaterialProperty(START_X()); }
    void SetStartX(float value) { SetMaterialProperty(START_X(), value); }
    float EndX() const { return GetMaterialProperty(END_X()); }
    void SetEndX(float value) { SetMaterialProperty(END_X(), value); }
    float StartY() const { return GetMaterialProperty(START_Y()); }
    void SetStartY(float value) { SetMaterialProperty(START_Y(), value); }
    float EndY() const { return GetMaterialProperty(END_Y()); }
    void SetEndY(float value) { SetMaterialProperty(END_Y(), value); }

    FillMode GetFillMode() const { return m_FillMode; }
    void SetFillMode(FillMode mode) { m_FillMode = mode; }

    // The material's shader is checked against this name. A mismatch is logged as an error, but
    // the properties are still written.
    std::string ShaderFullName() const override { return "Custom/LinearFill"; }
    std::string ShaderName() const override { return "LinearFill"; }
    /// The whole sprite: x and y from 0 to 1.
    void ResetFill() override;

    /// Reads "_FillMode".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyProgress(float progress) override;

private:
    FillMode m_FillMode = FillMode::VerticalFromBottom;
};

/// Cuts the sprite to arcs around a start angle ("Custom/RadialFill").
class SpriteRadialFillController : public ASpriteFillController
{
public:
    // Decides which arc carries the cut and whether it shrinks or grows. At progress 0.25 the
    // increasing modes set one arc to 270 degrees, which is 360 * (1 - 0.25), and the decreasing
    // modes set one to 90, which is 360 * 0.25. The other arc is 0.
    enum class FillMode
    {
        IncreaseCW = 0,
        IncreaseCCW = 1,
        DecreaseCW = 2,
        DecreaseCCW = 3,
    };

    static constexpr const char* ANGLE_PROPERTY_NAME = "_Angle";
    static constexpr const char* ARC_1_PROPERTY_NAME = "_Arc1";
    static constexpr const char* ARC_2_PROPERTY_NAME = "_Arc2";
    static int32_t ANGLE();
    static int32_t ARC1();
    static int32_t ARC2();

    float Angle() const { return GetMaterialProperty(ANGLE()); }
    void SetAngle(float degrees) { SetMaterialProperty(ANGLE(), degrees); }
    float Arc1() const { return GetMaterialProperty(ARC1()); }
    void SetArc1(float degrees) { SetMaterialProperty(ARC1(), degrees); }
    float Arc2() const { return GetMaterialProperty(ARC2()); }
    void SetArc2(float degrees) { SetMaterialProperty(ARC2(), degrees); }

    FillMode GetFillMode() const { return m_FillMode; }
    void SetFillMode(FillMode mode) { m_FillMode = mode; }
    float ResetAngle() const { return m_ResetAngle; }
    // Leaves the current start angle alone; the new value is used by the next ResetFill without an
    // argument.
    void SetResetAngle(float degrees) { m_ResetAngle = degrees; }

    std::string ShaderFullName() const override { return "Custom/RadialFill"; }
    std::string ShaderName() const override { return "RadialFill"; }
    /// ResetFill at `_ResetAngle`.
    void ResetFill() override;
    /// Start angle `angle`, both arcs 0.
    void ResetFill(float angle);

    /// Reads "_FillMode" and "_ResetAngle".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyProgress(float progress) override;

private:
    float m_ResetAngle = 90.0f;
    FillMode m_FillMode = FillMode::IncreaseCW;
};

} // namespace Vesk::CustomUI
