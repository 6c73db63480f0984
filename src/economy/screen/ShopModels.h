#pragma once

#include "contracts/core/StorageItem.h"
#include "contracts/economy/IShopService.h"
#include "engine/runtime/Event.h"

#include <functional>
#include <vector>

namespace Tolva::Core {
class IAssetProvider;
}

namespace Tolva::Engine {
class SceneObject;
}

namespace Tolva::Sdk {
class ICrashReporting;
}

namespace Tolva::Economy {

class UIShopPageView;

/// What a cell shows, and the services that it shows it with.
struct ShopItemModel {
    Core::StorageItem item;
    Core::IAssetProvider& assetProvider;
    const IShopService& shopService;
    Sdk::ICrashReporting& crashReporting;

    bool IsLocked() const { return !shopService.IsItemUnlocked(item); }
    bool IsSelected() const { return shopService.IsItemSelected(item); }
};

/// One for a whole shop screen: every cell raises it when tapped.
using ShopItemClicked = Engine::Event<const ShopItemModel&>;

struct ShopPageModel {
    std::vector<ShopItemModel> items;
};

/// One page layout.
struct PageSettings {
    /// Builds the page, filling its parent.
    std::function<UIShopPageView&(Engine::SceneObject& parent)> prefab;
    int itemsCount = 0;
};

struct TabSettings {
    Core::StorageCategory tabCategory = Core::StorageCategory::None;
    /// A tab has at most one page for each; the items that are left over are not shown.
    std::vector<PageSettings> pageSettings;
};

} // namespace Tolva::Economy
