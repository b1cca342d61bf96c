#pragma once
// Escape on a desktop, the player's way back: it presses the close button of the panel drawn on
// top, as a tap on it would. With no panel open, or with a panel on top that has no close of its
// own (one that asks for a choice), it does nothing.
namespace engine {
class Button;
}

namespace BackKey {
// The close button Escape would press now; none when there is nothing to close.
engine::Button* TopClose();
// Presses it; false when there was none.
bool Press();
}  // namespace BackKey
