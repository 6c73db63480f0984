#pragma once

#include <memory>

namespace Tolva::Engine {
class Mesh;
struct Material;
} // namespace Tolva::Engine

/// The shapes of the board that no skin changes, sized for the shipped column settings. Each stands on its origin.
/// They are constants, built on first use.
namespace Tolva::Gameplay::BoardMeshes {

std::shared_ptr<const Engine::Mesh> StickBase();
/// One slot of the stick.
std::shared_ptr<const Engine::Mesh> StickTile();
/// The top slot, and the rounded end that shows above a full column.
std::shared_ptr<const Engine::Mesh> StickTip();
/// Sits on the top ring and covers the tip. It is gold in the stick's own material.
std::shared_ptr<const Engine::Mesh> StickCap();

/// The shade that a ring leaves on whatever it rests on. It lies in the XY plane: turn it -90 degrees about X.
std::shared_ptr<const Engine::Mesh> RingShadow();
/// The soft shadow of a column, lying on the ground around the column's origin, and its material.
std::shared_ptr<const Engine::Mesh> ColumnShadow();
std::shared_ptr<Engine::Material> ColumnShadowMaterial();

} // namespace Tolva::Gameplay::BoardMeshes
