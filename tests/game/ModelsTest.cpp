/*
 * Tests three models without a running game: the texts and message queue of the info bar, the
 * counters of a free-spin series, and the pay table. Time moves only when a test advances the
 * clock, so the order and moment of each message are exact. Signals are written into plain lists
 * or strings, which are then compared as a whole, so an extra or missing one fails too.
 */
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/vo/Pays.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "support/ModelTest.hpp"

namespace korvane::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

struct GameLocale : test::ModelTest {
    // Both signals stand before the locale because members are built in the order of declaration
    // and the locale's constructor receives them.
    GameIDUpdated idUpdated;
    InfoStatusMessageUpdated messageUpdated;
    GameLocaleModel locale{logger, tweenClock, idUpdated, messageUpdated};
    std::vector<std::string> shown;

    GameLocale() {
        messageUpdated.add(scope, [this](const MessageVO& bar) { shown.push_back(bar.message); });
    }

    /// What the bar has shown since the last call, after that much more time.
    std::vector<std::string> after(double seconds) {
        tweenClock.advance(seconds);
        return std::exchange(shown, {});
    }
};

TEST_F(GameLocale, ATimedMessageHoldsTheBarAndThoseWaitingFollowInOrder) {
    locale.addMessageToQueue("Ništa", {.duration = 3});
    locale.addMessageToQueue("a", {.repeat = true});
    locale.addMessageToQueue("b");
    EXPECT_THAT(after(2.9), ElementsAre("NIŠTA"));
    // At three seconds the timed message ends. "A" has no duration and does not hold the bar, so
    // "B" follows at once. Texts come out in capitals, including letters outside ASCII.
    EXPECT_THAT(after(0.1), ElementsAre("A", "B"));
    locale.addMessageToQueue("c");
    EXPECT_THAT(after(10), ElementsAre("C"));
}

TEST_F(GameLocale, RepeatingMessagesAlternateUntilOneClearsTheQueue) {
    locale.addMessageToQueue("a", {.duration = 1, .repeat = true});
    locale.addMessageToQueue("b", {.duration = 1, .repeat = true});
    for (int second = 0; second < 4; ++second)
        tweenClock.advance(1);
    // "A" shows at once and is due again before "B", which joined later, so it also shows at
    // second 1. After that they take turns at seconds 2, 3 and 4.
    EXPECT_THAT(after(0), ElementsAre("A", "A", "B", "A", "B"));
    locale.addMessageToQueue("spin", {.clear = true});
    // Clearing drops both repeating messages, so nothing follows in the next ten seconds.
    EXPECT_THAT(after(10), ElementsAre("SPIN"));

    locale.addMessageToQueue("a", {.duration = 1, .repeat = true});
    locale.destroy();
    EXPECT_THAT(after(10), ElementsAre("A"));
}

TEST_F(GameLocale, FillsAPlaceholderOnceAndLogsWhatIsMissing) {
    locale.showInfo("early");
    // Two entries share the id "win" and the later one counts. Only its first "%n" is filled in
    // below.
    locale.localeVO = GameLocaleVO{.infoStatus = {{"win", "old"}, {"win", "%n and %n"}}};
    locale.showInfo("win", {{"%n", "5"}});
    // Each lookup finds nothing, so all three run and each logs its warning; a hit would skip the
    // ones after it.
    EXPECT_FALSE(locale.infoEntry("a") || locale.popUpText("win") || locale.displayText("c"));
    EXPECT_THAT(shown, ElementsAre("5 AND %N"));
    EXPECT_THAT(warnings, ElementsAre("missing message for id: early", "missing messageVO for id: a",
                                      "missing popup for id: win", "missing popup for id: c"));
}

TEST_F(GameLocale, AnnouncesANewGameIdOnceItHasThePrefix) {
    idUpdated.add(scope, [this](const GameIDVO& id) { shown.push_back(id.gameID); });
    // There is no prefix yet, so this id is kept without an announcement.
    locale.setGsid("1");
    locale.localeVO = GameLocaleVO{.gameIDPrefix = "No. "};
    EXPECT_EQ(locale.gsid(), "No. 1");
    // "1" is already set and the second "2" changes nothing, which leaves one announcement.
    for (const char* id : {"1", "2", "2"})
        locale.setGsid(id);
    EXPECT_THAT(shown, ElementsAre("No. 2"));
    locale.destroy();
    EXPECT_THAT(locale.gsid(), IsEmpty());
}

using FreeSpinCounters = test::ModelTest;

TEST_F(FreeSpinCounters, FollowTheServersReportsThroughARetrigger) {
    injector.singletons<FreeSpinModel, FreeSpinActive, FreeSpinUpdated, ShowFreeSpinPopUp, ShowExtraScatterPopUp>();
    auto& series = get<FreeSpinModel>();
    std::string heard;
    get<FreeSpinActive>().add(scope, [&](const FreeSpinActiveVO& mode) { heard += mode.active ? "on " : "off "; });
    get<FreeSpinUpdated>().add(scope, [&](const FreeSpinUpdatedVO& mode) {
        heard += mode.active ? fmt::format("{}/{} ", series.played(), series.freeSpinTotalWon()) : "- ";
    });

    // No series is active, so the update is heard as "-". The count of 1 it leaves behind is back
    // at 0 when the series starts.
    series.updateFS(0, 0);
    EXPECT_EQ(series.played(), 1);
    series.updateFS(2, 2);
    EXPECT_TRUE(series.firstFreeSpin());
    // The second argument adds to the total, 2 + 3 = 5. The played count rises by one for each
    // report and is not worked out from the spins left, hence 2/5 even with none left.
    series.updateFS(4, 3);
    series.updateFS(0);
    EXPECT_TRUE(series.active() && series.lastFreeSpin());
    series.extraScatter = "A";
    series.endFS();
    EXPECT_FALSE(series.extraScatter);
    series.updateFS(1, 1);
    // Tearing down raises nothing, so the record ends with the new series still on.
    series.destroy();
    EXPECT_EQ(heard, "- on 0/2 1/5 2/5 off - on 0/1 ");
}

TEST(PayTable, IsReadByItemNameAndNamesWhatItLacks) {
    SymbolPaysVO table{.symbols = {{.name = "A", .pays = {{5, 100}, {3, 10}, {4, 0}}}}};
    table.abstractVO.addSymbolForID("A", "seven");
    // "W" has a name but no row of pays, so "crown" fails later than "bell", which has no id at
    // all.
    table.abstractVO.addSymbolForID("W", "crown");
    const SymbolPayVO& seven = table.getSymbolByName("seven");
    EXPECT_EQ(seven.getRootWin(5), 100);
    EXPECT_EQ(seven.getRootAmount(), 3);

    const auto fails = [](const char* text) { return ThrowsMessage<std::out_of_range>(StrEq(text)); };
    // A pay of 0 is treated like a missing one.
    EXPECT_THAT([&] { seven.getRootWin(4); }, fails("No root value for 4"));
    EXPECT_THAT([&] { table.getSymbolByName("crown"); }, fails("there is no Symbol Pay VO for itemName: crown"));
    EXPECT_THAT([&] { table.getSymbolByName("bell"); }, fails("no id for itemName: bell"));
    EXPECT_THAT([&] { table.abstractVO.getSymbolNameForID("Z"); }, fails("no itemName for id: Z"));
}

} // namespace
} // namespace korvane::game
