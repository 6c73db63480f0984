/*
 * Reads the tunables and assembles the object that carries HardwareInfo and the service that
 * depends on it.
 */
#include "device/performance/HardwareInfo.h"
#include "device/performance/PerformanceService.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Tolva::Device {

PerformanceService& CreatePerformanceService(Engine::SceneObject& parent, const Engine::AssetFiles& assets,
                                             const Engine::HardwareFacts& facts, std::string deviceId) {
    using Method = PerformanceService::CalculateGroupMethod;
    // These spellings are the ones the tunables may use; methods.at throws std::out_of_range for
    // another one.
    const std::map<std::string, Method> methods{
        {"Hardware", Method::Hardware}, {"CPU", Method::CPU}, {"GPU", Method::GPU}};
    const Engine::Json config = assets.ReadJson("tunables/performance.json");

    // Created inactive and switched on at the end, so that both components are in place before the
    // object starts.
    Engine::SceneObject& root = parent.CreateInactiveChild("PerformanceService");
    // Added first because the service keeps a reference to it. A key missing from the config
    // throws before the object is activated.
    auto& info =
        root.Add<HardwareInfo>(HardwareInfo::Settings{config.at("comparisonWeights").get<HardwareComparisonWeights>(),
                                                      config.at("referenceConfiguration").get<SimpleHardwareInfo>(),
                                                      config.at("useComplexHardwareData").get<bool>()},
                               facts, std::move(deviceId));
    auto& service = root.Add<PerformanceService>(
        info, PerformanceService::Settings{methods.at(config.at("calculateGroupMethod").get<std::string>()),
                                           config.at("upperGroupScore").get<float>()});
    root.SetActive(true);
    return service;
}

} // namespace Tolva::Device
