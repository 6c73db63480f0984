/*
 * Stands in for a help desk by showing a support screen in an overlay and saving each message as a
 * numbered JSON file. `OpenSupport` starts a task that keeps the overlay alive until the screen
 * asks to close. The screen calls back into `SaveTicket`, which applies the configured faults,
 * builds the text and hands the file work to a worker. Account and custom fields are read when a
 * ticket is saved, so changes made while the screen is up still count.
 */
#include "sdk/helpdesk/LocalHelpDeskSdk.h"

#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "sdk/OverlayLayers.h"
#include "sdk/ScopedOverlay.h"
#include "sdk/helpdesk/SupportScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Sdk {
namespace {

std::filesystem::path TicketIn(const std::filesystem::path& directory, int number) {
    return directory / fmt::format("ticket-{}.json", number);
}

/// Checks the tickets there one by one, and gives the first number that none has taken.
int CheckTickets(const std::filesystem::path& directory) {
    // Numbers start at 1 and gaps are filled: with ticket-1.json and ticket-3.json present, the
    // result is 2.
    int number = 1;
    while (Engine::CheckOwnFile(TicketIn(directory, number))) {
        ++number;
    }
    return number;
}

std::filesystem::path WriteNewTicket(const std::filesystem::path& directory, const std::string& text) {
    Engine::MakeOwnFolder(directory);
    std::filesystem::path file = TicketIn(directory, CheckTickets(directory));
    Engine::WriteFileAtomically(file, text + '\n');
    return file;
}

} // namespace

// The path is made absolute here, so a later change of working directory does not move the
// tickets.
LocalHelpDeskSdk::LocalHelpDeskSdk(Engine::World& world, const std::filesystem::path& dataDirectory,
                                   const ServiceFaults& faults)
    : world(world), ticketsDirectory(std::filesystem::absolute(dataDirectory / "tickets")), faults(faults) {
    if (Engine::CheckOwnFolder(ticketsDirectory) && std::filesystem::is_directory(ticketsDirectory)) {
        // The number is dropped. The walk runs for its checks, so that a bad entry throws now and
        // not at the first save.
        CheckTickets(ticketsDirectory);
    }
}

void LocalHelpDeskSdk::AddInvisibleCustomField(std::int64_t id, std::optional<std::string> value) {
    if (const auto known = std::ranges::find(fields, id, &Field::id); known != fields.end()) {
        known->value = std::move(value);
    } else {
        fields.push_back({id, std::move(value)});
    }
}

void LocalHelpDeskSdk::OpenSupport(std::string text) {
    if (!isOpen) {
        tasks.Start(RunScreen(std::move(text)));
    }
}

Engine::Task<> LocalHelpDeskSdk::RunScreen(std::string text) {
    // A local of the coroutine, so the overlay lasts through the wait below and goes when the
    // coroutine ends.
    const ScopedOverlay overlay(world, "Support", OverlayLayers::HELP_DESK);
    SupportScreen& screen = SupportScreen::Instantiate(overlay.Root());
    screen.Construct([this](std::string message) { return SaveTicket(std::move(message)); }, text);
    screen.Object().SetActive(true);
    isOpen = true;
    auto closed = Engine::WaitFor(screen.CloseRequested());
    co_await closed;
    isOpen = false;
}

Engine::Task<std::filesystem::path> LocalHelpDeskSdk::SaveTicket(std::string message) {
    co_await faults.WaitForAnswer();
    if (faults.fails) {
        throw std::runtime_error("the help desk is set to fail");
    }
    // The captures are filled before the worker starts: it gets its own folder path and finished
    // text, and never reads this object's members.
    auto written = Engine::RunOnWorker(
        [directory = ticketsDirectory, text = TicketText(message)] { return WriteNewTicket(directory, text); });
    co_return co_await written;
}

std::string LocalHelpDeskSdk::TicketText(const std::string& message) const {
    using Engine::Json;
    Json customFields = Json::array();
    for (const Field& field : fields) {
        // A field without a value keeps its entry, with a null in place of the text.
        customFields.push_back({{"id", field.id}, {"value", field.value ? Json(*field.value) : Json()}});
    }
    return Engine::ToText(
        {{"created", Engine::FormatIsoTime(world.GetRuntime().GetClock().UtcNow())},
         {"account", {{"url", account.url}, {"app_id", account.appId}, {"client_id", account.clientId}}},
         {"message", message},
         {"custom_fields", customFields}});
}

} // namespace Tolva::Sdk
