/*
 * Drives the client through login, sharing, inviting and the score board, with a scripted social
 * network and a sandbox server on the other side. A test sets the outcome for an operation, raises
 * a signal or clicks a button, and then compares the operations asked for, the requests sent, the
 * model and the screen. Answers and replies can be held back and released later, which puts a
 * logout or another request in between. Recordings and cleared lists mark the point from which a
 * test counts.
 */
#include "engine/controls/toolkit/List.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "social/SocialTest.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/service/FacebookService.hpp"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using social::FacebookModel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Facebook : SocialTest {
    // Gives one string for each row, name first and score after a blank, in the list's order. The
    // score board has to be open.
    std::vector<std::string> scoreRows() {
        const auto& list = shown<engine::toolkit::List>("popUpScoreBoard/scoreList");
        std::vector<std::string> rows;
        for (std::size_t index = 0; index < list.itemCount(); ++index)
            rows.push_back(list.item(index).label + ' ' + list.item(index).accessoryLabel);
        return rows;
    }

    // Builds the expected text from the client's own wording, so the tests depend on the figures
    // and not on the phrase. The figures go in as given, without padding.
    std::string waitNotice(const std::string& hours, const std::string& minutes) {
        return core::replacedFirst(core::replacedFirst(lobbyText("postOnWallReady"), "%hours", hours), "%minutes",
                                   minutes);
    }
};

TEST_F(Facebook, TheButtonLogsInAndSoDoesEachStartUntilALogout) {
    logInWithFacebook();
    EXPECT_EQ(server.lastRequest("/login-facebook")["data"]["facebook_timezone"], "1");
    // No button is clicked after this restart: the login kept from the first run has to lead to
    // the menu.
    restart();
    runUntil(screenIs("menu"));
    EXPECT_FALSE(get<lobby::Preloader>().shown());

    raise<lobby::LogoutRequested>();
    EXPECT_FALSE(network().accessToken());
    restart();
    run(1);
    EXPECT_EQ(screen(), "lobby");
    // One request came from the button and one from the first restart. The restart after the
    // logout added none.
    EXPECT_EQ(server.requestsOf("/login-facebook").size(), 2u);
}

TEST_F(Facebook, TheProfileGoesToTheServerWithoutTheToken) {
    launch();
    network().outcomes[Ask::Open].kind = Kind::SessionInfo;
    // Two fields are missing, and the time zone is a fraction, which has to reach the server as
    // the text "5.5" and not rounded.
    alterAnswer(Ask::Profile, [](Json& profile) {
        profile.erase("email");
        profile.erase("picture");
        profile["timezone"] = 5.5;
    });
    // Recorded before the login, so that the list holds its operations from the first one on.
    const auto& asked = record(network().asked);
    logInWithFacebook();

    EXPECT_THAT(asked, ElementsAre(Ask::Open, Ask::Profile, Ask::Permissions, Ask::Friends));
    const Json sent = server.lastRequest("/login-facebook")["data"];
    EXPECT_EQ(sent["facebok_name"], "Robin Ashgrove");
    EXPECT_EQ(sent["facebook_timezone"], "5.5");
    // at() throws on a key that is absent, so this asks for fields that are sent as null, not left
    // out.
    EXPECT_TRUE(sent.at("email").is_null() && sent.at("facebook_picture").is_null());
    // value() throws if the login brought no token, so the search below cannot pass for want of
    // one.
    const std::string token = get<FacebookModel>().loginResponse.value().facebookToken.value();
    EXPECT_THAT(log + Json(server.requests).dump(), Not(HasSubstr(token)));
}

TEST_F(Facebook, AStoredLoginThatComesToNothingLeavesTheStartScreen) {
    expectWarning("uncought facebook login response");
    // An empty kind stands for an operation that has no outcome at all. The profile case needs the
    // session to open first, so it fails one step later than the others.
    const std::pair<Ask, std::optional<Kind>> cases[] = {{Ask::Open, Kind::Cancelled},
                                                         {Ask::Open, Kind::Failed},
                                                         {Ask::Open, Kind::Disabled},
                                                         {Ask::Open, std::nullopt},
                                                         {Ask::Profile, Kind::Failed}};
    storeDefault("facebook", "facebookAutoLoginTrue");
    for (const auto& [operation, kind] : cases) {
        quit();
        // The outcomes are set between launch and start, so that they are in place when the stored
        // login asks for them.
        launch();
        if (kind)
            network().outcomes[operation].kind = *kind;
        else
            network().outcomes.erase(operation);
        // Held answers freeze the login halfway, which makes the preloader observable before the
        // outcome arrives.
        network().answers.hold();
        start();
        // Without an outcome for opening the session, the preloader is not expected even while
        // answers are held.
        EXPECT_EQ(get<lobby::Preloader>().shown(), kind.has_value());
        network().answers.release();
        settle();
        EXPECT_FALSE(get<lobby::Preloader>().shown());
        EXPECT_EQ(screen(), "lobby");
    }
    EXPECT_THAT(server.requestsOf("/login-facebook"), IsEmpty());

    // Undoes the failure of the last case, to show that the button still logs in after all of
    // them.
    network().outcomes[Ask::Profile].kind = Kind::Completed;
    logInWithFacebook();
}

TEST_F(Facebook, AProfileThatCannotBeHadGivesThePasswordFormBack) {
    start();
    settle();
    const auto& enabled = record<lobby::LoginEnabled>();
    alterAnswer(Ask::Profile, [](Json& profile) { profile.erase("id"); });
    // The first pass gets a profile without an id, the second has no graph to ask. Both have to
    // end with the form enabled.
    for (const bool graphAvailable : {true, false}) {
        network().graphAvailable = graphAvailable;
        click("facebookLogin");
        EXPECT_TRUE(enabled.back().enabled);
    }
    // Two events for each of the two clicks, and the loop has checked that the last one of each
    // enables the form.
    EXPECT_EQ(enabled.size(), 4u);
    EXPECT_THAT(server.requestsOf("/login-facebook"), IsEmpty());
}

TEST_F(Facebook, AScoreBoardThatWaitsForThePermissionToPublishOpensOnceItIsGranted) {
    expectWarning("user rejected publish");
    logInWithFacebook();
    // The pending flag has to be down after a refusal as well as after a grant, or a later grant
    // could open a board that nobody is waiting for.
    const auto askToPublish = [this] {
        get<FacebookModel>().scoreBoardPending = true;
        get<social::IFacebookService>().requestPublishPermission();
        settle();
        EXPECT_FALSE(get<FacebookModel>().scoreBoardPending);
    };
    askToPublish();
    EXPECT_FALSE(find("popUpScoreBoard"));

    // The new answer names the publishing permission alone. The email permission is still granted
    // at the end, so an answer adds to the known ones and does not replace them.
    alterAnswer(Ask::Permissions, [](Json& reply) {
        reply["data"] = {{{"permission", "publish_actions"}, {"status", "granted"}}};
    });
    askToPublish();
    EXPECT_TRUE(find("popUpScoreBoard"));
    EXPECT_EQ(get<FacebookModel>().getPermissionStatus("email"), "granted");
}

TEST_F(Facebook, AGuestsSocialButtonsDoNothing) {
    logInAsGuest();
    const auto& asked = record(network().asked);
    const auto& shownBoxes = record<lobby::ShowNotification>();
    // The login has run commands of its own, and their lines would spoil the search for
    // "Executing" below.
    log.clear();
    raise<lobby::ShowPopUpFreeCoinsClicked>();
    raise<lobby::InviteFriendsClicked>();
    raise<lobby::ShareOnWallClicked>();
    raise<lobby::ScoreBoardClicked>();
    raise<lobby::CollectBonusClicked>();
    raise<lobby::RestoreInAppPurchaseClicked>();
    EXPECT_TRUE(asked.empty() && shownBoxes.empty());
    EXPECT_THAT(log, Not(HasSubstr("Executing")));
}

TEST_F(Facebook, LogoutForgetsThePlayerAndDropsLateAnswers) {
    logInWithFacebook();
    raise<lobby::ShareOnWallClicked>();
    auto& model = get<FacebookModel>();
    // Taken before the logout, to show later that the model lets go of its list without emptying
    // it for others who hold it.
    const auto friends = model.friendsVOS();
    ASSERT_TRUE(model.postOnWallReadyFromDate);
    EXPECT_EQ(model.getPermissionStatus("email"), "granted");

    // From here on, the login data and the invitation stay unanswered until the logout is through.
    network().answers.hold();
    get<social::IFacebookService>().requestLoginData();
    raise<lobby::InviteFriendsClicked>();
    raise<lobby::LogoutRequested>();
    // Emptied after the logout and before the answers, so that a request found below can only come
    // from a late answer.
    server.requests.clear();
    network().answers.release();
    settle();

    EXPECT_THAT(server.commands(), IsEmpty());
    EXPECT_FALSE(model.sessionOpened || model.accessToken || model.profile || model.loginResponse ||
                 model.postOnWallReadyFromDate || model.friendsVOS());
    EXPECT_EQ(model.getPermissionStatus("email"), "unknown");
    EXPECT_EQ(friends->at(0).score, 1'284'500);
    // A friend who is added after the logout gets "/" for a score, which shows that the scores of
    // the last login are gone too.
    model.addFriends(
        std::make_shared<std::vector<social::FacebookFriendVO>>(1, social::FacebookFriendVO{.id = "1001"}));
    EXPECT_EQ(model.friendsVOS()->at(0).scoreGetter(), "/");
}

TEST_F(Facebook, TheScoreBoardShowsTheFriendsWithPicturesAndScores) {
    // One friend loses the score and has to show 0. Another gets 12.7, which has to show as 12,
    // the fraction dropped and not rounded up.
    server.alterReplies("/scores-social", [](Json& reply) {
        reply["data"]["social"]["scores"].erase("1004");
        reply["data"]["social"]["scores"]["1005"]["creditAmount"] = 12.7;
    });
    logInWithFacebook();
    store.requests.clear();
    click("buttonScoreBoard");
    EXPECT_THAT(scoreRows(), ElementsAre("Marisol Venn 1,284,500", "Tobias Okarro 742,300", "Ines Halvard 395,150",
                                         "Dario Lindqvar 0", "Wren Takemori 12"));
    // Stops the test if too few pictures were asked for, since the loop below would pass on an
    // empty list.
    ASSERT_GE(store.requests.size(), 5u);
    // The part of the address from "/assets" on has to exist in the store. An address without it
    // makes substr throw, which fails the test too.
    for (const auto& request : store.requests)
        EXPECT_TRUE(store.get(request.url.substr(request.url.find("/assets")))) << request.url;
}

TEST_F(Facebook, TheScoreBoardOutlastsMissingFriendsAndLatePictures) {
    launch();
    // A copy of the full answer, kept because the next line cuts the original down.
    const auto whole = network().outcomes[Ask::Friends];
    alterAnswer(Ask::Friends, [](Json& reply) { reply.erase("data"); });
    alterAnswer(Ask::Permissions, [](Json& reply) { reply.erase("data"); });
    const auto& permissions = record<lobby::FacebookPermissionsDataReceived>();
    logInWithFacebook();
    click("buttonScoreBoard");
    EXPECT_THAT(scoreRows(), IsEmpty());
    // Without friends there is nobody to ask scores for, so that request is left out.
    EXPECT_TRUE(permissions.empty() && server.requestsOf("/scores-social").empty());

    // Keeps the pictures on their way while the friends arrive, so the rows have to fill without
    // them.
    store.hold();
    network().outcomes[Ask::Friends] = whole;
    get<social::IFacebookService>().getFriends();
    settle();
    ASSERT_EQ(scoreRows().size(), 5u);
    EXPECT_EQ(scoreRows()[0], "Marisol Venn 1,284,500");
    // Draws the board while its pictures are still missing.
    pixels();
    click("popUpScoreBoard/buttonClosePopUp");
    // The pictures now arrive for a board that is closed, and the test passes if the client gets
    // through that.
    store.release();
    settle();
}

TEST_F(Facebook, SharingAndInvitingPayOnceAndThenSayHowLongToWait) {
    logInWithFacebook();
    for (const char* button : {"buttonShareFreeCoins", "buttonInviteFriends"}) {
        click("buttonShowPopUpFreeCoins");
        click(button);
        EXPECT_FALSE(find("popUpFreeCoins"));
    }
    run(COUNT_SECONDS);
    // The sum of 5,000 for the share and 10,000 for the invitation.
    EXPECT_EQ(shownBalance(), START_BALANCE + 15'000);
    // Leaves only the last digit of the seconds open, since the simulated clock has moved on a
    // little by the time of the deposit.
    EXPECT_THAT(deposits().at(0)["data"]["utcString"].get<std::string>(),
                testing::MatchesRegex("Tue Mar 5 00:00:0. 2024 UTC"));

    // Both dates come with the hello.
    restart();
    runUntil(screenIs("menu"));
    // One hour passes, and the seconds since the rewards come off as well. This is why 59 minutes
    // are shown below and not a full hour.
    wallClock.time += 1h;
    run(1);
    click("buttonShowPopUpFreeCoins");
    click("buttonShareFreeCoins");
    EXPECT_EQ(notice(), waitNotice("2", "59"));
    raise<lobby::InviteFriendsClicked>();
    EXPECT_EQ(notice(), waitNotice("22", "59"));
    // Still the two deposits from before the restart: a refused attempt sends nothing.
    EXPECT_EQ(deposits().size(), 2u);
}

TEST_F(Facebook, TheWaitIsToldInWholeHoursAndEndsAfterItsLastMillisecond) {
    logInWithFacebook();
    auto& asked = record(network().asked);
    auto& model = get<FacebookModel>();
    // Passed by 1 ms, the wait is over and both dialogs open. At exactly 0 ms it still holds and
    // tells 0 and 0. Hours are not turned into days, so 26 and 1000 stay as they are.
    const std::pair<std::chrono::milliseconds, std::string> cases[] = {{-1ms, ""},
                                                                       {3h + 7min, waitNotice("3", "7")},
                                                                       {26h + 5min, waitNotice("26", "5")},
                                                                       {1000h, waitNotice("1000", "0")},
                                                                       {0ms, waitNotice("0", "0")}};
    for (const auto& [left, expected] : cases) {
        asked.clear();
        model.postOnWallReadyFromDate = model.inviteFriendReadyFromDate = wallClock.time + left;
        get<lobby::ShareOnWallClicked>().dispatch();
        get<lobby::InviteFriendsClicked>().dispatch();
        EXPECT_EQ(notice(), expected);
        // Either both operations are asked for or none, because both dates are set alike.
        EXPECT_EQ(asked.size(), expected.empty() ? 2u : 0u);
    }

    // The first date carries an offset, and 01:00 at +01:00 is midnight UTC. The second cannot be
    // read and has to leave the date from the last case, which had 0 ms left.
    get<lobby::UpdateFacebookModelWithSocialData>().dispatch(
        {.inviteFriendReadyFromDate = "2024-03-06T01:00:00+01:00", .postOnWallReadyFromDate = "soon"});
    EXPECT_EQ(model.postOnWallReadyFromDate, wallClock.time);
    EXPECT_EQ(core::utcText(model.inviteFriendReadyFromDate.value()), "Wed Mar 6 00:00:00 2024 UTC");
}

TEST_F(Facebook, ADialogThatIsNotCompletedEarnsNothing) {
    logInWithFacebook();
    auto& asked = record(network().asked);
    for (const Kind kind : {Kind::Cancelled, Kind::Failed}) {
        asked.clear();
        network().outcomes[Ask::Invite].kind = network().outcomes[Ask::Share].kind = kind;
        raise<lobby::InviteFriendsClicked>();
        raise<lobby::ShareOnWallClicked>();
        // The friends are asked for after the invitation even though its dialog was not completed.
        // No such request follows the share.
        EXPECT_THAT(asked, ElementsAre(Ask::Invite, Ask::Friends, Ask::Share));
    }
    EXPECT_THAT(deposits(), IsEmpty());
}

TEST_F(Facebook, EveryDepositGetsItsReplyWhateverComesBetween) {
    logInWithFacebook();
    const auto& credits = record<lobby::SocialCreditObjectReceived>();
    // With the replies held, three requests are open together, and the scores' reply comes among
    // those of the deposits.
    server.holdReplies();
    raise<lobby::ScoreBoardClicked>();
    raise<lobby::InviteFriendsClicked>();
    raise<lobby::ShareOnWallClicked>();
    server.releaseReplies();
    run(COUNT_SECONDS);
    EXPECT_EQ(credits.size(), 2u);
    EXPECT_EQ(shownBalance(), START_BALANCE + 15'000);
}

// Refused alike, two rewards get the same reply; a credit that comes again is not the next reward's.
TEST_F(Facebook, ARewardsCreditThatComesTwiceIsNotTakenForTheNextRewards) {
    // The warning is allowed, not required, so the test rests on the balances alone.
    allowWarning("A deposit reply came twice");
    logInWithFacebook();
    server.holdReplies();
    server.repeatNext("/deposit-social");
    raise<lobby::InviteFriendsClicked>();
    raise<lobby::ShareOnWallClicked>();
    server.releaseReplies();
    run(COUNT_SECONDS);
    // The server's own balance is checked first, so that the comparison after it cannot pass with
    // both sides wrong alike.
    EXPECT_EQ(server.balance(), START_BALANCE + 15'000);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(Facebook, ACreditWithoutAWholeBalanceMovesNothing) {
    allowWarning("The balance of a deposit's reply is passed over");
    logInWithFacebook();
    // In turn: no amount, a fraction, a negative number, a text, and 2^53 + 1, which a double
    // cannot hold exactly.
    for (const Json& balance : {Json(), Json(1234.5), Json(-5000), Json("777777"), Json(9007199254740993)}) {
        SCOPED_TRACE(core::jsonText(balance));
        server.alterReplies("/deposit-social", [&balance](Json& reply) {
            Json& credit = reply["data"]["creditChanged"];
            if (balance.is_null())
                credit.erase("creditAmount");
            else
                credit["creditAmount"] = balance;
        });
        // Ends the wait that the previous pass started, without which the next share would be
        // turned down before any deposit.
        get<FacebookModel>().postOnWallReadyFromDate.reset();
        raise<lobby::ShareOnWallClicked>();
        run(COUNT_SECONDS);
        EXPECT_EQ(shownBalance(), START_BALANCE);
        // The wait starts again although the balance was passed over, so the rest of the reward
        // still counts.
        EXPECT_TRUE(get<FacebookModel>().postOnWallReadyFromDate);
    }
}

TEST_F(Facebook, ADeviceWithoutSocialNetworkAndStoreIgnoresTheirButtons) {
    useStandIns = false;
    storeDefault("facebook", "facebookAutoLoginTrue");
    start();
    settle();
    click("facebookLogin");
    click("buttonGuestLogin");
    run(1);
    for (const char* button : {"buttonBuyCredit", "buttonShowPopUpFreeCoins", "buttonScoreBoard", "buttonLogout"})
        click(button);
    // The complete list: neither the stored login nor the button led to a Facebook login, and the
    // store's and the social buttons sent nothing.
    EXPECT_THAT(server.commands(), ElementsAre("/device", "/login-guest", "/hello", "/logout"));
}

} // namespace
} // namespace korvane::test
