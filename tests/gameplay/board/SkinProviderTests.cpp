/*
 * Drives a SkinProvider with a fake inventory and fake assets, to see which skin it ends up with
 * when loads overlap or fail. Selection raises the event that tells of a new choice, and
 * SlowAssets finishes a load after a set time. The listener and UnloadAsset write into one story,
 * which shows announcements and unloads in their order.
 */
#include "gameplay/board/skins/SkinProvider.h"
#include "support/EngineTest.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using Core::StorageCategory;
using Core::StorageItem;
using testing::ElementsAre;

/// An inventory that only selects.
struct Selection final : Economy::IInventoryService {
    const Economy::ItemEvent& ItemAdded() const override { return unused; }
    const Economy::ItemEvent& ItemRemoved() const override { return unused; }
    const Economy::ItemEvent& ItemSelected() const override { return itemSelected; }
    void Configure() override {}
    bool Contains(const StorageItem&) const override { return true; }
    bool TryAdd(const StorageItem&) override { return false; }
    bool TryRemove(const StorageItem&) override { return false; }
    std::vector<StorageItem> GetItemsByCategory(StorageCategory, const ItemPredicate&) const override { return {}; }
    bool IsSelected(const StorageItem& item) const override { return item == selected; }
    std::optional<StorageItem> GetSelected(StorageCategory) override { return selected; }
    bool TrySelect(const StorageItem& item) override {
        // The assignment runs before the event goes out, so a listener that asks for the selected
        // item already gets the new one.
        itemSelected.Raise(selected = item);
        return true;
    }

    StorageItem selected{StorageCategory::Rings, "plain"};
    Economy::ItemEvent itemSelected;
    Economy::ItemEvent unused;
};

/// Each asset is its own address, and takes its own time to load.
struct SlowAssets final : Core::IAssetProvider {
    void UnloadAsset(const std::string& address) override {
        loaded.erase(address);
        story.push_back("unload " + address);
    }
    bool IsLocalAssetExist(const std::string& address) override { return seconds.contains(address); }
    Engine::Task<bool> IsAssetExistAsync(std::string address) override { co_return IsLocalAssetExist(address); }
    // An unknown address gives null at once; a known one counts as loaded after its delay. The
    // address is taken by value, as the coroutine still needs it then.
    Engine::Task<std::shared_ptr<const void>> LoadUntypedAsync(std::string address, std::type_index) override {
        if (!seconds.contains(address)) {
            co_return nullptr;
        }
        co_await Engine::Delay(seconds.at(address));
        loaded.insert(address);
        co_return std::make_shared<const std::string>(address);
    }

    std::map<std::string, double> seconds{
        {"skins/plain", 0.1}, {"skins/slow", 0.5}, {"skins/quick", 0.05}, {"skins/both", 0.1}, {"3d/both", 0.1}};
    std::set<std::string> loaded;
    std::vector<std::string> story;
};

class SkinProviders : public EngineTest {
protected:
    void Select(const std::string& id) { inventory.TrySelect({StorageCategory::Rings, id}); }
    std::string Held() { return *Await(provider.GetSettingsAsync()); }

    // The provider is given the inventory and the assets, and the listener subscribes to the
    // provider, so they are declared in this order and destroyed in the reverse one.
    Selection inventory;
    SlowAssets assets;
    Gameplay::SkinProvider<std::string> provider{StorageCategory::Rings, inventory, assets, "3d/", "plain"};
    Engine::Subscription listener =
        provider.SkinChanged().Subscribe([this](const auto& skin) { assets.story.push_back("show " + *skin); });
};

TEST_F(SkinProviders, ANewSkinIsAnnouncedBeforeTheOldOneIsUnloaded) {
    Await(provider.Configure());
    // Of another category, so it must leave no trace in the story. The "both" picked next exists
    // under either prefix, and the one under "3d/" wins.
    inventory.TrySelect({StorageCategory::Background, "quick"});
    Select("both");
    RunSeconds(1);
    EXPECT_THAT(assets.story, ElementsAre("show skins/plain", "show 3d/both", "unload skins/plain"));
    EXPECT_TRUE(provider.GetSettingsAsync().IsFinished());
}

TEST_F(SkinProviders, TheLastSelectionThatLoadsWinsAndIsAllThatStaysLoaded) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"slow", "quick"}, "skins/quick"},
        {{"quick", "slow"}, "skins/slow"},
        {{"slow", "quick", "slow"}, "skins/slow"},
        {{"slow", "plain"}, "skins/plain"},
        {{"plain"}, "skins/plain"},
        {{"missing"}, "skins/plain"},
    };
    for (const auto& [selections, winner] : cases) {
        SCOPED_TRACE(testing::PrintToString(selections));
        Select("plain");
        RunSeconds(1);
        for (const std::string& id : selections) {
            Select(id);
            RunFrames();
        }
        // Long enough for the slowest load. With slow and then quick, quick is there after 0.05 s
        // and slow, at 0.5 s, comes too late: it must neither replace the winner nor stay loaded.
        RunSeconds(2);
        EXPECT_EQ(Held(), winner);
        EXPECT_THAT(assets.loaded, ElementsAre(winner));
    }
}

TEST_F(SkinProviders, TheDefaultServesWhenTheFirstSkinCannotBeLoaded) {
    inventory.selected.id = "missing";
    const auto defaultSkin = *assets.seconds.find("skins/plain");
    // Now neither the selected skin nor the default can be loaded, so Configure has to throw. The
    // entry was copied above, as erasing destroys the original.
    assets.seconds.erase(defaultSkin.first);
    EXPECT_THROW(Await(provider.Configure()), std::runtime_error);

    assets.seconds.insert(defaultSkin);
    // The failure is not final: asking again loads the default, while "missing" is still selected.
    EXPECT_EQ(Held(), "skins/plain");
}

} // namespace
} // namespace Tolva::Tests
