#pragma once

// The hub's phase; touch input is read only in Play.
enum class GamePhase { Prepare = 0, Start = 1, Play = 2, GameOver = 3, DoNothing = 4 };
