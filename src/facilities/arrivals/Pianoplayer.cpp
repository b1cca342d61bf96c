/*
 * Runs a pianist who now and then throws out a reward note that pays money when collected. Playing
 * leads to a random draw: a failed draw is repeated every RenewTime while the playing goes on, and
 * a successful one sends out a note and starts a pause of IntervalTime, after which playing
 * resumes with a new draw. Notes come from pools and occupy spots taken out of showtrans;
 * collecting a note returns both. InitPianoCs has to run first, since it fills the pools and the
 * spots.
 */
#include "facilities/arrivals/Pianoplayer.h"

#include <algorithm>
#include <cctype>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/Tavek.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Vault.h"
#include "managers/DirectorManager.h"

// Builds one pool per template; a missing template yields null, which ShowRewardNote handles.
// Spots are positions copied at this moment from the active transforms, leaving out the first
// entry of trans, so markers moved later have no effect until this runs again.
void Pianoplayer::InitPianoCs() {
  for (size_t i = 0; i < NotesPool.size(); ++i) {
    engine::Ref<engine::GameObject> tmpl = i < Notes.size() ? Notes[i] : engine::Ref<engine::GameObject>();
    NotesPool[i] = GameObjectPool([tmpl](engine::Transform* parent) -> engine::GameObject* {
      engine::GameObject* original = tmpl.get();
      return original ? engine::Instantiate(original, parent) : nullptr;
    });
  }
  trans.clear();
  showtrans.clear();
  if (engine::Transform* root = transparent.get()) {
    std::vector<engine::Transform*> all;
    Tavek::GetAllChild(all, root, true);
    for (engine::Transform* t : all)
      if (t->gameObject()->activeInHierarchy()) trans.emplace_back(t);
    for (size_t i = 1; i < trans.size(); ++i) showtrans.push_back(trans[i]->position());
  }
  if (engine::GameObject* p = Player.get()) p->SetActive(false);
  cdtimer = 0;
  ReadTables();
}

// Without game data the earlier values stay in place.
void Pianoplayer::ReadTables() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return;
  PianoNoteratio = GetRatio(gd->propmsg.PianoNotesratio, BuildingLevelData::ChurchLevel());
  IntervalTime = gd->propmsg.PianoNoteIntervalTime;
  RenewTime = gd->propmsg.PianoNoteRenewTime;
  PianoNoteMaxNumber = gd->propmsg.PianoNoteMaxNumber;
}

// Level 1 reads row 0, and levels outside the table use its nearest end. With ratios 0.25 and 0.5,
// level 5 reads row 1 and gives 50, a percentage to compare with the draw.
float Pianoplayer::GetRatio(const std::vector<float>& ratios, int churchLevel) {
  if (ratios.empty()) return 0;
  const int row = std::clamp(churchLevel - 1, 0, static_cast<int>(ratios.size()) - 1);
  return ratios[static_cast<size_t>(row)] * 100.0f;
}

// Reads the fifth character as a one-digit number counted from 1, so "note3" gives 3. A shorter
// name or a non-digit there gives -1.
int Pianoplayer::PoolOf(const std::string& noteName) {
  if (noteName.size() < 5 || !std::isdigit(static_cast<unsigned char>(noteName[4]))) return -1;
  return noteName[4] - '0';
}

void Pianoplayer::ShowPianoPlayer() {
  if (engine::GameObject* p = Player.get()) p->SetActive(true);
  Playani();
}

// Draws at once; only a failed draw starts the renew timer, because a successful one has already
// started the pause.
void Pianoplayer::Playani() {
  if (engine::GameObject* fx = FX_note.get()) fx->SetActive(true);
  if (engine::Animator* a = pianoplayer.get()) a->SetBool("playpiano", true);
  if (!IsShowNote()) isRenewtimer = true;
}

void Pianoplayer::Idleani() {
  if (engine::GameObject* fx = FX_note.get()) fx->SetActive(false);
  if (engine::Animator* a = pianoplayer.get()) a->SetBool("playpiano", false);
}

void Pianoplayer::Update() {
  const float dt = engine::Time::deltaTime();
  if (isStarttimer) StartNotAppear(dt);
  if (isRenewtimer) PianoNoteRenew(dt);
}

void Pianoplayer::StartNotAppear(float dt) {
  Idleani();
  cdtimer += dt;
  if (cdtimer >= IntervalTime) {
    // Cleared before Playani, whose draw may succeed and set the flag again for the next pause.
    // Clearing it afterwards would lose that pause and stop the cycle.
    isStarttimer = false;
    Playani();
    cdtimer = 0;
  }
}

void Pianoplayer::PianoNoteRenew(float dt) {
  timer += dt;
  if (timer >= RenewTime) {
    if (IsShowNote()) isRenewtimer = false;
    timer = 0;
  }
}

// Reads the ratio afresh for each draw, so a change of church level counts from the next one.
// Success starts the pause even if ShowRewardNote shows nothing because the limit is reached or no
// spot is left.
bool Pianoplayer::IsShowNote() {
  const int a = engine::Random::Global().Range(0, 100);
  if (const GameData* gd = G::dc.gd.get())
    PianoNoteratio = GetRatio(gd->propmsg.PianoNotesratio, BuildingLevelData::ChurchLevel());
  if (PianoNoteratio < static_cast<float>(a)) return false;
  ShowRewardNote();
  isStarttimer = true;
  return true;
}

// Keeps number equal to the size of onShow and each spot either free in showtrans or tied to one
// note. That is why a failed pool request gives back both the count and the spot.
void Pianoplayer::ShowRewardNote() {
  if (number >= PianoNoteMaxNumber || showtrans.empty()) return;
  ++number;
  const int spotAt = engine::Random::Global().Range(0, static_cast<int>(showtrans.size()));
  const engine::Vector3 spot = showtrans[static_cast<size_t>(spotAt)];
  showtrans.erase(showtrans.begin() + spotAt);
  // Set before noteAni, which uses this field to look up the template's scale.
  index = engine::Random::Global().Range(1, kPools);
  engine::GameObject* note = NotesPool[static_cast<size_t>(index)].GetGameObject(transform());
  if (!note) {
    Log::Warn("Pianoplayer: note template " + std::to_string(index) + " is missing");
    --number;
    showtrans.push_back(spot);
    return;
  }
  onShow.emplace_back(note, spot);
  noteAni(note->transform(), spot);
}

void Pianoplayer::noteAni(engine::Transform* note, const engine::Vector3& spot) {
  using engine::Ease;
  using engine::Tweens;
  // The template's size: a recycled note may have been caught half grown.
  const engine::GameObject* tmpl = static_cast<size_t>(index) < Notes.size() ? Notes[static_cast<size_t>(index)].get() : nullptr;
  const engine::Vector3 full = tmpl ? tmpl->transform()->localScale() : engine::Vector3(1);
  note->SetLocalScale(engine::Vector3(0));
  note->SetPosition(Player ? Player->transform()->position() : transform()->position());
  // The note grows and rises to 3 above the spot by 0.3 seconds, then drops while X and Z travel
  // until 0.8. Two smaller hops, 1 and 0.5 high, end at 1.1. The MoveY steps meet end to end, so
  // changing one duration means shifting the later start times to keep two of them from driving Y
  // together.
  auto seq = Tweens::CreateSequence();
  seq->SetTarget(note);  // a tap ends the flight with the note
  seq->Insert(0, Tweens::Scale(note, full, 0.2f));
  seq->Insert(0, Tweens::MoveY(note, spot.y + 3, 0.3f));
  seq->Insert(0.3f, Tweens::MoveY(note, spot.y, 0.3f)->SetEase(Ease::OutElastic).shared_from_this());
  seq->Insert(0.3f, Tweens::MoveX(note, spot.x, 0.5f));
  seq->Insert(0.3f, Tweens::MoveZ(note, spot.z, 0.5f)->SetEase(Ease::OutBounce).shared_from_this());
  seq->Insert(0.6f, Tweens::MoveY(note, spot.y + 1, 0.15f));
  seq->Insert(0.75f, Tweens::MoveY(note, spot.y, 0.15f)->SetEase(Ease::OutElastic).shared_from_this());
  seq->Insert(0.9f, Tweens::MoveY(note, spot.y + 0.5f, 0.1f));
  seq->Insert(1.0f, Tweens::MoveY(note, spot.y, 0.1f)->SetEase(Ease::OutElastic).shared_from_this());
}

int Pianoplayer::PianoplayerCharge(int base) {
  const float ratio = DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->pianoplayerChargeRatio;
  return static_cast<int>(ratio * static_cast<float>(base));
}

// Accepts only notes listed in onShow and removes the entry before paying, so a second tap on the
// same note finds nothing.
void Pianoplayer::GetNoteReward(engine::GameObject* note) {
  auto placed = std::find_if(onShow.begin(), onShow.end(), [note](const auto& p) { return p.first.get() == note; });
  if (!note || placed == onShow.end()) return;  // a note already taken pays nothing
  // The spot it was sent to, not where it is: a note tapped in flight frees its own spot.
  const engine::Vector3 spot = placed->second;
  onShow.erase(placed);
  --number;
  // Read before the note goes back to its pool, because the profit effect is shown at this place.
  const engine::Vector3 at = note->transform()->position();
  const int pool = PoolOf(note->name());
  // Ends the flight first; otherwise its tweens could go on moving a note that the pool has handed
  // out again.
  engine::Tweens::KillTweensOf(note->transform());
  if (pool >= 1 && pool <= kPools) {
    // Names count from 1 and pools from 0, so "note3" returns to NotesPool[2]. A template's digit
    // therefore has to be its place in Notes plus one, or the note lands in another template's
    // pool.
    NotesPool[static_cast<size_t>(pool - 1)].RemoveGameObject(note);
  } else {
    Log::Warn("Pianoplayer: a note without a pool number: " + note->name());
    note->SetActive(false);
  }
  const Vault* vault = Vault::FindLive(true);
  // Cuts fractions twice, first from the tip and then from the product: a tip of 12.8 at ratio 1.5
  // becomes 12 and pays 18. Without a vault the reward is 0.
  const int reward = PianoplayerCharge(vault ? static_cast<int>(vault->GetACustomerTip()) : 0);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
  UIServices::Current().AddMoney(reward, ResourcesChannel::ChurchNote, true);
  if (!EffectManager::InstanceNull())
    EffectManager::Instance()->ShowProfitExp(at + engine::Vector3(0, 1, 0), reward, false, 4);
  showtrans.push_back(spot);
}
