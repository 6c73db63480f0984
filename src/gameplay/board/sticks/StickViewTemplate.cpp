/*
 * Assembles a stick's objects from the meshes of BoardMeshes and from clips and an effect loaded
 * from files. The constructor gathers these once; each Build then makes a new stick under a
 * column, and the StickView it returns keeps a callback into the template for making its tiles.
 * Apart from the shadow, the renderers start without a material and get one through
 * StickView::SetMaterial.
 */
#include "gameplay/board/sticks/StickViewTemplate.h"

#include "core/effects/AnimationFinishDisabler.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Json.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/BoardAssets.h"
#include "gameplay/board/skins/BoardMeshes.h"

namespace Tolva::Gameplay {

StickViewTemplate::StickViewTemplate(const Engine::AssetFiles& files, const Engine::Json& description)
    : tile{BoardMeshes::StickTile(), LoadAnimator(files, description.at("tileAnimator"))},
      tip{BoardMeshes::StickTip(), LoadAnimator(files, description.at("tipAnimator"))},
      cap{BoardMeshes::StickCap(), LoadAnimator(files, description.at("capAnimator"))}, base(BoardMeshes::StickBase()),
      shadow(BoardMeshes::ColumnShadow()), shadowMaterial(BoardMeshes::ColumnShadowMaterial()),
      appearanceEffect(LoadEffect(files, description.at("appearanceEffect"))) {}

StickPartView::Parts StickViewTemplate::Piece::Build(Engine::SceneObject& object) const {
    // The stick places the piece's own object, so the clip plays on one under it.
    Engine::SceneObject& body = object.CreateChild("Body");
    auto& appearance = body.Add<Engine::Animator>(animator);
    // Off until StickPartView::Animate turns it on; otherwise a new piece could report that it is
    // animating.
    appearance.SetEnabled(false);
    body.Add<Core::AnimationFinishDisabler>();
    return {appearance, body.Add<Engine::MeshRenderer>(mesh, nullptr)};
}

template <class View>
View& StickViewTemplate::BuildSlot(Engine::SceneObject& object, const Piece& piece) const {
    // The effect root is the slot's own object and not "Body", so the clip on "Body" doesn't carry
    // it along.
    return object.Add<View>(piece.Build(object), appearanceEffect, object.GetTransform());
}

StickView& StickViewTemplate::Build(Engine::SceneObject& column) const {
    Engine::SceneObject& root = column.CreateChild("Stick");
    root.CreateChild("Shadow").Add<Engine::MeshRenderer>(shadow, shadowMaterial);
    Engine::SceneObject& baseObject = root.CreateChild("Base");
    Engine::SceneObject& capObject = root.CreateChild("Cap");

    const auto buildTile = [this](Engine::SceneObject& parent) -> StickTileView& {
        // Starts inactive so that UpdateStick can give the tile its material before showing it.
        return BuildSlot<StickTileView>(parent.CreateInactiveChild("Tile"), tile);
    };
    // Tiles go under "Base", but the tip and the cap under the root, so their heights agree only
    // while "Base" stays at the root's origin.
    return root.Add<StickView>(
        StickView::Parts{.buildTile = buildTile,
                         .stickTip = BuildSlot<StickTipView>(root.CreateChild("Tip"), tip),
                         .stickCap = &capObject.Add<StickCapView>(cap.Build(capObject)),
                         .stickBase = baseObject.GetTransform(),
                         .stickBaseRenderer = baseObject.Add<Engine::MeshRenderer>(base, nullptr)});
}

} // namespace Tolva::Gameplay
