#include "facilities/arrivals/ActorModel.h"

#include "facilities/arrivals/Actor.h"

void ActorModel::FaimlyClick() {
  for (const auto& member : familys)
    if (Actor* a = member.get()) a->Clicked();
}
