/*
 * Sends the start and the collect of a round over the game channel, and turns the start's reply
 * into a `DrawResponseVO`. A start reads the picks and the total bet from the models at the moment
 * of the request. Its reply goes through `readDraw` first, so a reply that throws there never
 * reaches the command that applies a draw.
 */
#include "bingoGame/service/RoundServices.hpp"

#include "bingoGame/command/Draw.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/vo/DrawResponse.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"
#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "game/model/vo/Reply.hpp"
#include "lobby/model/CreditModel.hpp"

namespace korvane::bingoGame {

namespace {

constexpr game::RoundCommands START{.paid = "/bingogame/start", .free = "/bingogame/freestart"};

} // namespace

DrawResponseVO readDraw(const core::Json& reply) {
    const core::Json& response = game::requireObject(reply, "data.response");
    DrawResponseVO draw;
    core::fill(draw.gsid, core::at(reply, "data.gsid"));
    draw.credits = game::requireAmount(response, "creditsObject.credits");
    draw.totalWin = game::requireAmount(response, "creditsObject.totalWin");
    core::fill(draw.drawResult.drawResultVector, game::requireList(response, "bingoServerDrawResult", 1));
    // The limit itself still passes: 1000 numbers are read, 1001 throw.
    if (draw.drawResult.drawResultVector.size() > MAX_NUMBERS)
        throw game::BadReply("it draws too many numbers");
    core::fill(draw.wonNumbers.wonNumbersVector, core::at(response, "bingoServerWonNumbers"));
    core::fill(draw.specialWin, core::at(response, "specialWin"));
    core::fill(draw.bingoTotalWin, core::at(response, "bingoTotalWin"));
    core::fill(draw.freeSpin, core::at(response, "freeSpin"));
    return draw;
}

void BingoStartGameService::request(bool free) {
    // Without picks in the model, the server is sent an empty list.
    const SelectedNumberVO picks = _numbers.selectedNumbers.value_or(SelectedNumberVO());
    _channel.requestRound(
        START, free, {{"selectedNumbers", picks.selectedNumbers}, {"totalBet", _credits.totalBet()}},
        [this](const core::Json& reply) { _commands.execute<BingoStartGameResponseReceivedCommand>(readDraw(reply)); });
}

void BingoCollectService::collectGame() {
    _channel.send("/bingogame/collect", core::Json::object());
}

} // namespace korvane::bingoGame
