#pragma once

#include "platform/ui/Image.h"

namespace Vesk::CustomUI
{

/// An image that shows a part of its texture: the first texture coordinates of its mesh are mapped from 0..1 onto
/// `MinU`..`MaxU` and `MinV`..`MaxV`.
class ImageWithOverriddenUvs : public Engine::Image
{
public:
    float MinU() const { return m_MinU; }
    void SetMinU(float value) { SetBound(m_MinU, value); }
    float MaxU() const { return m_MaxU; }
    void SetMaxU(float value) { SetBound(m_MaxU, value); }
    float MinV() const { return m_MinV; }
    void SetMinV(float value) { SetBound(m_MinV, value); }
    float MaxV() const { return m_MaxV; }
    void SetMaxV(float value) { SetBound(m_MaxV, value); }

    /// `u` mapped onto `MinU`..`MaxU`.
    float TransformU(float u) const { return m_MinU + u * (m_MaxU - m_MinU); }
    /// `v` mapped onto `MinV`..`MaxV`.
    float TransformV(float v) const { return m_MinV + v * (m_MaxV - m_MinV); }

    /// Reads the image's fields and "MinU", "MaxU", "MinV", "MaxV".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnPopulateMesh(Engine::CanvasMeshBuilder& mesh) override;

private:
    void SetBound(float& bound, float value);

    float m_MinU = 0.0f;
    float m_MaxU = 1.0f;
    float m_MinV = 0.0f;
    float m_MaxV = 1.0f;
};

} // namespace Vesk::CustomUI
