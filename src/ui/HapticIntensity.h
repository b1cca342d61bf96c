/*
 * Haptics::LevelOf casts a step number from 0 to 2 straight to these values, so they must keep
 * their numbers.
 */
#pragma once

enum class HapticIntensity { Light = 0, Medium = 1, Heavy = 2 };
