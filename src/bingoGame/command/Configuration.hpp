#pragma once

namespace korvane::lobby {
struct GameConfigObjectVO;
}

namespace korvane::bingoGame {

class BingoConfigModel;
class BingoNumberModel;
class BingoNumberPayModel;

/// Reads a number game's configuration file into the models. Throws, naming the key, when the file cannot be used.
struct ConfigureBingoGameWithLoadedConfig {
    const lobby::GameConfigObjectVO& loaded;
    BingoConfigModel& config;
    BingoNumberModel& numbers;
    BingoNumberPayModel& pays;

    void execute() const;
};

} // namespace korvane::bingoGame
