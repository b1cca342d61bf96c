#pragma once

// How the panel manager treats a panel: a regular one pauses when hidden and resumes when shown
// again; a fixed one is entered once and never paused, resumed or exited on hide; a pop-up is
// entered at every show and exited at every hide.
enum class UIShowType { Normal = 0, Fixed = 1, PopUp = 2 };
