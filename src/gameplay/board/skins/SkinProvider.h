#pragma once

#include "contracts/core/Constants.h"
#include "contracts/core/IAssetProvider.h"
#include "contracts/economy/IInventoryService.h"
#include "engine/runtime/Waits.h"
#include "gameplay/board/skins/ISkinProvider.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tolva::Gameplay {

/// Follows the inventory's selection in one category: loads the selected skin, announces it, and then unloads the
/// one it replaces. The skin selected last wins, and one that fails to load changes nothing.
template <typename Settings>
class SkinProvider final : public ISkinProvider<Settings> {
public:
    using SettingsPointer = std::shared_ptr<const Settings>;

    /// A skin is looked for under the custom prefix first. `defaultId` serves if the first one cannot be loaded.
    SkinProvider(Core::StorageCategory category, Economy::IInventoryService& inventory,
                 Core::IAssetProvider& assetProvider, std::string customAddressPrefix, std::string defaultId)
        : category(category), inventory(inventory), assetProvider(assetProvider),
          customAddressPrefix(std::move(customAddressPrefix)), defaultId(std::move(defaultId)) {
        itemSelected = inventory.ItemSelected().Subscribe([this](const Core::StorageItem& item) {
            if (item.category == this->category) {
                Select(item.id);
            }
        });
    }

    const Engine::Event<const SettingsPointer&>& SkinChanged() const override { return skinChanged; }

    Engine::Task<SettingsPointer> GetSettingsAsync() override {
        if (!settings) {
            const std::optional<Core::StorageItem> selected = inventory.GetSelected(category);
            Select(selected ? selected->id : defaultId);
            auto loaded = Engine::WaitUntil([this] { return settings || !isLoading; });
            co_await loaded;
        }
        if (!settings) {
            throw std::runtime_error("The default skin \"" + defaultId + "\" cannot be loaded");
        }
        co_return settings;
    }

    Engine::Task<> Configure() override { co_await GetSettingsAsync(); }

private:
    void Select(std::string id) {
        wantedId = std::move(id);
        if (!isLoading) {
            tasks.Start(FollowSelection());
        }
    }

    /// One load at a time, so that no two can overtake each other or unload what the other needs.
    Engine::Task<> FollowSelection() {
        isLoading = true;
        while (wantedId) {
            const std::string id = *wantedId;
            const bool hasLoaded = co_await LoadSettings(id);
            if (wantedId == id) {
                wantedId.reset();
                if (!hasLoaded && !settings && id != defaultId) {
                    wantedId = defaultId;
                }
            }
        }
        isLoading = false;
    }

    Engine::Task<bool> LoadSettings(std::string id) {
        std::string address = customAddressPrefix + id;
        const bool isCustom = co_await assetProvider.IsAssetExistAsync(address);
        if (!isCustom) {
            address = std::string(Core::Constants::SKINS_ADDRESS_PREFIX) + id;
        }
        if (address == activeItemPath) {
            co_return true;
        }
        SettingsPointer loaded = co_await assetProvider.template LoadAssetAsync<Settings>(address);
        if (!loaded || wantedId != id) {
            assetProvider.UnloadAsset(address);
            co_return false;
        }
        const std::string replacedPath = std::exchange(activeItemPath, address);
        settings = std::move(loaded);
        skinChanged.RaiseGuarded(settings);
        if (!replacedPath.empty()) {
            assetProvider.UnloadAsset(replacedPath);
        }
        co_return true;
    }

    Core::StorageCategory category;
    Economy::IInventoryService& inventory;
    Core::IAssetProvider& assetProvider;
    std::string customAddressPrefix;
    std::string defaultId;

    std::optional<std::string> wantedId; // Selected, and not yet loaded or given up.
    bool isLoading = false;
    std::string activeItemPath;
    SettingsPointer settings;
    Engine::Event<const SettingsPointer&> skinChanged;
    Engine::Subscription itemSelected;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Gameplay
