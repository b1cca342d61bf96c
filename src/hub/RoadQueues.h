#pragma once
// The road's queues, read once a second for the waits of the headless summary.
namespace road_queues {
// Every family standing in a facility's queue has waited one more second for that facility.
void Sample();
}  // namespace road_queues
