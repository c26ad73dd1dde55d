#include "core/Text.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "support/ClientTest.hpp"
#include "support/Screen.hpp"
#include "support/TestServer.hpp"

#include <set>

namespace korvane::test {
namespace {

/// Goes through the sample lobby's screens and boxes and a game of each kind in one language, as a player would, and
/// gathers every line of text that shows on the way.
class Languages : public ClientTest {
protected:
    using Lines = std::set<std::string>;

    Languages() { useStandIns = true; }

    Lines walk(const std::string& locale) {
        storeDefault("facebook", ""); // so that the start screen shows again
        launch();
        get<lobby::LobbyLocaleModel>().setLocale(locale); // as a language button leaves it for the next start
        Lines lines;
        const auto look = [&] {
            settle();
            // What the server, the social network and the store say: who plays, and what a package costs.
            const auto shown = shownObjects(engine());
            std::vector<engine::DisplayObjectPtr> data;
            std::ranges::copy_if(shown, std::back_inserter(data), [](const auto& object) {
                return object->name == "scoreList" || object->name == "lobbyUsername" ||
                       core::contains(object->name, ".billing.");
            });
            for (const auto& object : shown) {
                if (std::ranges::any_of(data, [&](const auto& from) { return isWithin(object.get(), *from); }))
                    continue;
                if (const auto* image = dynamic_cast<const engine::Image*>(object.get()))
                    notePicture(*image, locale, lines);
                const std::string text = ownText(*object);
                for (const std::string_view line : core::split(text, '\n'))
                    lines.emplace(line);
            }
        };
        start();
        look();
        tapAt({60, 120}, 3.1);
        look();
        tap("textUsername");
        type("demo");
        tap("textPassword");
        type("wrong");
        press({.code = platform::KeyCode::ENTER});
        runUntil(shows("notificationMessage"));
        look();
        tap("buttonClosePopUp");
        tap("closeLogin");

        tap("facebookLogin"); // which shows every box
        runUntil(screenIs("menu"));
        look();
        for (const auto& [button, box] : {std::pair{"buttonInfo", "popUpInfo"},
                                          {"buttonSettings", "popUpSettings"},
                                          {"buttonShowPopUpFreeCoins", "popUpFreeCoins"},
                                          {"buttonScoreBoard", "popUpScoreBoard"},
                                          {"buttonBuyCredit", "popUpShopCredits"},
                                          {"brisqen", "popUpConfirmDownload"}}) {
            tap(button);
            runUntil(shows(box));
            look();
            tap(std::string(box) + "/buttonClosePopUp");
            if (find(box))
                tap(std::string(box) + "/buttonClosePopUp");
        }
        gameTitles = lobbyTitles();

        enterGame("arvelmo");
        look();
        tap("bingoButtonExit");
        runUntil(screenIs("menu"));
        enterGame("quillora");
        server.sandbox().forceRound({.outcome = "lineWin"});
        tap("buttonStart");
        runUntil(stateIs("payLines*"));
        look();
        runUntil(stateIs("askForGamble*"));
        tap("buttonGamble");
        runUntil(stateIs("bonus*"));
        look();
        tap("bonusButtonCollect");
        runUntil(stateIs("gameIdle*"));
        look();
        tap("buttonWinTable");
        for (int page = 0; page < 4; ++page) {
            look();
            tap("buttonPayTableNext");
        }
        quit();
        return lines;
    }

    /// A picture with words on it that shows in English counts as a line of its name: the logo with its motto, and a
    /// game's picture on the menu where there is one in the player's language.
    void notePicture(const engine::Image& image, const std::string& locale, Lines& lines) {
        const engine::AssetManager* assets = get<lobby::LobbyModel>().assetManager;
        const auto note = [&](const std::string& picture) {
            if (image.texture() && image.texture() == assets->texture(picture))
                lines.emplace("the picture " + picture);
        };
        for (const char* logo : {"logo", "logoSmall"})
            note(logo);
        for (const auto& game : get<lobby::GameManagerModel>().gamesConfig) {
            const std::string picture = game.name + std::string(lobby::LobbyTextureName::GAME_BUTTON_IMAGE_SUFFIX);
            if (locale == "eng" || assets->texture(picture + "@" + locale))
                note(picture);
        }
    }

    static std::string ownText(const engine::DisplayObject& object) {
        if (const auto* field = dynamic_cast<const engine::TextField*>(&object))
            return field->text();
        if (const auto* label = dynamic_cast<const engine::toolkit::Label*>(&object))
            return label->text();
        if (const auto* button = dynamic_cast<const engine::toolkit::Button*>(&object))
            return button->label();
        return "";
    }

    Lines lobbyTitles() {
        Lines titles;
        for (const auto& entry : get<lobby::LobbyLocaleModel>().localeVO.gameNames)
            titles.insert(entry.message);
        return titles;
    }

    /// A line of no words, or a name, reads the same in every language.
    bool neutral(const std::string& line) const {
        return std::ranges::none_of(line, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
               gameTitles.contains(line);
    }

    Lines gameTitles;
};

TEST_F(Languages, EveryWordThatTheSampleLobbyAndGamesShowIsInThePlayersLanguage) {
    const Lines english = walk("eng");
    ASSERT_THAT(english, testing::Contains("Pay table"));
    for (const std::string locale : {"de", "hr"}) {
        const Lines translated = walk(locale);
        std::vector<std::string> untranslated;
        std::ranges::set_intersection(english, translated, std::back_inserter(untranslated));
        std::erase_if(untranslated, [&](const std::string& line) { return neutral(line); });
        EXPECT_THAT(untranslated, testing::IsEmpty()) << locale;
    }
}

} // namespace
} // namespace korvane::test
