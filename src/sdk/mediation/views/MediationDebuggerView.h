#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "sdk/mediation/views/MediationReport.h"

#include <functional>
#include <utility>

namespace Tolva::Engine {
class Button;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// The testers' page on the mediation service, in English. It follows the service live; closing destroys it.
class MediationDebuggerView final : public Engine::Component {
public:
    using Source = std::function<MediationReport()>;

    struct Parts {
        Engine::RectTransform& panel;
        Engine::Button& closeButton;
    };

    /// On an overlay of its own, which is the view's object.
    static MediationDebuggerView& Instantiate(Engine::World& world, Source source);
    MediationDebuggerView(const Parts& parts, Source source) : parts(parts), source(std::move(source)) {}

private:
    static Engine::SceneObject& AddPage(Engine::RectTransform& panel, const MediationReport& report);

    void Awake() override;
    void Update() override;

    Parts parts;
    Source source;
    MediationReport shown;
    Engine::Handle<Engine::SceneObject> page;
    Engine::Subscription closeClicked;
};

} // namespace Tolva::Sdk
