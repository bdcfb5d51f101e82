#pragma once

#include <cstdint>
#include <string>

#include "platform/render/MaterialPropertyBlock.h"
#include "ui/widgets/progress/AProgressDisplay.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Vesk::CustomUI
{

/// Shows the progress by cutting the sprite of its object's sprite renderer with a fill shader driven by
/// material properties; usable from creation to destruction.
class ASpriteFillController : public AProgressDisplay
{
public:
    static constexpr const char* SPRITE_DATA_PROPERTY_NAME = "_SpriteData";
    /// The shared id of "_SpriteData".
    static int32_t SPRITE_DATA();

    bool ResetOnAwake() const { return m_ResetOnAwake; }
    void SetResetOnAwake(bool reset) { m_ResetOnAwake = reset; }
    bool IsInitialized() const { return _isInitialized; }

    /// The full name of the shader the sprite needs ("Custom/...").
    virtual std::string ShaderFullName() const = 0;
    virtual std::string ShaderName() const = 0;
    /// Puts the fill back to its unfilled start.
    virtual void ResetFill() = 0;

    /// Sets "_SpriteData" to the sprite's rectangle within its texture (0..1 of the texture) and gives the block to
    /// the renderer; nothing without renderer.
    static void PopulateAtlasInfo(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer,
                                  Engine::MaterialPropertyBlock& materialBlock);
    /// Sets a float in the block and gives the block to the renderer; nothing before creation or after destruction.
    void SetMaterialProperty(int32_t propertyNameID, float value);
    /// The block's float; 0 before creation or after destruction.
    float GetMaterialProperty(int32_t propertyNameID) const;

    /// Reads "_ResetOnAwake".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Logs the not-initialized error; true when the fill can be set.
    bool CheckInitialized(const std::string& error) const;
    const Engine::Ptr<Engine::SpriteRenderer>& Renderer() const { return _spriteRenderer; }
    Engine::MaterialPropertyBlock& Block() { return _materialBlock; }
    /// Gives the block to the renderer, when there is one.
    void ApplyBlock();

private:
    bool m_ResetOnAwake = true;
    bool _isInitialized = false;
    Engine::MaterialPropertyBlock _materialBlock;
    bool _hasBlock = false;
    Engine::Ptr<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Vesk::CustomUI
