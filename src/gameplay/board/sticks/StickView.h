#pragma once

#include "engine/runtime/Math.h"
#include "gameplay/board/sticks/StickParts.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tolva::Gameplay {

struct ColumnSettings;

/// The stick of one column: a base, a tile for each usable slot but the last, the tip, and a cap for when it is solved.
class StickView final : public Engine::Component {
public:
    struct Parts {
        std::function<StickTileView&(Engine::SceneObject& parent)> buildTile;
        StickTipView& stickTip;
        /// May be null.
        StickCapView* stickCap;
        Engine::Transform& stickBase;
        Engine::MeshRenderer& stickBaseRenderer;
    };

    explicit StickView(Parts parts) : parts(std::move(parts)) {}
    void Construct(const ColumnSettings& columnSettings);

    /// Sets the number of usable slots. When animated, the new tiles and then the tip play their appearance.
    void SetPartCount(int count, bool animated);
    void SetClosedCap(bool closed, bool animated);
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);

    int TileCount() const { return partCount - 1; }
    bool IsAnimating() const;

private:
    void OnEnable() override { UpdateStick(false); }

    void UpdateStick(bool animated);
    void AnimateNewParts();
    void AnimateTip();
    glm::vec3 LocalPositionForPart(int index) const;

    Parts parts;
    const ColumnSettings* settings = nullptr;
    std::vector<StickTileView*> stickPartViews;
    int partCount = 0;
    int previousTileCount = 0;
    std::shared_ptr<Engine::Material> currentMaterial;
};

} // namespace Tolva::Gameplay
