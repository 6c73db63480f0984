#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>
#include <optional>

namespace Tolva::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Store : public Tests::EngineTest {
protected:
    const std::filesystem::path file = directory.Path() / "store.db";
};

TEST_F(Store, KeepsEachValueWithItsType) {
    {
        KeyValueStore store(file);
        store.SetInt("whole", -7);
        store.SetFloat("real", 0.1f);
        store.SetString("'); DROP TABLE prefs; --", std::string("4\0002", 3));
        store.SetInt("gone", 1);
        store.Flush();
        store.DeleteKey("gone");
    }
    const KeyValueStore store(file);

    EXPECT_EQ(store.GetInt("whole"), -7);
    EXPECT_EQ(store.GetFloat("real"), 0.1f);
    EXPECT_EQ(store.GetString("'); DROP TABLE prefs; --"), std::string("4\0002", 3));
    EXPECT_EQ(store.GetString("whole", "default"), "default");
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(Store, HoldsEveryFlushedWriteAndNoHalfOfABatchAfterAKill) {
    const auto writeAndDie = [&] {
        KeyValueStore store(file);
        for (int i = 1; i <= 50; ++i) {
            store.SetInt("count", i);
            store.Flush();
        }
        const KeyValueStore::Batch batch(store);
        store.SetInt("count", 0);
        store.Flush();
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 50);
}

TEST_F(Store, MovesADamagedFileAsideAndSaysSo) {
    for (const char* keptAs : {"store.db.damaged", "store.db.damaged-2"}) {
        const std::string rubbish(5000, '?');
        WriteFileAtomically(file, rubbish);

        EXPECT_FALSE(KeyValueStore(file).HasKey("count"));

        EXPECT_EQ(ReadFile(directory.Path() / keptAs), rubbish);
        EXPECT_THAT(TakeLog(Severity::Warning), ElementsAre(HasSubstr(keptAs)));
    }
}

TEST_F(Store, SavesAgainAfterDamageThatStopsOnlyWriting) {
    static constexpr std::size_t WRITE_VERSION_OFFSET = 18;
    KeyValueStore(file).SetInt("count", 1);
    std::string bytes = ReadFile(file);
    bytes.at(WRITE_VERSION_OFFSET) = 99;
    WriteFileAtomically(file, bytes);

    KeyValueStore(file).SetInt("count", 2);

    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

TEST_F(Store, ReportsAFullDiskKeepsTheLastGoodFileAndCatchesUpLater) {
    KeyValueStore store(file);
    store.SetInt("count", 1);
    store.Flush();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit noRoom{1, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    store.SetInt("count", 2);
    store.Flush();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 1);
    store.Flush();
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

TEST_F(Store, OpensWhatItHoldsOnAFullDiskAndSavesOnceThereIsRoom) {
    {
        KeyValueStore store(file);
        store.SetInt("count", 1);
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit noRoom{1, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    std::optional<KeyValueStore> store;
    EXPECT_NO_THROW(store.emplace(file));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("count"), 1);
    store->SetInt("count", 2);
    store->Flush();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));
    store->Flush();
    store.reset();
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

} // namespace
} // namespace Tolva::Engine
