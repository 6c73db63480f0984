#pragma once

#include "engine/runtime/Event.h"
#include "gameplay/board/BoardServices.h"

namespace Tolva::Gameplay {

class GameFieldLayoutFactory;
class IGameView;
class ILevelsController;

/// The field's own state. It has none: all that it shows belongs to the level in play.
struct GameModel {};

/// What the field's view tells its presenter.
class IGamePresenter {
public:
    virtual ~IGamePresenter() = default;

    /// Asks for the first level.
    virtual void Start() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void LevelEffectPlayStarted() = 0;
};

/// Keeps the field in step with the level flow: every loaded level replaces all that was on it.
class GamePresenter final : public IGamePresenter {
public:
    GamePresenter(IGameView& view, ILevelsController& levelsController,
                  const GameFieldLayoutFactory& gameFieldLayoutFactory, BoardServices services)
        : view(view), levelsController(levelsController), gameFieldLayoutFactory(gameFieldLayoutFactory),
          services(services) {}

    void Start() override;
    void Enable() override;
    void Disable() override { subscriptions.Clear(); }
    void LevelEffectPlayStarted() override;

private:
    void OnLevelLoaded();
    void OnLevelCompleted();

    GameModel model;
    IGameView& view;
    ILevelsController& levelsController;
    const GameFieldLayoutFactory& gameFieldLayoutFactory;
    BoardServices services;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Gameplay
