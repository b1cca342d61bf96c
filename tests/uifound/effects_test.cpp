/*
 * Runs the game's visual effects in a live engine: particle bursts, earning badges, pooled trails,
 * effects spawned by animation events, a random animator state, a scrolling texture and a rewound
 * particle system. Objects are built in code or loaded from prefabs, a first Step lets their
 * components start, and Run then moves time on so that counts, parents and active flags can be
 * read back. The fake hub records the badges it is asked for and passes the floating amounts on to
 * a real SceneCanvas. The game data in G::dc.gd is global, so the test that needs it creates it
 * and drops it at its end.
 */
#include <memory>

#include "UiFoundSupport.h"
#include "core/AnimationEventSetting.h"
#include "core/EffectManager.h"
#include "config/G.h"
#include "core/ParticleTemplate.h"
#include "core/RewindParticlesSystem.h"
#include "core/Trail_offset.h"
#include "core/radomani.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "ui/SceneCanvas.h"

namespace uifound {
namespace {

using engine::Vector3;

class EffectsTest : public UiTest {
 protected:
  // A hidden effect template with one particle system.
  engine::GameObject* Template(std::vector<engine::ParticleBurst> bursts) {
    engine::GameObject* t = engine::GameObject::Create("Burst");
    t->SetActive(false);
    auto* p = t->AddComponent<engine::ParticleSystem>();
    p->bursts = std::move(bursts);
    p->looping = false;
    return t;
  }
  // Sums the live particles over all systems of an emitter, whichever burst they came from.
  static int Particles(ParticleTemplate* e) {
    int n = 0;
    for (auto& p : e->tempPars) n += p->particleCount();
    return n;
  }
};

TEST_F(EffectsTest, OneEmitterPerTemplateEmitsItsBurstCountWhereAsked) {
  engine::GameObject* thirty = Template({{0, 30}});
  // A template without bursts still gives one particle for each emit, as the count of 1 below
  // shows.
  engine::GameObject* none = Template({});
  ParticleTemplate::Emit(thirty, Vector3(1, 0, 0));
  ParticleTemplate::Emit(thirty, Vector3(9, 0, 0));  // the same frame, elsewhere
  ParticleTemplate::Emit(none, Vector3(0, 0, 0));
  // Warm hands back the emitter that a template already has, so here it serves as a lookup. The
  // root's two children are one emitter for each template, although three bursts were asked for.
  ParticleTemplate* e = ParticleTemplate::Warm(thirty);
  ASSERT_TRUE(e);
  EXPECT_EQ(ParticleTemplate::ParticleTemplateRoot->transform()->childCount(), 2);
  ASSERT_EQ(e->tempPars.size(), 1u);
  const auto& ps = e->tempPars[0]->particles();
  // Two bursts of 30 share the one system; the first particle keeps the first place and the last
  // one the second.
  ASSERT_EQ(ps.size(), 60u);
  EXPECT_EQ(ps.front().position, Vector3(1, 0, 0));
  EXPECT_EQ(ps.back().position, Vector3(9, 0, 0));
  // Particles in world space don't follow their emitter, which lets a single emitter serve bursts
  // in different places.
  EXPECT_EQ(e->tempPars[0]->simulationSpace, engine::ParticleSystemSimulationSpace::World);
  EXPECT_EQ(e->tempPars[0]->maxParticles, 1000);
  EXPECT_EQ(Particles(ParticleTemplate::Warm(none)), 1);

  // The emitter's own emission is off: nothing more appears while the burst lives.
  Step();
  EXPECT_LE(Particles(e), 60);

  // A vanished emitter is made again on the next burst.
  engine::Destroy(e->gameObject());
  // The frame lets the destruction take effect before the next burst looks for its emitter.
  Step();
  ParticleTemplate::Emit(thirty, Vector3(2, 0, 0));
  // 30 and not 90: the new emitter takes over nothing from the old one.
  EXPECT_EQ(Particles(ParticleTemplate::Warm(thirty)), 30);
}

TEST_F(EffectsTest, EarningEffectShowsTheBadgeAndTheFloatingAmount) {
  G::dc.gd = std::make_unique<GameData>();
  // A VIP multiplier of 3, which the fake hub reads back through the global game data.
  G::dc.gd->Adsratiomsg.multipleVIPmoney = {3};
  auto* effects = LoadWith<EffectManager>("UI/Effects/EffectManager");
  hub.canvas = LoadWith<SceneCanvas>("UI/SceneCanvas");
  Step();
  struct Case {
    bool boost, vip;
    float vipNumber;  // 0: no VIP badge
    bool x2;
    const char* text;
  };
  // The boost doubles the amount, 100 to 200. VIP leaves the amount alone and shows its
  // multiplier: 3, or 3 x 2 = 6 with the boost. The x2 badge is for a boost without VIP, so the
  // two badges don't appear together.
  const Case cases[] = {{true, true, 6, false, "+200"},
                        {true, false, 0, true, "+200"},
                        {false, true, 3, false, "+100"},
                        {false, false, 0, false, "+100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boost << c.vip);
    hub.vipBadges.clear();
    hub.x2Badges.clear();
    hub.adsDouble = c.boost;
    effects->ShowProfitExp(Vector3(4, 0, 2), 100, c.vip, 4);
    ASSERT_EQ(hub.vipBadges.size(), c.vipNumber > 0 ? 1u : 0u);
    if (c.vipNumber > 0) {
      EXPECT_FLOAT_EQ(hub.vipBadges[0].second, c.vipNumber);
    }
    EXPECT_EQ(hub.x2Badges.size(), c.x2 ? 1u : 0u);
    // No frame runs between the cases, so earlier labels are still out and the newest is the last
    // in the list.
    engine::GameObject* label = hub.canvas->moneyTextObjPool.livePool.back().get();
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), c.text);
    EXPECT_EQ(label->transform()->position(), Vector3(4, 0, 2));
  }
  ParticleTemplate* money = ParticleTemplate::Warm(effects->money.get());
  ASSERT_TRUE(money);
  // The 4 passed last to ShowProfitExp becomes the uniform scale of the money emitter.
  EXPECT_EQ(money->transform()->localScale(), Vector3(4));
  G::dc.gd.reset();
}

TEST_F(EffectsTest, PooledEffectsRideOnPeopleAndComeBack) {
  auto* effects = LoadWith<EffectManager>("UI/Effects/EffectManager");
  Step();
  engine::GameObject* person = engine::GameObject::Create("Visitor");
  person->transform()->SetPosition({10, 0, 0});
  engine::GameObject* trail = effects->GetCharacterTrailExp(person->transform(), 10);
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->transform()->parent(), person->transform());
  EXPECT_EQ(trail->transform()->localPosition(), Vector3(0, 1, -0.15f));
  // 9.9 s and then 0.2 s more bracket the 10 s asked for: still attached just before, back with
  // the manager just after.
  Run(9.9);
  EXPECT_EQ(trail->transform()->parent(), person->transform());
  Run(0.2);
  EXPECT_EQ(trail->transform()->parent(), effects->transform());
  EXPECT_FALSE(trail->activeSelf());
  // The reference turns false if its object is destroyed. The trail has to leave the person before
  // the person goes, or it would be destroyed as a child.
  engine::Ref<engine::GameObject> heldTrail(trail);
  engine::Destroy(person);
  Step();
  EXPECT_TRUE(heldTrail);
  EXPECT_EQ(effects->GetCharacterTrailExp(nullptr, 3), trail);  // reused

  engine::GameObject* figure = engine::GameObject::Create("Figure");
  figure->transform()->SetPosition({1, 0, 0});
  engine::GameObject* angry = effects->GetAngryExp(figure->transform(), {1, 2, 3}, engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(angry);
  EXPECT_EQ(angry->transform()->parent(), figure->transform());
  // The position given is in world space: the figure stands at x = 1, and the effect is at x = 1
  // too, not 2.
  EXPECT_EQ(angry->transform()->position(), Vector3(1, 2, 3));
  Run(3.1);
  EXPECT_FALSE(angry->activeSelf());
}

TEST_F(EffectsTest, StarEffectHidesTwoSecondsAfterEachLanding) {
  auto* effects = LoadWith<EffectManager>("UI/Effects/EffectManager");
  auto* star = engine::GameObject::Create("Star")->AddComponent<engine::ParticleSystem>();
  effects->StarEffect = {star};
  Step();
  effects->OneStarShow(0);
  Run(1);
  effects->OneStarShow(0);  // restarts it; the first landing's hide still comes at 2 s
  // 2.1 s after the first landing but only 1.1 s after the second, so this hide belongs to the
  // first.
  Run(1.1);
  EXPECT_FALSE(star->gameObject()->activeSelf());
  // The list has one slot, index 0. This call and the two after it only have to return without
  // harm.
  effects->OneStarShow(5);  // no such slot
  effects->StarFillShow();  // no flash set
  effects->ParkVIPWideShow();
}

TEST_F(EffectsTest, AnimationEventsSpawnTheirEffectByIdForFiveSeconds) {
  engine::GameObject* spark = engine::GameObject::Create("Spark");
  spark->SetActive(false);
  engine::GameObject* smoke = engine::GameObject::Create("Smoke");
  smoke->SetActive(false);
  engine::GameObject* model = engine::GameObject::Create("Model");
  auto* setting = model->AddComponent<AnimationEventSetting>();
  // Both entries have the id 1, so the lookup has to choose between them.
  setting->effectData = {{1, spark, {0, 1, 0}, {0, 90, 0}, {2, 2, 2}}, {1, smoke, {0, 2, 0}, {0, 0, 0}, {1, 1, 1}}};
  Step();
  engine::GameObject* copy = setting->CreateEvent(1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Smoke(Clone)");  // the later entry of an id wins
  EXPECT_EQ(copy->transform()->parent(), model->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 2, 0));
  EXPECT_TRUE(copy->activeSelf());
  // Capturing starts here so that the one line counted below comes from the unknown id 7.
  engine::LogCapture log;
  EXPECT_EQ(setting->CreateEvent(7), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  engine::Ref<engine::GameObject> held(copy);
  Run(4.9);
  EXPECT_TRUE(held);
  // 5.1 s in all: the copy is destroyed, not just hidden, since the reference itself turns false.
  Run(0.2);
  EXPECT_FALSE(held);
}

TEST_F(EffectsTest, RandomStateHookPicksFromItsListOrZero) {
  auto* animator = engine::GameObject::Create("Worker")->AddComponent<engine::Animator>();
  radomani none;
  // With an empty list there is nothing to pick from, and the state is set to 0.
  none.OnStateEnter(*animator, "Idle");
  EXPECT_EQ(animator->GetInteger("State"), 0);
  radomani some;
  some.M_stateIDArray = {4, 7};
  // Ten draws, each of which may give either value; the test doesn't demand that both turn up.
  for (int i = 0; i < 10; ++i) {
    some.OnStateEnter(*animator, "Idle");
    const int v = animator->GetInteger("State");
    EXPECT_TRUE(v == 4 || v == 7) << v;
  }
}

TEST_F(EffectsTest, TrailTextureScrollsWithTheDistanceTravelled) {
  engine::GameObject* go = engine::GameObject::Create("Trail");
  auto* scroll = go->AddComponent<Trail_offset>();
  scroll->offset = 0.5f;
  scroll->offsetSize = 1;
  // The first frame takes the starting position, so that the move below counts as travel from the
  // origin.
  Step();
  go->transform()->SetPosition({3, 0, 4});
  Step();
  // The straight distance of a move by 3 and 4: the root of 9 + 16 is 5.
  EXPECT_FLOAT_EQ(scroll->dis, 5);
  EXPECT_FLOAT_EQ(scroll->_offset_U, 3);
}

TEST_F(EffectsTest, RewindShowsTheEffectRunningBackToItsStart) {
  engine::GameObject* go = engine::GameObject::Create("Rewind");
  // Kept inactive while it is set up, so that the components start with these values in place.
  go->SetActive(false);
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->rateOverTime = 20;
  p->startLifetime = 5;
  auto* rewind = go->AddComponent<RewindParticlesSystem>();
  rewind->startTime = 1;
  go->SetActive(true);
  Step();
  // One second at 20 particles a second gives about 20. With a lifetime of 5 s none has died of
  // age, so the later drop comes from the rewind.
  const int start = p->particleCount();
  EXPECT_GT(start, 10);
  Run(0.5);
  EXPECT_LT(p->particleCount(), start);
  EXPECT_GT(p->particleCount(), 0);
  // 1.1 s in all is longer than the 1 s to run back, so nothing is left.
  Run(0.6);
  EXPECT_EQ(p->particleCount(), 0);
}

}  // namespace
}  // namespace uifound
