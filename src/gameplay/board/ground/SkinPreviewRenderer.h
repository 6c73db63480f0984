#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/rules/DefaultItemModel.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Engine {
class AssetFiles;
class RenderTexture;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

class DefaultItemView;
class DefaultItemViewFactory;
class ItemSettingsProvider;
class SkinPreviewCamera;

/// Shows one hovering ring of the current skin in a texture, for the shop. It costs nothing outside Enable and Disable.
class SkinPreviewRenderer final : public Engine::Component {
public:
    struct Services {
        const DefaultItemViewFactory& factory;
        const ItemSettingsProvider& itemSettings;
        SkinPreviewCamera& previewCamera;
    };

    SkinPreviewRenderer(Engine::SceneObject& content, std::string previewLayerName, int colorId)
        : content(content), previewLayerName(std::move(previewLayerName)), model(Item{colorId}) {}

    void Construct(const Services& value) { services.emplace(value); }

    /// Transparent, with the ring in the square in its middle.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const;
    void Enable();
    void Disable();

private:
    void OnEnable() override;
    void OnDisable() override { settingsChanged.Disconnect(); }

    void UpdateView();

    Engine::SceneObject& content;
    std::string previewLayerName;
    DefaultItemModel model;
    std::optional<Services> services;
    Engine::Handle<DefaultItemView> view;
    Engine::Subscription settingsChanged;
};

SkinPreviewRenderer& CreateSkinPreviewRenderer(Engine::SceneObject& parent, const Engine::AssetFiles& files,
                                               const SkinPreviewRenderer::Services& services);

} // namespace Tolva::Gameplay
