/*
 * Checks component callbacks, destruction, reparenting, scene loading, ray casts and pooling. A
 * test builds objects under Root(), steps the engine with RunFrames or Await, then compares a
 * text, a handle or a position with what it expects. Orders of events are checked by letting the
 * callbacks append words to one local string, which therefore has to outlive whatever writes to
 * it.
 */
#include "engine/runtime/Waits.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/ObjectPool.h"
#include "support/EngineTest.h"

#include <string>
#include <utility>

namespace Tolva::Engine {
namespace {

using Scenes = Tests::EngineTest;

/// Writes each of its callbacks into a shared text.
class Diarist final : public Component {
public:
    explicit Diarist(std::string& diary) : diary(diary) {}

    // Starts the callback as a task of this component, so the task ends when the component does.
    void Later(std::function<void()> callback) { Tasks().Start(After(0.0, std::move(callback))); }

    std::function<void()> onUpdate;

private:
    void Awake() override { diary += "awake "; }
    void OnEnable() override { diary += "enable "; }
    void Start() override { diary += "start "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }
    void Update() override {
        diary += "update ";
        if (onUpdate) {
            onUpdate();
        }
    }

    std::string& diary;
};

TEST_F(Scenes, RunAComponentsLifeInOrder) {
    std::string diary;
    SceneObject& parent = Root().CreateInactiveChild("parent");
    parent.CreateChild("child").Add<Diarist>(diary);
    RunFrames();
    // Adding a component below an inactive parent wakes nothing; even "awake" waits for the first
    // activation.
    EXPECT_EQ(diary, "");

    parent.SetActive(true);
    RunFrames(2);
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    parent.Destroy();
    RunFrames();

    // "awake" and "start" come once, "enable" with both activations, and the frame spent inactive
    // adds no "update".
    EXPECT_EQ(diary, "awake enable start update update disable enable update disable destroy ");
}

TEST_F(Scenes, EndAnObjectsTasksAndHandlesAtOnceButFreeItAfterTheFrame) {
    std::string diary;
    SceneObject& object = Root().CreateChild("short-lived");
    auto& diarist = object.Add<Diarist>(diary);
    const Handle<Diarist> handle = diarist;
    // The task is due at once, but Update destroys the object before the task gets its turn, so
    // "task " must not turn up in the diary.
    diarist.Later([&] { diary += "task "; });
    diarist.onUpdate = [&] {
        object.Destroy();
        // The handle turns false within the call to Destroy, while the object itself can still be
        // read until the frame is over.
        EXPECT_FALSE(handle);
        EXPECT_EQ(object.Name(), "short-lived");
        throw std::runtime_error("the frame goes on");
    };

    RunFrames(2);

    EXPECT_EQ(diary, "awake enable start update disable destroy ");
    EXPECT_EQ(TakeLog(Severity::Exception).size(), 1U);
    EXPECT_THROW(handle->IsEnabled(), std::logic_error);
}

TEST_F(Scenes, KeepAnObjectsPlaceInTheWorldUnderANewParent) {
    SceneObject& parent = Root().CreateChild("parent");
    parent.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    parent.GetTransform().SetLocalRotation(FromEuler({0.0f, 90.0f, 0.0f}));
    parent.GetTransform().SetLocalScale(2.0f);
    SceneObject& child = Root().CreateChild("child");
    child.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});

    child.SetParent(parent, Keep::WorldPlacement);
    // Raising the parent by 1 lifts the child from y = 0 to y = 1. The child's world scale stays 1
    // although the parent's is 2.
    parent.GetTransform().SetLocalPosition({1.0f, 3.0f, 3.0f});

    EXPECT_LT(glm::distance(child.GetTransform().Position(), {5.0f, 1.0f, 0.0f}), 1e-5f);
    EXPECT_EQ(child.GetTransform().Scale(), glm::vec3(1.0f));
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

TEST_F(Scenes, AreAllComposedBeforeAnyStartsAndSpareWhatIsPersistent) {
    struct Installer : ISceneInstaller {
        explicit Installer(std::string& diary) : diary(diary) { diary += "compose "; }
        ~Installer() override { diary += "release "; }
        void Start() override { diary += "begin "; }
        std::string& diary;
    };
    std::string diary;
    for (const char* name : {"first", "second"}) {
        host->scenes.Register(name, [&](SceneObject&) { return std::make_unique<Installer>(diary); });
    }
    host->scenes.LoadScene("first", LoadSceneMode::Single);
    Await(host->scenes.LoadSceneAsync("second", LoadSceneMode::Additive));
    // Both installers are constructed before either is started, although the two scenes were
    // requested by separate calls.
    EXPECT_EQ(std::exchange(diary, ""), "compose compose begin begin ");

    const Handle<SceneObject> goes = host->scenes.SceneAt(1).root->CreateChild("goes");
    const Handle<SceneObject> stays = goes->CreateChild("stays");
    // Moving out of the second scene's tree is what lets this object outlive the Single load
    // below, while its former parent goes with the scene.
    stays->SetParent(host->world.PersistentRoot());
    Await(host->scenes.LoadSceneAsync("first", LoadSceneMode::Single));

    EXPECT_EQ(diary, "release release compose begin ");
    EXPECT_FALSE(goes);
    EXPECT_TRUE(stays);
    EXPECT_THROW(Await(host->scenes.UnloadSceneAsync("second")), std::logic_error);
    // The installers write "release " into the local diary when they are destroyed, so they have
    // to go before this function returns.
    host->scenes.UnloadAll();
}

TEST_F(Scenes, CastARayAtTheNearestEnabledColliderOnItsLayers) {
    const auto boxAt = [&](float z) -> BoxCollider& {
        SceneObject& object = Root().CreateChild("box");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        return object.Add<BoxCollider>();
    };
    BoxCollider& far = boxAt(-9.0f);
    BoxCollider& near = boxAt(-3.0f);
    boxAt(4.0f);
    // A default ray leaves the origin along negative z, so the box at z = 4 lies behind it.
    const Ray ahead;

    // The box at z = -3 has sides of 1, so its near face is 3 - 0.5 = 2.5 away. A ray shifted by
    // 0.6 passes beyond its half width of 0.5.
    EXPECT_EQ(Raycast(host->world, ahead).value().distance, 2.5f);
    EXPECT_FALSE(Raycast(host->world, {{0.6f, 0.0f, 0.0f}, ahead.direction}));
    near.Object().SetLayer(Layer::Ui);
    EXPECT_EQ(Raycast(host->world, ahead, MaskOf(Layer::Default)).value().collider, &far);
    near.SetEnabled(false);
    EXPECT_EQ(Raycast(host->world, ahead).value().collider, &far);
}

TEST_F(Scenes, PoolObjectsUpToALimit) {
    ObjectPool pool([&]() -> SceneObject& { return Root().CreateChild("pooled"); }, 1);
    SceneObject& kept = pool.Get();
    const Handle<SceneObject> surplus = pool.Get();

    pool.Release(kept);
    pool.Release(*surplus);

    EXPECT_FALSE(kept.IsActiveSelf());
    // The pool has room for one idle object: the first release is kept and deactivated, the second
    // is destroyed. Releasing the kept one again is refused, since it is already in the pool.
    EXPECT_FALSE(surplus);
    EXPECT_THROW(pool.Release(kept), std::logic_error);
    EXPECT_EQ(&pool.Get(), &kept);
}

} // namespace
} // namespace Tolva::Engine
