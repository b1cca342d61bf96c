#pragma once
// The church pianist, from church level 2: while playing it now and then lets a music note pop
// out onto a free spot in the church (a chance per church level, a cap on notes on show, a
// pause after each note); a tapped note pays a small reward and frees its spot.
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class Pianoplayer : public engine::Behaviour, public Listed<Pianoplayer> {
 public:
  static constexpr int kPools = 4;

  std::array<GameObjectPool, kPools> NotesPool;
  std::vector<engine::Ref<engine::GameObject>> Notes;  // templates; 5th character of the name = pool from 1
  std::vector<engine::Ref<engine::Transform>> trans;
  std::vector<engine::Vector3> showtrans;  // the free note spots
  engine::Ref<engine::Transform> transparent;
  engine::Ref<engine::GameObject> FX_note;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::Animator> pianoplayer;
  float IntervalTime = 0;  // seconds of pause after a note
  float RenewTime = 0;     // seconds between attempts while none succeeds
  float cdtimer = 0;
  float timer = 0;
  int index = 0;
  int number = 0;               // notes on show
  int PianoNoteMaxNumber = 0;
  float PianoNoteratio = 0;     // chance in percent
  bool isStarttimer = false;
  bool isRenewtimer = false;
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vector3>> onShow;  // notes and their spots

  void InitPianoCs();
  void ShowPianoPlayer();
  void GetNoteReward(engine::GameObject* note);
  static int PianoplayerCharge(int base);
  // The chance of the church level in percent; a level past the table takes its last row.
  static float GetRatio(const std::vector<float>& ratios, int churchLevel);
  // The pool a note goes back to: its name's fifth character, from 1; -1 when it has none.
  static int PoolOf(const std::string& noteName);

  bool IsShowNote();
  void ShowRewardNote();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Pianoplayer, Notes), SW_FIELD(Pianoplayer, transparent),
                      SW_FIELD(Pianoplayer, FX_note), SW_FIELD(Pianoplayer, Player),
                      SW_FIELD(Pianoplayer, pianoplayer)};
  }

 protected:
  void Update() override;

 private:
  void ReadTables();
  void StartNotAppear(float dt);
  void PianoNoteRenew(float dt);
  void Playani();
  void Idleani();
  void noteAni(engine::Transform* note, const engine::Vector3& spot);
};
