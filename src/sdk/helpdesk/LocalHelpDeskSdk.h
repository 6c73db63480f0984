#pragma once

#include "engine/runtime/Task.h"
#include "sdk/ServiceFaults.h"
#include "sdk/helpdesk/IHelpDeskSdk.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// Sends nothing: each ticket becomes a JSON file in the data directory's tickets/, and the screen says so.
/// Its faults make the saving of a ticket slow, or refuse it. The constructor throws std::runtime_error when a link
/// stands in place of tickets/, or anything but a plain file under a ticket's name.
class LocalHelpDeskSdk final : public IHelpDeskSdk {
public:
    LocalHelpDeskSdk(Engine::World& world, const std::filesystem::path& dataDirectory, const ServiceFaults& faults);

    void SetAccount(HelpDeskAccount value) override { account = std::move(value); }
    void AddInvisibleCustomField(std::int64_t id, std::optional<std::string> value) override;
    void OpenSupport(std::string text) override;
    bool IsSupportScreenActive() const override { return isOpen; }

private:
    struct Field {
        std::int64_t id;
        std::optional<std::string> value;
    };

    Engine::Task<> RunScreen(std::string text);
    Engine::Task<std::filesystem::path> SaveTicket(std::string message);
    std::string TicketText(const std::string& message) const;

    Engine::World& world;
    std::filesystem::path ticketsDirectory;
    ServiceFaults faults;
    HelpDeskAccount account;
    std::vector<Field> fields;
    bool isOpen = false;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
