#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/board/field/GamePresenter.h"
#include "gameplay/board/field/IGameView.h"
#include "gameplay/board/layout/GameFieldLayout.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tolva::Gameplay {

class BoardFraming;
class ColumnViewBase;
struct GameSettings;
class Ground;
class IColumnViewFactory;
class ItemSettingsProvider;
class StickSettingsProvider;

/// The field: the columns of the current level, as children of its object.
class GameView final : public Engine::Component, public IGameView {
public:
    struct Services {
        IColumnViewFactory& columnFactory;
        const GameSettings& gameSettings;
        Ground& ground;
        BoardFraming& framing;
        const ItemSettingsProvider& itemSettingsProvider;
        const StickSettingsProvider& stickSettingsProvider;
    };

    void Construct(std::unique_ptr<IGamePresenter> gamePresenter, const Services& gameServices);

    void Clear() override;
    void SetLayout(std::unique_ptr<IGameFieldLayout> layout) override { fieldLayout = std::move(layout); }
    void CreateColumns(LevelDisplayType displayType, std::span<IColumnModel* const> models) override;
    void PlayLevelEffect() override;

    /// By column index. Valid until the next level is loaded.
    std::span<ColumnViewBase* const> Columns() const { return columns; }
    /// Whether a level is shown, all its columns have settled, and no level effect is still to come.
    bool IsSettled() const;

private:
    void Start() override { presenter->Start(); }
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<IGamePresenter> presenter;
    std::optional<Services> services;
    std::unique_ptr<IGameFieldLayout> fieldLayout;
    std::vector<ColumnViewBase*> columns;
    int pendingLevelEffects = 0;
    Engine::Subscriptions skinChanges;
};

} // namespace Tolva::Gameplay
