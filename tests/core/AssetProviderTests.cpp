/*
 * Checks how the asset provider shares, keeps and drops loaded assets. A counting loader stands
 * behind the provider, and weak pointers reveal whether it still holds an asset once the test has
 * let go.
 */
#include "core/assets/AssetProvider.h"
#include "support/EngineTest.h"

#include <atomic>

namespace Tolva::Tests {
namespace {

constexpr const char* ADDRESS = "skins/default_rings";

class AssetCache : public EngineTest {
protected:
    AssetCache() {
        host->assets.RegisterLoader<std::string>([this](const Engine::AssetFiles&, const std::string& name) {
            ++loads;
            if (isBroken) {
                throw std::runtime_error("unreadable");
            }
            return std::make_shared<std::string>(name);
        });
    }

    auto Load() { return provider.LoadAssetAsync<std::string>(ADDRESS); }

    // Both are atomic, so the loader can use them from another thread while the test reads or sets
    // them.
    std::atomic<int> loads = 0;
    std::atomic<bool> isBroken = false;
    Core::AssetProvider provider{host->assets};
};

TEST_F(AssetCache, SharesOneLoadAndKeepsItUntilUnloaded) {
    std::optional abandoned = Load();
    auto second = Load();
    abandoned.reset();
    // The awaited pointer is dropped at once, so only the provider can keep the asset alive.
    const std::weak_ptr asset = Await(std::move(second));
    EXPECT_FALSE(asset.expired());

    // Asking for the wrong type gives null and leaves the cached string in place.
    EXPECT_EQ(Await(provider.LoadAssetAsync<int>(ADDRESS)), nullptr);
    EXPECT_TRUE(Load().IsFinished());
    EXPECT_EQ(Await(Load()), asset.lock());
    EXPECT_EQ(loads, 1);

    provider.UnloadAsset(ADDRESS);
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetCache, LetsACancelledLoadGoWithItsLastHolder) {
    Engine::CancellationSource source;
    auto cancelled =
        Core::AssetProviderExtensions::LoadAssetWithCancellation<std::string>(provider, ADDRESS, source.Token());
    auto other = Load();
    source.Cancel();
    ASSERT_TRUE(cancelled.IsFinished());
    EXPECT_EQ(cancelled.Result(), nullptr);

    auto held = Await(std::move(other));
    ASSERT_NE(held, nullptr);
    // This gives up the test's last reference; the asset expires because the cancellation also
    // withdrew the provider's hold.
    const std::weak_ptr asset = std::exchange(held, nullptr);
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetCache, GivesNothingForAFailedLoadAndTriesAgain) {
    EXPECT_EQ(Await(provider.LoadAssetAsync<std::string>("skins/../addresses")), nullptr);

    isBroken = true;
    auto failing = Load();
    // Unloading during a load takes effect when that load ends, and must not carry over to the
    // next one.
    provider.UnloadAsset(ADDRESS);
    EXPECT_EQ(Await(std::move(failing)), nullptr);

    isBroken = false;
    EXPECT_NE(Await(Load()), nullptr);
    EXPECT_TRUE(Load().IsFinished()) << "the unload was meant for the load that failed";
}

TEST_F(AssetCache, KnowsWhichAddressesExistWithoutLoading) {
    EXPECT_TRUE(provider.IsLocalAssetExist(ADDRESS));
    EXPECT_TRUE(Await(provider.IsAssetExistAsync(ADDRESS)));
    EXPECT_FALSE(Await(provider.IsAssetExistAsync("skins/none")));
    EXPECT_EQ(loads, 0);
}

} // namespace
} // namespace Tolva::Tests
