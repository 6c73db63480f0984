/*
 * Fills in the support form as a player would and reads back the ticket that it writes as a JSON
 * file in the data directory. The tests compare the visible message and the hidden fields, watch
 * the banner while the form is open, and make the save fail to see that nothing typed is lost.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/core/CompositeBool.h"
#include "engine/storage/Files.h"
#include "engine/ui/text/Text.h"
#include "game/GameTest.h"

namespace Tolva::Tests {
namespace {

using Engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;

class Support : public GameTest {
protected:
    void OpenSupport() {
        game->Dismiss();
        game->Tap("menu");
        game->Wait(0.6);
        game->Tap("support");
        game->Wait(0.1);
    }

    void Send(std::string_view message) {
        // The tap puts the cursor in the message field, so it must come before the typing.
        game->Tap("message");
        game->Type(message);
        game->Tap("send");
        game->Wait(0.1);
    }

    Engine::SceneObject& Part(const char* name) {
        // The form hangs from the persistent root and not from the UI scene, and must be open
        // before a part is looked up.
        return *game->Host().world.PersistentRoot().FindChild("Support")->FindChild(name);
    }

    Json Ticket(const char* name) { return Engine::ParseJson(Engine::ReadFile(directory.Path() / "tickets" / name)); }

    // Keeps the order of the file, so a comparison with ElementsAre checks the order of the fields
    // as well.
    static std::vector<std::pair<std::int64_t, std::string>> FieldsOf(const Json& ticket) {
        std::vector<std::pair<std::int64_t, std::string>> fields;
        for (const Json& field : ticket["custom_fields"]) {
            fields.emplace_back(field["id"], field["value"]);
        }
        return fields;
    }

    bool IsBannerEnabled() { return game->Project().adsController.IsBannerEnabled().Value(); }
};

TEST_F(Support, SavesATicketWithItsHiddenFieldsWhileTheBannerIsHeldBack) {
    // This index comes back as "12" among the hidden fields below.
    EditStore([](Engine::KeyValueStore& store) { store.SetInt("game_total_level_index", 12); });
    Launch();
    game->Dismiss();
    ASSERT_TRUE(IsBannerEnabled());

    OpenSupport();
    EXPECT_THAT(game->Buttons(), Not(Contains("send"))) << "there is nothing to send yet";
    // The quotes need escaping in JSON and the umlaut takes more than one byte, so the text must
    // survive both writing and reading.
    Send("Größe \"12\"");
    EXPECT_FALSE(IsBannerEnabled());
    EXPECT_THAT(Part("location").Get<Engine::Text>().GetText(), HasSubstr(directory.Path() / "tickets"));

    const App::ProjectInstaller& project = game->Project();
    const Json ticket = Ticket("ticket-1.json");
    EXPECT_EQ(ticket["message"], "Größe \"12\"");
    // One identifier is checked by its shape alone: 36 hex digits and dashes. The second ticket
    // must repeat all the fields, and so that identifier too.
    EXPECT_THAT(
        FieldsOf(ticket),
        ElementsAre(Pair(360026349658, project.host.application.version + " (" + project.native.AppBuildNumber() + ")"),
                    Pair(1900001936313, "Virtual device/Linux"), Pair(7981800471697, MatchesRegex("[-0-9a-f]{36}")),
                    Pair(360025776937, project.host.deviceUniqueIdentifier), Pair(360027935258, "new_user"),
                    Pair(8001961338257, "12"), Pair(12337611911697, project.adjustIdConfig.CachedAdId().value())));

    game->Tap("ok");
    game->Wait(0.1);
    EXPECT_TRUE(IsBannerEnabled());

    OpenSupport();
    Send("Another");
    // The first ticket is read again to show that the second got its own number and did not
    // overwrite it.
    EXPECT_EQ(Ticket("ticket-1.json"), ticket);
    EXPECT_EQ(Ticket("ticket-2.json")["custom_fields"], ticket["custom_fields"]);
}

TEST_F(Support, KeepsTheMessageWhenItCannotBeSaved) {
    // An earlier version at the first install turns "new_user" into "old_user".
    EditStore([](Engine::KeyValueStore& store) { store.SetString("app_clean_install_app_version", "0.9"); });
    Engine::WriteFileAtomically(directory.Path() / "tickets", "a file where the folder should be");
    // The settings map field names to ids, so "is_user_new" arrives under 5 and "idfa" under 3.
    // The latter is empty because the advertising id is switched off.
    Launch(R"({"support": {"url": "https://help.example", "fields": {"is_user_new": 5, "idfa": 3}},
               "native": {"has_advertising_id": false}})");
    OpenSupport();
    Send("Help");
    EXPECT_TRUE(Part("failure").IsActiveInHierarchy());
    EXPECT_THAT(game->Buttons(), Not(Contains("ok")));

    // With the obstacle gone, "send" is tapped again without any typing, so the text must still be
    // in the form. The ticket is number 1: the failed attempt used up no number.
    std::filesystem::remove(directory.Path() / "tickets");
    game->Tap("send");
    game->Wait(0.1);
    const Json ticket = Ticket("ticket-1.json");
    EXPECT_EQ(ticket["message"], "Help");
    EXPECT_EQ(ticket["account"]["url"], "https://help.example");
    EXPECT_THAT(FieldsOf(ticket), testing::IsSupersetOf({Pair(5, "old_user"), Pair(3, "")}));
}

} // namespace
} // namespace Tolva::Tests
