/*
 * Runs the support form: it keeps the buttons in step with the text, sends the message through the
 * saver it was given, and then swaps the form for a receipt. Closing is only requested through an
 * event; the owner of the screen takes it down.
 */
#include "sdk/helpdesk/SupportScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/TextField.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/text/Text.h"

#include <exception>
#include <utility>

namespace Tolva::Sdk {

void SupportScreen::Construct(Saver saver, const std::string& text) {
    save = std::move(saver);
    parts.message.SetText(text);
}

void SupportScreen::Awake() {
    subscriptions += parts.message.Changed().Subscribe([this] { Refresh(); });
    subscriptions += parts.send.Clicked().Subscribe([this] { Tasks().Start(Send()); });
    subscriptions += parts.close.Clicked().Subscribe([this] { closeRequested.Raise(); });
    subscriptions += parts.done.Clicked().Subscribe([this] { closeRequested.Raise(); });
    Refresh();
}

void SupportScreen::Refresh() {
    // Spaces, tabs and line breaks alone count as blank, so " \n" cannot be sent.
    const bool isBlank = parts.message.GetText().find_first_not_of(" \t\n") == std::string::npos;
    Engine::Kit::SetAvailable(parts.send, !isBlank && !isSending);
    parts.message.SetInteractable(!isSending);
}

Engine::Task<> SupportScreen::Send() {
    isSending = true;
    parts.failure.Object().SetActive(false);
    Refresh();
    try {
        auto saving = save(parts.message.GetText());
        const std::filesystem::path file = co_await saving;
        parts.location.SetText(file.parent_path().string() + "/\n" + file.filename().string());
        parts.form.SetActive(false);
        parts.receipt.SetActive(true);
    } catch (const std::exception& error) {
        Engine::ErrorLog::Error(std::string("cannot save the support ticket: ") + error.what());
        // The form stays up with its text untouched, so the player can send again once `isSending`
        // has fallen.
        parts.failure.Object().SetActive(true);
    }
    isSending = false;
    Refresh();
}

} // namespace Tolva::Sdk
