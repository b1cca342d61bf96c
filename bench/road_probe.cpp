// A state dump of the late site, run by hand to find what holds the road up: every few minutes
// of game time the counters, each facility's queues and seats, the bearer crews away from the
// lounge with the coffins they carry (and, late in the run, every mover touching them, with its
// speed, yield and weight), the cemetery's busy rows and the bus line.
//   road_probe [seconds=3600] [every=300] [touching-from=2700]
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "facilities/final_rest/BusStation.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/WhiteCar.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace fs = std::filesystem;
namespace {
template <class T>
int I(T v) {
  return static_cast<int>(v);
}
long long L(int64_t v) { return static_cast<long long>(v); }
template <class T>
T* Find() {
  return engine::GameObject::FindObjectOfType<T>();
}
}  // namespace

namespace {
double touchingFrom = 2700;  // game seconds from which the movers at each coffin are listed

void Dump(roadrun::Road& road) {
  std::printf("t=%.0f spawned=%lld parked=%lld served=%lld seated=%lld dressed=%lld buried=%lld cremated=%lld departed=%lld angry=%lld people=%d alive=%d\n",
              road.seconds(), L(Counters::Get("spawned")), L(Counters::Get("parked")),
              L(Counters::Get("served_reception")), L(Counters::Get("seated_church")),
              L(Counters::Get("dressed")), L(Counters::Get("buried")),
              L(Counters::Get("cremated")), L(Counters::Get("departed")),
              L(Counters::Get("left_angry")), roadrun::Road::People(), roadrun::Road::Alive());
  {
    // What the scene holds: a count that climbs hour on hour is a leak.
    std::map<std::string, int> names;
    road.engine().ForEachObject([&](engine::GameObject* go) {
      std::string n = go->name();
      n = n.substr(0, n.find_first_of("_0123456789"));
      ++names[n];
    });
    std::vector<std::pair<int, std::string>> top;
    for (const auto& [n, c] : names) top.emplace_back(c, n);
    std::sort(top.rbegin(), top.rend());
    std::printf("  objects %zu behaviours %zu:", road.engine().objectCount(), road.engine().behaviourCount());
    for (size_t i = 0; i < top.size() && i < 10; ++i) std::printf(" %s=%d", top[i].second.c_str(), top[i].first);
    std::printf("\n");
  }
  if (auto* hw = Find<HighWay>()) std::printf("  highway queue %zu\n", hw->visitorList.size());
  if (auto* p = Find<ParkingLot>()) std::printf("  parking %d/%zu builds %zu\n", p->UsedSpaces(), p->parkingSeat.size(), p->builds.size());
  if (auto* r = Find<Reception>()) {
    std::printf("  reception desks %zu lanes:", r->seatActors.size());
    for (auto& l : r->actors) std::printf(" %zu", l.size());
    std::printf(" recActors %zu churchFull %d\n", r->receptionActors.size(), I(Church::full));
  }
  if (auto* c = Find<Church>()) std::printf("  church pews %d/%zu\n", c->UsedPews(), c->seatActors.size());
  if (auto* m = Find<Morgue>()) {
    int busy = 0;
    for (auto& d : m->dressingRooms) busy += d->actor ? 1 : 0;
    std::printf("  morgue rooms %d/%zu door %zu findMen %zu findmening %d\n", busy, m->dressingRooms.size(), m->actors.size(), m->findMen.size(), I(m->findmening));
  }
  if (auto* s = Find<StaffLounge>()) {
    std::map<int, int> st;
    int benches = 0;
    for (auto& l : s->lounges) for (auto& b : l.loungeSeats) { if (b.unlock) { ++benches; st[I(b.blackMenState)]++; } }
    std::printf("  lounge crews %zu notSeat %zu newCreate %zu benches %d states:", s->blackMen.size(), s->blackMenNotSeat.size(), s->blackMenNewCreate.size(), benches);
    for (auto [k, v] : st) std::printf(" %d:%d", k, v);
    std::printf(" goHome %d goSeat %d coffinUp %d\n", I(s->isBlackMenGoHome), I(s->blackMenGoSeat), I(s->coffinUp));
  }
  if (auto* s = Find<StaffLounge>()) {
    int ci = 0;
    for (auto& crew : s->blackMen) {
      bool seated = false;
      for (auto& l : s->lounges) for (auto& b : l.loungeSeats) if (b.blackMen == crew) seated = true;
      for (auto& c : s->blackMenNotSeat) if (c == crew) seated = true;
      if (!seated) {
        std::printf("   crew %d (%zu):", ci, crew->size());
        for (auto& r : *crew) {
          Actor* a = r.get();
          if (!a) { std::printf(" dead"); continue; }
          auto p = a->transform()->position();
          auto* par = a->transform()->parent();
          std::printf(" [%s act=%d par=%s pos=%.1f,%.1f path=%d acts=%zu st=%d]", a->gameObject()->name().c_str(), I(a->gameObject()->activeInHierarchy()),
                      par ? par->gameObject()->name().c_str() : "-", p.x, p.z, a->GetPathCount(), a->action.size(), I(a->actorState));
        }
        std::printf("\n");
      }
      ++ci;
    }
    for (Actor* a : engine::GameObject::FindObjectsOfType<Actor>())
      if (a->actorModel && a->actorModel->lifters && !a->actorModel->lifters->empty()) {
        auto p = a->transform()->position();
        Actor* v = a->relatedPerson.get();
        auto near = [&](Actor* x) {
          if (!x) return;
          auto xp = x->transform()->position();
          std::printf("      %s spd=%.2f stop=%d daze=%.2f w=%.2f car=%.0f pos=%.2f,%.2f path=%d next=%.2f,%.2f layer=%d\n", x->gameObject()->name().c_str(), x->speed, I(x->stopMove), x->cueDazeTime, x->meetWeight, x->carWight, xp.x, xp.z, x->GetPathCount(), x->PathZero() ? 0.f : x->pathNode.front().x, x->PathZero() ? 0.f : x->pathNode.front().z, x->gameObject()->layer());
        };
        if (road.seconds() >= touchingFrom) {
          near(a);
          if (v) near(v);
          for (auto& l : *a->actorModel->lifters) near(l.get());
          for (Actor* o : engine::GameObject::FindObjectsOfType<Actor>()) {
            if (o == a || o == v) continue;
            if (engine::Vec3::Distance(o->transform()->position(), p) < 3.5 && o->meetWeight < a->meetWeight + 1) { std::printf("     near:"); near(o); }
          }
        }
        std::printf("   carried %s act=%d pos=%.1f,%.1f path=%d acts=%zu st=%d demand=%d visitor=%s vpath=%d vacts=%zu\n", a->gameObject()->name().c_str(), I(a->gameObject()->activeInHierarchy()), p.x, p.z, a->GetPathCount(), a->action.size(), I(a->actorState),
          v ? I(v->acotrDemand) : -1, v ? v->gameObject()->name().c_str() : "-", v ? v->GetPathCount() : -1, v ? v->action.size() : 0);
      }
  }
  if (auto* c = Find<Cemetery>()) {
    std::map<int, int> st;
    for (auto& r : c->cemeteryLists) {
      st[I(r->state)]++;
      if (r->state != CemeteryListState::Idle) {
        int used = 0; for (bool u : r->used) used += u;
        std::printf("   row %d state %d used %d/%d actor %s\n", r->unitId, I(r->state), used, r->UnlockedCount(), r->actor ? r->actor->gameObject()->name().c_str() : "-");
      }
    }
    std::printf("  cemetery rows %zu queue %zu states:", c->cemeteryLists.size(), c->actors.size());
    for (auto [k, v] : st) std::printf(" %d:%d", k, v);
    std::printf("\n");
  }
  if (auto* ev = Find<ElectricVehicle>()) {
    std::printf("  busline haveCar %d requests %zu cars %d\n", I(ev->haveCar), ev->applyByBus.size(), ev->carCount);
    for (auto& b : ev->buses) {
      if (!b || !b->unlock) continue;
      NPC* d = b->driver.get();
      auto p = d ? d->transform()->position() : engine::Vector3(0);
      std::printf("   bus state %d pos %.1f,%.1f path %d acts %zu rider %s perform %d spd %.1f stop %d w %.1f\n", d ? I(d->npcState) : -1, p.x, p.z, d ? I(d->pathNode.size()) : -1, d ? d->action.size() : 0,
                  b->actor ? b->actor->gameObject()->name().c_str() : "-", I(b->IsPerform), d ? d->speed : 0.f, d ? I(d->stopMove) : -1, d ? d->meetWeight : 0.f);
    }
    for (auto& st : ev->busStations) {
      if (!st) continue;
      auto p = st->transform()->position();
      std::printf("   stop %d at %.1f,%.1f waiting %zu wait %.0f\n", st->index, p.x, p.z, st->actors.size(), st->waitTime);
    }
  }
  if (auto* m = Find<Memorial>()) {
    int use = 0, open = 0;
    for (auto& r : m->memorialRooms) { open += r.unlock; use += r.use; }
    std::printf("  memorial %d/%d queue %zu\n", use, open, m->memorialActorList.size());
  }
  if (auto* c = Find<Cremation>()) {
    std::map<int, int> st;
    for (auto& r : c->cremationRooms) st[I(r.state)]++;
    std::printf("  furnaces:");
    for (auto [k, v] : st) std::printf(" %d:%d", k, v);
    std::printf("\n");
  }
  if (auto* c = Find<CremationIdle>()) {
    int use = 0;
    for (bool u : c->crematoriumIdleRoom.use) use += u;
    std::printf("  idle %d/%zu queue %zu\n", use, c->crematoriumIdleRoom.use.size(), c->cremationIdleActorList.size());
  }
  if (auto* b = Find<BoneAsh>()) {
    std::printf("  boneash size %d:", BoneAshRoom::size);
    for (auto& r : b->boneAshRooms) if (r.unlock) std::printf(" %d+%d%s", r.count, r.readyLoadCount, r.cooling ? "c" : "");
    std::printf("\n");
  }
  if (auto* w = Find<WhiteCar>()) {
    int busy = 0;
    for (auto& b : w->buses) busy += b.busy;
    std::printf("  buggies busy %d/%d queue %zu\n", busy, w->OpenBuggies(), w->actorQueue.size());
  }
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  const double total = argc > 1 ? std::atof(argv[1]) : 3600;
  const double step = argc > 2 ? std::atof(argv[2]) : 300;
  if (argc > 3) touchingFrom = std::atof(argv[3]);
  std::string tmpl = (fs::temp_directory_path() / "stillwater-probe-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  roadsave::LateGame(dir, 1, STILLWATER_SOURCE_DATA_DIR);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  {
    roadrun::Road road(dir, 1, STILLWATER_SOURCE_DATA_DIR, 7);
    if (!road.ok()) return 2;
    Dump(road);
    for (double t = 0; t < total; t += step) { road.Run(step); Dump(road); }
  }
  fs::remove_all(dir);
}
