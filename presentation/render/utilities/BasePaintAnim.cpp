/*
 * Chooses an image's material from the current parameter and feeds that parameter to the shader
 * each frame. `OnEnable` and `UpdateFrame` both go through `UpdateMaterial`, which compares the
 * parameter with 1 and acts only when `_materialState` disagrees. Copies are borrowed from the
 * manager's pool and go back when the parameter reaches 1 or the component is destroyed.
 */
#include "presentation/render/utilities/BasePaintAnim.h"

#include "core/globalmanager/AGame.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/Image.h"
#include "presentation/render/utilities/PaintMaterialsManager.h"

namespace Vesk::Render::UI::PaintAnims
{

namespace
{
int32_t BlendParam()
{
    static const int32_t id = Engine::Shader::PropertyToID("_BlendParam");
    return id;
}
int32_t BlendRadius()
{
    static const int32_t id = Engine::Shader::PropertyToID("_BlendRadius");
    return id;
}
int32_t BlendMap()
{
    static const int32_t id = Engine::Shader::PropertyToID("_BlendMap");
    return id;
}

// Looked up once for all animations; again only while none is alive, so a manager made later is still found.
Engine::Ptr<PaintMaterialsManager> Manager()
{
    // Held weakly, so this cache doesn't keep a destroyed manager in memory.
    static Engine::Weak<PaintMaterialsManager> manager;
    auto found = manager.lock();
    if (!Engine::IsAlive(found))
    {
        Vesk::Core::GlobalManager::AGame::TryGetService(found);
        manager = found;
    }
    return Engine::IsAlive(found) ? found : nullptr;
}
} // namespace

Engine::Ptr<Engine::Image> BasePaintAnim::GetImage()
{
    if (_image == nullptr)
        _image = GetComponent<Engine::Image>();
    return Engine::IsAlive(_image) ? _image : nullptr;
}

// Must run while `_materialState` still says `Instantiated`; otherwise the copy is dropped without
// reaching the pool.
void BasePaintAnim::ReturnInstance()
{
    if (_materialState == MaterialState::Instantiated && _instance != nullptr)
        if (auto manager = Manager())
            manager->ReturnPaintMaterialInstance(_instance);
    _instance = nullptr;
}

void BasePaintAnim::UpdateMaterial()
{
    const auto image = GetImage();
    const auto manager = Manager();
    // The state stays as it was, so a later frame tries again once both exist.
    if (image == nullptr || manager == nullptr)
        return;
    // `Undefined` matches neither state test, so the first successful call sets a material on
    // either side of 1.
    if (PaintParameter() >= 1.0f && _materialState != MaterialState::Idle)
    {
        ReturnInstance();
        image->SetMaterial(manager->UIColorizedMaterial);
        _materialState = MaterialState::Idle;
    }
    else if (PaintParameter() < 1.0f && _materialState != MaterialState::Instantiated)
    {
        _instance = manager->GetPaintMaterialInstance();
        // A pooled copy still carries its previous user's map and radius, so both are set before
        // the image shows it.
        _instance->SetTexture(BlendMap(), PaintMap());
        _instance->SetFloat(BlendRadius(), PaintRadius());
        image->SetMaterial(_instance);
        _materialState = MaterialState::Instantiated;
    }
}

void BasePaintAnim::OnEnable() { UpdateMaterial(); }

void BasePaintAnim::Update() { UpdateFrame(); }

void BasePaintAnim::UpdateFrame()
{
    UpdateMaterial();
    if (const auto image = GetImage(); image != nullptr && image->material() != nullptr)
        image->material()->SetFloat(BlendParam(), PaintParameter());
}

void BasePaintAnim::OnDestroy()
{
    ReturnInstance();
    if (const auto image = GetImage())
        image->SetMaterial(nullptr);
    _materialState = MaterialState::Undefined;
}

} // namespace Vesk::Render::UI::PaintAnims
