#pragma once

#include <compare>
#include <string>
#include <utility>

namespace Tolva::Engine {
struct Scene;
}

namespace Tolva::Core {

/// The game's scenes, by build index.
enum class SceneId { Boot = 0, Gameplay = 1, Ui = 2 };

/// A scene's name.
class SceneIdentifier {
public:
    explicit SceneIdentifier(std::string name) : value(std::move(name)) {}
    explicit SceneIdentifier(const Engine::Scene& scene);

    const std::string& Value() const { return value; }
    auto operator<=>(const SceneIdentifier&) const = default;

private:
    std::string value;
};

namespace SceneIdentifiers {

/// The first scene, which holds the splash.
inline const SceneIdentifier Boot("boot");
inline const SceneIdentifier Gameplay("gameplay");
inline const SceneIdentifier Ui("ui");

} // namespace SceneIdentifiers

namespace SceneIdExtensions {

/// Both throw std::out_of_range for a scene that is not one of the game's.
SceneIdentifier Identifier(SceneId id);
SceneId Identifier(const SceneIdentifier& identifier);

} // namespace SceneIdExtensions
} // namespace Tolva::Core

template <>
struct std::hash<Tolva::Core::SceneIdentifier> {
    std::size_t operator()(const Tolva::Core::SceneIdentifier& identifier) const {
        return std::hash<std::string>()(identifier.Value());
    }
};
