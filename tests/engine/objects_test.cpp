#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct Marker : Behaviour {
  int value = 0;
};
struct Other : Behaviour {};
// A second line of descent, and an interface beside Component, for the lookup's cast answers.
struct Tagged {
  virtual ~Tagged() = default;
  int tagValue = 7;
};
struct Special : Marker, Tagged {};
struct Plain : Component {};
struct Pivot : Transform {};

bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; }
}  // namespace

TEST(Objects, HierarchyFindAndSiblingOrder) {
  Engine e;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* b = GameObject::Create("B", root->transform());
  GameObject* c = GameObject::Create("C", a->transform());
  EXPECT_EQ(root->transform()->Find("A/C"), c->transform());
  EXPECT_EQ(root->transform()->Find("B"), b->transform());
  EXPECT_EQ(root->transform()->Find("A/X"), nullptr);
  EXPECT_EQ(root->transform()->FindDeep("C"), c->transform());
  EXPECT_EQ(GameObject::Find("Root/A/C"), c);
  EXPECT_EQ(GameObject::Find("C"), c);

  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  a->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->transform()->GetChild(0), a->transform());
  EXPECT_EQ(root->transform()->GetChild(5), nullptr);

  a->SetActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_TRUE(c->activeSelf());
  EXPECT_EQ(GameObject::Find("C"), nullptr);  // inactive objects are not found
  EXPECT_EQ(root->transform()->Find("A/C"), c->transform());

  // A cycle is refused.
  root->transform()->SetParent(c->transform());
  EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST(Objects, WorldAndLocalPose) {
  Engine e;
  GameObject* p = GameObject::Create("P");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetEulerAngles({0, 90, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  GameObject* c = GameObject::Create("C", p->transform());
  c->transform()->SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +Z into +X; scale 2 doubles the offset.
  EXPECT_TRUE(Near(c->transform()->position(), {12, 0, 0}));
  EXPECT_TRUE(Near(p->transform()->forward(), {1, 0, 0}));

  // Re-parenting keeps the world pose, or the local one when asked.
  Vector3 world = c->transform()->position();
  c->transform()->SetParent(nullptr, true);
  EXPECT_TRUE(Near(c->transform()->position(), world));
  c->transform()->SetParent(p->transform(), false);
  EXPECT_TRUE(Near(c->transform()->localPosition(), world));

  // A root answers its position without its matrix: the same bits as the matrix holds.
  auto sameBits = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  Transform* root = p->transform();
  for (const Vector3& to : {Vector3(-0.0f, 1e-8f, 3.3f), Vector3(1e7f, -2.5f, 0.1f)}) {
    root->SetPosition(to);
    root->Translate({0.7f, 0, -0.3f});
    const Vector3 asked = root->position();
    EXPECT_TRUE(sameBits(asked, Vector3(root->localToWorldMatrix()[3])));
    EXPECT_TRUE(sameBits(asked, root->position()));
  }
  c->transform()->SetParent(nullptr, true);
  EXPECT_TRUE(sameBits(c->transform()->position(), Vector3(c->transform()->localToWorldMatrix()[3])));

  // Euler angles round-trip through the quaternion (Z, then X, then Y).
  for (Vector3 eul : {Vector3(30, 45, 60), Vector3(-15.6f, 200, 10), Vector3(80, 10, 350)}) {
    Quaternion q = Euler(eul);
    Quaternion back = Euler(EulerAngles(q));
    EXPECT_LT(Angle(q, back), 0.05f) << eul.x << "," << eul.y << "," << eul.z;
  }
  // A look rotation points forward where it is asked to.
  Vector3 dir(15.6f, -20, -15.22f);
  EXPECT_TRUE(Near(LookRotation(dir) * Vector3(0, 0, 1), glm::normalize(dir)));
}

// The world rotation and the inverse matrix are kept between reads; every change above a
// transform must reach them, whichever of them was read last.
TEST(Objects, KeptWorldPoseFollowsEveryChangeAbove) {
  Engine e;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", b->transform());
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetPosition({-3, 1, 2});
  other->transform()->SetEulerAngles({0, -40, 0});
  Transform* ta = a->transform();
  Transform* tb = b->transform();
  Transform* tc = c->transform();
  tb->SetLocalPosition({1, 2, 3});
  tc->SetLocalPosition({0, 0, 2});
  tc->SetLocalEulerAngles({0, 30, 0});
  auto expectFresh = [&](const char* step) {
    // Recomputed from the local values alone.
    Matrix4x4 world(1.0f);
    Quaternion rot{};
    std::vector<const Transform*> chain;
    for (const Transform* t = tc; t; t = t->parent()) chain.insert(chain.begin(), t);
    for (const Transform* t : chain) {
      world = world * glm::translate(Matrix4x4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
              glm::scale(Matrix4x4(1.0f), t->localScale());
      rot = rot * t->localRotation();
    }
    Vector3 probe(0.5f, -1, 4);
    EXPECT_TRUE(Near(tc->position(), Vector3(world[3]))) << step;
    EXPECT_LT(Angle(tc->rotation(), rot), 0.01f) << step;
    EXPECT_TRUE(Near(tc->InverseTransformPoint(probe), Vector3(glm::inverse(world) * Vector4(probe, 1)))) << step;
    EXPECT_TRUE(Near(tc->TransformPoint(tc->InverseTransformPoint(probe)), probe)) << step;
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    std::function<void()> then;  // if set: only the rotation is read between the two changes
  };
  const Step steps[] = {
      {"root moved", [&] { ta->SetPosition({5, 0, -1}); }, {}},
      {"root turned, then turned again", [&] { ta->SetEulerAngles({0, 90, 0}); },
       [&] { ta->SetEulerAngles({0, 45, 0}); }},
      {"middle moved", [&] { tb->SetLocalPosition({-2, 0, 1}); }, {}},
      {"middle scaled", [&] { tb->SetLocalScale({2, 1, 0.5f}); }, {}},
      {"middle turned, then root turned", [&] { tb->SetRotation(Euler({10, 20, 0})); },
       [&] { ta->Rotate({0, 15, 0}); }},
      {"middle put under another parent", [&] { tb->SetParent(other->transform(), true); }, {}},
      {"new parent moved, then turned", [&] { other->transform()->Translate({1, 0, 0}, true); },
       [&] { other->transform()->Rotate({0, 0, 25}, true); }},
      {"child set in world space", [&] { tc->SetPositionAndRotation({4, 4, 4}, Euler({0, 60, 0})); }, {}},
  };
  expectFresh("start");
  for (const Step& s : steps) {
    s.change();
    if (s.then) {
      (void)tc->rotation();
      s.then();  // while the matrix is stale but the rotation is not
    }
    expectFresh(s.name);
  }
  EXPECT_TRUE(Near(tc->position(), {4, 4, 4}));
}

// A parent moved twice with nothing read between does not look at its children again; whatever
// is read between two moves, every transform below follows the second one.
TEST(Objects, ChildrenFollowAParentMovedAgainWhateverWasReadBetween) {
  Engine e;
  Transform* parent = GameObject::Create("P")->transform();
  Transform* child = GameObject::Create("C", parent)->transform();
  Transform* grandchild = GameObject::Create("G", child)->transform();
  child->SetLocalPosition({1, 0, 2});
  child->SetLocalEulerAngles({0, 30, 0});
  grandchild->SetLocalPosition({0, 1, 1});
  grandchild->SetLocalScale({2, 2, 2});
  struct Read {
    const char* name;
    std::function<void()> read;
  };
  const Read reads[] = {
      {"nothing", [] {}},
      {"the child's position", [&] { (void)child->position(); }},
      {"the child's rotation only", [&] { (void)child->rotation(); }},
      {"the grandchild's scale", [&] { (void)grandchild->lossyScale(); }},
      {"the grandchild's rotation only", [&] { (void)grandchild->rotation(); }},
      {"the parent's position only", [&] { (void)parent->position(); }},
  };
  float turn = 0;
  for (const Read& r : reads) {
    turn += 20;
    parent->SetPositionAndRotation({turn / 10, 0, -1}, Euler({0, turn, 0}));
    r.read();
    parent->SetPositionAndRotation({-1, turn / 5, 2}, Euler({turn, 0, 0}));
    // Recomputed from the local values alone.
    Matrix4x4 world(1.0f);
    Quaternion rot{};
    for (const Transform* t : {parent, child, grandchild}) {
      world = world * glm::translate(Matrix4x4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
              glm::scale(Matrix4x4(1.0f), t->localScale());
      rot = rot * t->localRotation();
      EXPECT_TRUE(Near(t->position(), Vector3(world[3]))) << r.name << ": " << t->gameObject()->name();
      EXPECT_LT(Angle(t->rotation(), rot), 0.01f) << r.name << ": " << t->gameObject()->name();
    }
  }
}

// A move that keeps the rotation, scale and parent recomputes only the translation: every
// matrix (and world rotation) must still hold the bits the whole product gives, through random
// moves, turns, scalings, reparentings and reads in between.
TEST(Objects, WorldMatricesHoldTheBitsOfTheFullProductThroughRandomChanges) {
  Engine e;
  // The plain walk: local TRS composed with the parent's matrix, the same float operations.
  std::function<Matrix4x4(const Transform*)> reference = [&](const Transform* t) {
    const glm::mat3 rot = glm::mat3_cast(t->localRotation());
    Matrix4x4 l(1.0f);
    for (int c = 0; c < 3; ++c) l[c] = glm::vec4(rot[c] * t->localScale()[c], 0.0f);
    l[3] = glm::vec4(t->localPosition(), 1.0f);
    if (!t->parent()) return l;
    const Matrix4x4 p = reference(t->parent());
    Matrix4x4 m;
    for (int c = 0; c < 3; ++c) {
      m[c] = p[0] * l[c][0] + p[1] * l[c][1] + p[2] * l[c][2];
      m[c][3] = 0.0f;
    }
    m[3] = p[0] * l[3][0] + p[1] * l[3][1] + p[2] * l[3][2] + p[3];
    m[3][3] = 1.0f;
    return m;
  };
  std::function<Quaternion(const Transform*)> rotationOf = [&](const Transform* t) {
    return t->parent() ? rotationOf(t->parent()) * t->localRotation() : t->localRotation();
  };
  std::vector<Transform*> ts;
  for (int i = 0; i < 7; ++i) ts.push_back(GameObject::Create("T" + std::to_string(i))->transform());
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 10000) / 10000.0f; };
  auto any = [&] { return ts[next() % ts.size()]; };
  for (int round = 0; round < 3000; ++round) {
    Transform* t = any();
    const Vector3 v(uniform(-5, 5), uniform(-5, 5), uniform(-5, 5));
    switch (next() % 9) {
      case 0:
      case 1:
      case 2: t->SetLocalPosition(v); break;
      case 3: t->SetPosition(v); break;
      case 4: t->SetLocalEulerAngles(v * 30.0f); break;
      case 5: t->SetLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)}); break;
      case 6: {
        Transform* p = next() % 3 == 0 ? nullptr : any();
        if (!p || !p->IsChildOf(t)) t->SetParent(p, next() % 2 == 0);
        break;
      }
      case 7: t->Translate(v * 0.1f, next() % 2 == 0); break;
      default:
        // Reads, so that some matrices are clean before the next change and some are not.
        (void)any()->rotation();
        (void)any()->position();
        break;
    }
    if (next() % 4 != 0) continue;
    for (const Transform* x : ts) {
      const Matrix4x4 want = reference(x);
      ASSERT_EQ(std::memcmp(&x->localToWorldMatrix(), &want, sizeof want), 0) << "round " << round << ": " << x->gameObject()->name();
      const Quaternion wantRotation = rotationOf(x);
      const Quaternion rotation = x->rotation();
      ASSERT_EQ(std::memcmp(&rotation, &wantRotation, sizeof rotation), 0) << "round " << round << ": " << x->gameObject()->name();
    }
  }
}

TEST(Objects, ComponentLookupInHierarchyOrder) {
  Engine e;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* a1 = GameObject::Create("A1", a->transform());
  GameObject* b = GameObject::Create("B", root->transform());
  auto* m1 = a1->AddComponent<Marker>();
  auto* m2 = b->AddComponent<Marker>();
  auto* m0 = root->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m0);
  auto all = root->GetComponentsInChildren<Marker>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], m0);
  EXPECT_EQ(all[1], m1);  // depth first: A's subtree before B
  EXPECT_EQ(all[2], m2);
  EXPECT_EQ(a1->GetComponentInParent<Marker>(), m1);
  EXPECT_EQ(a->GetComponentInParent<Marker>(), m0);
  EXPECT_EQ(a->GetComponent<Other>(), nullptr);
  Other* added = a->GetOrAddComponent<Other>();
  EXPECT_EQ(a->GetComponent<Other>(), added);
  EXPECT_EQ(a->GetOrAddComponent<Other>(), added);

  a->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), m0);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 3u);
}

// Lookups remember per type what a cast answered; the answers must follow components coming
// and going, derived types, interfaces and two of one type, whichever object asks first.
TEST(Objects, ComponentLookupFollowsAddsRemovesAndDerivedTypes) {
  Engine e;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  // Ask before any exists, so the answers for Transform are learned as "no".
  EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(a->GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(a->GetComponent<Component>(), a->transform());
  EXPECT_EQ(a->GetComponent<Transform>(), a->transform());

  Plain* plain = a->AddComponent<Plain>();
  Special* special = a->AddComponent<Special>();
  Marker* marker = a->AddComponent<Marker>();
  Marker* second = b->AddComponent<Marker>();
  Marker* third = b->AddComponent<Marker>();
  for (int round = 0; round < 2; ++round) {  // the second round reads learned answers
    SCOPED_TRACE(round);
    EXPECT_EQ(a->GetComponent<Plain>(), plain);
    EXPECT_EQ(a->GetComponent<Special>(), special);
    EXPECT_EQ(a->GetComponent<Marker>(), special);  // a derived type answers for its base
    EXPECT_EQ(a->GetComponent<Behaviour>(), special);
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    Tagged* tagged = a->GetComponent<Tagged>();
    ASSERT_EQ(tagged, static_cast<Tagged*>(special));
    EXPECT_EQ(tagged->tagValue, 7);
    EXPECT_EQ(a->GetComponents<Marker>(), (std::vector<Marker*>{special, marker}));
    EXPECT_EQ(a->GetComponents<Component>().size(), 4u);
    EXPECT_EQ(b->GetComponent<Marker>(), second);  // same type twice: the first
    EXPECT_EQ(b->GetComponents<Marker>(), (std::vector<Marker*>{second, third}));
    EXPECT_EQ(b->GetComponent<Special>(), nullptr);
    EXPECT_EQ(b->GetComponent<Tagged>(), nullptr);
  }

  // Removed: gone at once for lookups, the next one answers.
  Destroy(special);
  Destroy(second);
  EXPECT_EQ(a->GetComponent<Marker>(), marker);
  EXPECT_EQ(a->GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(b->GetComponent<Marker>(), third);
  e.Frame(0.016);
  EXPECT_EQ(a->GetComponent<Marker>(), marker);
  EXPECT_EQ(a->GetComponent<Special>(), nullptr);
  EXPECT_EQ(b->GetComponents<Marker>(), (std::vector<Marker*>{third}));

  // Added later, to an object whose other types are already known.
  Special* late = b->AddComponent<Special>();
  EXPECT_EQ(b->GetComponent<Special>(), late);
  EXPECT_EQ(b->GetComponent<Tagged>(), static_cast<Tagged*>(late));
  EXPECT_EQ(b->GetComponent<Marker>(), third);
  EXPECT_EQ(GameObject::FindObjectsOfType<Tagged>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectOfType<Special>(), late);

  // A transform replaced in place answers at once.
  EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
  Pivot* pivot = b->AddComponent<Pivot>();
  EXPECT_EQ(b->GetComponent<Transform>(), pivot);
  EXPECT_EQ(b->GetComponent<Pivot>(), pivot);
}

TEST(Objects, DestroyIsDeferredAndHandlesGoMissing) {
  Engine e;
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  auto* m = child->AddComponent<Marker>();
  Ref<GameObject> hp(parent), hc(child);
  Ref<Marker> hm(m);

  Destroy(parent);
  // Still readable for the rest of the frame.
  ASSERT_TRUE(hc);
  EXPECT_EQ(hc->name(), "C");
  EXPECT_TRUE(hc->destroyRequested());
  e.Frame(0.016);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hm);
  EXPECT_EQ(e.objectCount(), 0u);

  // A delayed destroy waits for scaled time.
  GameObject* later = GameObject::Create("Later");
  Ref<GameObject> hl(later);
  Destroy(later, 0.5f);
  for (int i = 0; i < 20; ++i) e.Frame(0.02);
  EXPECT_TRUE(hl);
  for (int i = 0; i < 10; ++i) e.Frame(0.02);
  EXPECT_FALSE(hl);

  // Destroying a component leaves its object.
  GameObject* keep = GameObject::Create("Keep");
  Ref<Marker> km(keep->AddComponent<Marker>());
  Destroy(km.get());
  e.Frame(0.016);
  EXPECT_FALSE(km);
  EXPECT_EQ(keep->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(keep->name(), "Keep");
}

TEST(Objects, SceneUnloadKeepsPersistentObjects) {
  Engine e;
  Scene* first = e.activeScene();
  GameObject* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  Ref<GameObject> hk(kept), hg(GameObject::Create("Gone"));
  Scene* next = e.CreateScene("Next");
  e.SetActiveScene(next);
  e.UnloadScene(first);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hg);
  EXPECT_EQ(kept->scene(), e.persistentScene());
  EXPECT_EQ(e.activeScene(), next);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
}
