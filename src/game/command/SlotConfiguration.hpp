#pragma once

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {
struct GameConfigObjectVO;
}

namespace korvane::game {

class BonusModel;
class PayLineModel;
class SlotConfigModel;
class SlotReelsModel;
class WinLineBoxManager;

/// Reads a slot game's configuration file into the models. Throws, naming the key, when the file cannot be used.
struct ConfigureSlotGameWithLoadedConfig {
    const lobby::GameConfigObjectVO& loaded;
    core::Logger& logger;
    SlotConfigModel& config;
    PayLineModel& payLines;
    SlotReelsModel& reels;
    BonusModel& bonus;
    WinLineBoxManager& boxes;

    void execute() const;
};

} // namespace korvane::game
