#pragma once

// Who a mover of the customer road is.
enum class ActorType { Visitor = 0, Faimly = 1, VipVisitor = 2 };
