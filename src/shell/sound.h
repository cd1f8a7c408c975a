#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

class Game;

// Where a requested sound lives: the current directory followed by the name
// as requested (its leading backslash is the directory separator), letter
// case ignored. A player who starts the game from elsewhere still hears it:
// when the current directory has no such file the game's own assets folder
// is searched the same way.
std::optional<std::filesystem::path> FindSoundFile(const std::filesystem::path& currentDir,
                                                   std::string_view requested,
                                                   const std::filesystem::path& assetsDir);

// The last call of a dive tick: plays the hurt sound if one is due.
void PlayOuch(Game& g);
