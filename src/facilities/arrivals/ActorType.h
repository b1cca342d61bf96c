#pragma once

// Who a mover of the customer road is and what it is doing. Stored and compared as integers.
enum class ActorType { Visitor = 0, Faimly = 1, VipVisitor = 2 };
// Drive makes the car follow the actor and blocks taps.
enum class ActorState { Drive = 0, Wait = 1, Walk = 2, Sit = 3 };
enum class ActorBehavior { Nothing = 0, Flower = 1, Angry = 2, SendAshes = 3 };
// The end station that the morgue chose for the family.
enum class AcotrDemand { Burial = 0, Cremation = 1 };
