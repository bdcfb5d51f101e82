#pragma once

#include <cstdint>

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Image;
class Material;
class Texture;
} // namespace Engine

namespace Vesk::Render::UI::PaintAnims
{

class PaintMaterialsManager;

/// Which material a paint animation's image shows.
enum class MaterialState
{
    Undefined = 0,
    Instantiated = 1,
    Idle = 2,
};

/// The paint-reveal effect of a UI image: below a parameter of 1 the image draws with its own pooled copy of the
/// paint material, at 1 and above with the shared colourised material.
class BasePaintAnim : public Engine::MonoBehaviour
{
public:
    virtual float PaintParameter() const = 0;
    virtual void SetPaintParameter(float value) = 0;
    virtual float PaintRadius() const = 0;
    virtual void SetPaintRadius(float value) = 0;
    virtual Engine::Ptr<Engine::Texture> PaintMap() const = 0;
    virtual void SetPaintMap(Engine::Ptr<Engine::Texture> value) = 0;

    /// Swaps the image's material when the parameter crosses 1.
    void UpdateMaterial();
    MaterialState GetMaterialState() const { return _materialState; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    /// The per-frame work: the material, then "_BlendParam".
    void UpdateFrame();

private:
    Engine::Ptr<Engine::Image> GetImage();
    void ReturnInstance();

    Engine::Ptr<Engine::Image> _image;
    Engine::Ptr<Engine::Material> _instance;
    MaterialState _materialState = MaterialState::Undefined;
};

} // namespace Vesk::Render::UI::PaintAnims
