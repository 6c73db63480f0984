/*
 * Wires a real backend core to a server of the test's choice: the native bridge and the HTTP
 * client feed the networking, and the core is a component on an object of its own in the host's
 * world.
 */
#pragma once

#include "backend/OrvaneCore.h"
#include "engine/Host.h"
#include "support/TestNative.h"

#include <string>

namespace Tolva::Tests {

/// The real backend client and core, aimed at a test's server, and not yet configured.
struct TestBackend {
    TestBackend(Engine::Host& host, const std::string& url, const std::string& token = "token",
                const Sdk::NativeBridgeSettings& nativeSettings = {})
        : native(host, nativeSettings), http(host.runtime),
          networking({host.application, host.system, native.utilities, host.runtime}, http, Engine::Uri(url)),
          object(host.world.PersistentRoot().CreateChild("OrvaneCore")),
          core(object->Add<Backend::OrvaneCore>(Backend::OrvaneCoreOptions{.authorizationToken = token}, networking)) {}

    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // The core uses `networking`, so its object must go before the members do.
    ~TestBackend() {
        if (object) {
            object->Destroy();
        }
    }

    // Declared in the order of their making, as each of the later ones is built from those above
    // it.
    TestNative native;
    Engine::HttpClient http;
    Backend::OrvaneNetworking networking;
    Engine::Handle<Engine::SceneObject> object;
    Backend::OrvaneCore& core;
};

} // namespace Tolva::Tests
