#pragma once

// Where a managed panel stands: never shown or exited, shown, or hidden.
enum class UIStatus { None = 0, Show = 1, Hide = 2 };
