#pragma once

#include "gameplay/board/BoardServices.h"
#include "gameplay/board/rings/ItemViewTemplate.h"

namespace Tolva::Gameplay {

/// Makes a ring and its presenter under `parent`. The model must outlive the ring's object.
class DefaultItemViewFactory {
public:
    DefaultItemViewFactory(ItemViewTemplate itemView, const ItemSettingsProvider& settingsProvider,
                           BoardServices services)
        : itemView(std::move(itemView)), settingsProvider(settingsProvider), services(services) {}

    DefaultItemView& Create(const ItemModelBase& model, Engine::SceneObject& parent) const;

private:
    ItemViewTemplate itemView;
    const ItemSettingsProvider& settingsProvider;
    BoardServices services;
};

/// The same for a ring that can be hidden; it starts revealed.
class QuestionItemViewFactory {
public:
    QuestionItemViewFactory(ItemViewTemplate itemView, const ItemSettingsProvider& settingsProvider,
                            const ColumnSettings& columnSettings, BoardServices services)
        : itemView(std::move(itemView)), settingsProvider(settingsProvider), columnSettings(columnSettings),
          services(services) {}

    QuestionItemView& Create(const ItemModelBase& model, Engine::SceneObject& parent) const;

private:
    ItemViewTemplate itemView;
    const ItemSettingsProvider& settingsProvider;
    const ColumnSettings& columnSettings;
    BoardServices services;
};

} // namespace Tolva::Gameplay
