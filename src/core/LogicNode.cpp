/*
 * Runs a tree of nodes that deliver events and step logic leaves, children before the node's own
 * listeners and leaves. Attach and detach calls reach the _Now methods at once, or wait in three
 * queues while m_bIsInProcessing is set. OnLogicFrameRoot drains those queues and then delivers
 * queued events; the other root steps each run one phase through RunPhase. Liveness flags and Ref
 * handles tell the walks which entries have died, so an entry may outlast its object. Only the
 * node whose root step runs sets its own flag, so a child's lists can change in mid-walk, and the
 * loops go by index for that reason.
 */
#include "core/LogicNode.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/Tavek.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace {
// Restores a processing flag on the way out, also when steps nest.
class ProcessingScope {
 public:
  // The old value is saved before the flag is set. When one step runs inside another, the outer
  // scope saves false and the inner one true, so the inner exit leaves the flag set and only the
  // outer exit clears it.
  explicit ProcessingScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~ProcessingScope() { flag_ = before_; }
  ProcessingScope(const ProcessingScope&) = delete;
  ProcessingScope& operator=(const ProcessingScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

// Walks from the front and stops at the first entry of strictly lower priority, so that the
// list stays in descending order and equal priorities keep the order of attaching.
template <class List, class Priority>
void InsertByPriority(List& list, typename List::value_type item, int priority, Priority&& of) {
  // With priorities 5, 3, 3, 1 in the list, a new 3 passes the first three entries and lands
  // before the 1. In an empty list, or with the lowest priority, the walk reaches the end and the
  // insert appends.
  auto it = list.begin();
  while (it != list.end() && of(*it) >= priority) ++it;
  list.insert(it, std::move(item));
}
}  // namespace

// Gates event delivery and the root steps. Applying deferred changes to children does not ask it.
bool LogicNode::IsRunning() const {
  return gameObject()->activeInHierarchy() && enabled();
}

// ---- attach and detach ----------------------------------------------------------------------

void LogicNode::AttachLogicNode(LogicNode* node) {
  if (m_bIsInProcessing) {
    m_logicNodeToUpdate.push_back({node, true});
    return;
  }
  AttachLogicNode_Now(node);
}

void LogicNode::DetachLogicNode(LogicNode* node) {
  if (m_bIsInProcessing) {
    m_logicNodeToUpdate.push_back({node, false});
    return;
  }
  DetachLogicNode_Now(node);
}

// The leaf's owned pointer stays empty, so the caller keeps ownership and the life flag alone
// tells when the logic has gone. A null logic still gets a leaf, and AttachLogic_Now logs and
// refuses it.
void LogicNode::AttachLogic(ILogic* logic, LogicType type, int priority) {
  auto leaf = std::make_shared<LogicLeaf>();
  leaf->logic = logic;
  leaf->logicPriority = priority;
  leaf->type = type;
  if (logic) leaf->life = logic->logicLife();
  AttachLeaf(leaf);
}

void LogicNode::AttachLogic(std::shared_ptr<ILogic> logic, LogicType type, int priority) {
  auto leaf = std::make_shared<LogicLeaf>();
  leaf->logic = logic.get();
  leaf->logicPriority = priority;
  leaf->type = type;
  if (logic) leaf->life = logic->logicLife();
  // The move comes last: it empties the parameter, which the raw pointer and the life flag were
  // read from.
  leaf->owned = std::move(logic);
  AttachLeaf(leaf);
}

// The queue shares the leaf, so a logic attached through a shared pointer stays alive while it
// waits for its turn.
void LogicNode::AttachLeaf(const std::shared_ptr<LogicLeaf>& leaf) {
  if (m_bIsInProcessing) {
    m_logicToUpdate.push_back({leaf, true});
    return;
  }
  AttachLogic_Now(leaf);
}

void LogicNode::DetachLogic(ILogic* logic) {
  if (m_bIsInProcessing) {
    // Removal goes by the logic object; the rest of the leaf does not matter.
    auto leaf = std::make_shared<LogicLeaf>();
    // The pointer serves only as a lookup key in DetachLogic_Now and is not called through, so the
    // logic may be destroyed before the queue is drained.
    leaf->logic = logic;
    m_logicToUpdate.push_back({leaf, false});
    return;
  }
  DetachLogic_Now(logic);
}

void LogicNode::AttachListener(uint32_t eventKey, IEventListener* listener) {
  if (!listener) return;
  if (m_bIsInProcessing) {
    // The life flag is taken now, while the listener exists. ApplyDeferred can then find out that
    // it died in the meantime without touching the object.
    m_listenerToUpdate.push_back({eventKey, listener, listener->listenerLife(), true});
    return;
  }
  AttachListener_Now(eventKey, listener, listener->listenerLife());
}

void LogicNode::DetachListener(uint32_t eventKey, IEventListener* listener) {
  if (!listener) return;
  if (m_bIsInProcessing) {
    m_listenerToUpdate.push_back({eventKey, listener, listener->listenerLife(), false});
    return;
  }
  DetachListener_Now(eventKey, listener);
}

void LogicNode::AttachLogicNode_Now(LogicNode* node) {
  if (!engine::Alive(node)) {
    engine::Log::Warn("AttachLogicNode_Now -> node is Null");
    return;
  }
  // Dead children are swept out here, before the duplicate search and the insert, so the
  // priorities compared below come from live nodes.
  m_nodeList.erase(std::remove_if(m_nodeList.begin(), m_nodeList.end(),
                                  [](const engine::Ref<LogicNode>& n) { return !n; }),
                   m_nodeList.end());
  if (std::find(m_nodeList.begin(), m_nodeList.end(), node) != m_nodeList.end()) {
    engine::Log::Warn("AttachLogicNode_Now -> node is Exit");
    return;
  }
  // Priority is read when the node is inserted. A later SetNodePriority does not move it; it has
  // to be detached and attached again to change place.
  InsertByPriority(m_nodeList, engine::Ref<LogicNode>(node), node->NodePriority(),
                   [](const engine::Ref<LogicNode>& n) { return n ? n->NodePriority() : 0; });
}

// A null node removes nothing. The entry of a child that died stays until the next attach sweeps
// it out, and the walks skip it until then.
void LogicNode::DetachLogicNode_Now(LogicNode* node) {
  auto it = std::find(m_nodeList.begin(), m_nodeList.end(), node);
  if (node && it != m_nodeList.end()) m_nodeList.erase(it);
}

void LogicNode::InsertLeaf(LeafList& list, const std::shared_ptr<LogicLeaf>& leaf) {
  InsertByPriority(list, leaf, leaf->logicPriority,
                   [](const std::shared_ptr<LogicLeaf>& l) { return l->logicPriority; });
}

// logciLeafDict, keyed by the logic's address, decides whether a logic is attached; the phase
// lists only order the work. Both must change together.
void LogicNode::AttachLogic_Now(const std::shared_ptr<LogicLeaf>& leaf) {
  if (!leaf) return;
  if (!leaf->logic) {
    engine::Log::Error("LogicNode, AttachLogic_Now: failed due to logic null.");
    return;
  }
  auto found = logciLeafDict.find(leaf->logic);
  if (found != logciLeafDict.end()) {
    if (found->second->alive()) {
      // One leaf per logic: a second attach keeps the first one's phase and priority.
      engine::Log::Warn("LogicNode, AttachLogic_Now: logic is already attached.");
      return;
    }
    // A leaf that died without detaching; its address is being reused.
    DetachLogic_Now(leaf->logic);
  }
  // emplace does not replace an existing entry, so a dead leaf at this address has to be detached
  // first.
  logciLeafDict.emplace(leaf->logic, leaf);
  switch (leaf->type) {
    case LogicType::Default:
      InsertLeaf(logicOnUpdateList, leaf);
      InsertLeaf(logicOnFixedUpdateList, leaf);
      InsertLeaf(logicOnLateUpdateList, leaf);
      break;
    case LogicType::PerFrame: InsertLeaf(logicOnUpdateList, leaf); break;
    case LogicType::PhysicsStep: InsertLeaf(logicOnFixedUpdateList, leaf); break;
    case LogicType::LateFrame: InsertLeaf(logicOnLateUpdateList, leaf); break;
  }
}

void LogicNode::DetachLogic_Now(ILogic* logic) {
  auto found = logciLeafDict.find(logic);
  if (!logic || found == logciLeafDict.end()) return;
  std::shared_ptr<LogicLeaf> leaf = found->second;  // keeps an owned logic alive until done
  logciLeafDict.erase(found);
  auto drop = [&](LeafList& list) {
    auto it = std::find(list.begin(), list.end(), leaf);
    if (it != list.end()) list.erase(it);
  };
  // Mirrors the switch in AttachLogic_Now. The leaf's type must not change while it is attached,
  // or it would be looked for in the wrong list and stay in the old one.
  switch (leaf->type) {
    case LogicType::Default:
      drop(logicOnUpdateList);
      drop(logicOnFixedUpdateList);
      drop(logicOnLateUpdateList);
      break;
    case LogicType::PerFrame: drop(logicOnUpdateList); break;
    case LogicType::PhysicsStep: drop(logicOnFixedUpdateList); break;
    case LogicType::LateFrame: drop(logicOnLateUpdateList); break;
  }
}

// The count is above one only while a TriggerEvent further up the stack holds the same list. The
// copy replaces the one in the map, and the old one is freed when that walk ends.
LogicNode::ListenerArray& LogicNode::WritableListeners(std::shared_ptr<ListenerArray>& list) {
  if (list.use_count() > 1) list = std::make_shared<ListenerArray>(*list);
  // Entries of listeners that were destroyed without detaching go here, so that a new listener
  // at the same address is not taken for one already attached.
  std::erase_if(*list, [](const ListenerEntry& e) { return !*e.life; });
  return *list;
}

void LogicNode::AttachListener_Now(uint32_t eventKey, IEventListener* listener,
                                   const std::shared_ptr<bool>& life) {
  if (!listener || !life || !*life) return;
  auto& slot = m_listenerList[eventKey];
  if (!slot) {
    // The first listener of a key needs no ordering, so its priority is not asked.
    slot = std::make_shared<ListenerArray>(ListenerArray{{listener, life}});
    return;
  }
  ListenerArray& list = WritableListeners(slot);
  auto same = [&](const ListenerEntry& e) { return e.listener == listener; };
  if (std::find_if(list.begin(), list.end(), same) != list.end()) return;
  // Placing the entry calls GetListenerPriority on those already listed, which requires the dead
  // ones to be gone; WritableListeners has just removed them. Priorities may differ from key to
  // key.
  InsertByPriority(list, ListenerEntry{listener, life}, listener->GetListenerPriority(eventKey),
                   [&](const ListenerEntry& e) { return e.listener->GetListenerPriority(eventKey); });
}

// The key stays in the map even when its list becomes empty, so TriggerEvent's missing-key error
// is logged only for keys that never had a listener since the last ClearAll.
void LogicNode::DetachListener_Now(uint32_t eventKey, IEventListener* listener) {
  auto found = m_listenerList.find(eventKey);
  if (!listener || found == m_listenerList.end()) return;
  ListenerArray& list = WritableListeners(found->second);
  std::erase_if(list, [&](const ListenerEntry& e) { return e.listener == listener; });
}

// ---- events ---------------------------------------------------------------------------------

void LogicNode::SendEvent(uint32_t eventKey) {
  eventQueue_Next.emplace_back(eventKey, nullptr);
}

void LogicNode::SendEvent(uint32_t eventKey, ParamList paramList) {
  eventQueue_Next.emplace_back(eventKey, std::move(paramList));
}

void LogicNode::SendEventNow(uint32_t eventKey) { DispatchEvent(eventKey, nullptr); }

// The parameters live in this call's own argument, so the pointer listeners receive is good only
// until SendEventNow returns. A queued event carries its list with it instead.
void LogicNode::SendEventNow(uint32_t eventKey, ParamList paramList) {
  DispatchEvent(eventKey, &paramList);
}

// Delivers this node's queue, then the children's, and swaps last. A node that is stopped or is no
// dispatcher returns before the swap, so its events stay queued until it runs again.
void LogicNode::DispatchEventQueue() {
  if (!m_bIsEventDispatcher || !IsRunning()) return;
  // Only events sent before this step; those sent by listeners now go to the other queue.
  const size_t count = eventQueue_Now.size();
  for (size_t i = 0; i < count && i < eventQueue_Now.size(); ++i) {
    // Moved out of the queue, so the event and its parameters outlast a ClearAll made by a
    // listener. The size test in the loop covers the same case.
    GameEvent event = std::move(eventQueue_Now[i]);
    DispatchEvent(event.GetKey(), event.GetParamList());
  }
  eventQueue_Now.clear();
  const size_t children = m_nodeList.size();
  for (size_t i = 0; i < children && i < m_nodeList.size(); ++i)
    if (LogicNode* child = m_nodeList[i].get()) child->DispatchEventQueue();
  // eventQueue_Now is empty at this point. An event sent before step 1 is swapped in here during
  // step 1 and delivered in step 2, as is one sent by a listener during step 1.
  std::swap(eventQueue_Now, eventQueue_Next);
}

// Goes depth first: the first child to return true ends the delivery, and neither the later
// children nor this node's listeners see the event.
bool LogicNode::DispatchEvent(uint32_t key, const ParamList* paramList) {
  if (!m_bIsEventDispatcher || !IsRunning()) return false;
  const size_t children = m_nodeList.size();
  for (size_t i = 0; i < children && i < m_nodeList.size(); ++i) {
    LogicNode* child = m_nodeList[i].get();
    if (child && child->DispatchEvent(key, paramList)) return true;
  }
  return TriggerEvent(key, paramList);
}

bool LogicNode::HasListener(uint32_t key) const {
  if (m_listenerList.contains(key)) return true;
  for (const engine::Ref<LogicNode>& child : m_nodeList)
    if (const LogicNode* c = child.get(); c && c->HasListener(key)) return true;
  return false;
}

bool LogicNode::TriggerEvent(uint32_t key, const ParamList* paramList) {
  auto found = m_listenerList.find(key);
  if (found == m_listenerList.end()) {
    engine::Log::Error("{}(LogicNode)::TriggerEvent-> EventKey {} is not Exit!", typeName(), key);
    return false;
  }
  // The walk keeps the list as it was when it began: listeners attached or detached by a
  // listener of this key take effect from the next delivery on.
  const std::shared_ptr<const ListenerArray> listeners = found->second;
  bool result = true;
  for (const ListenerEntry& entry : *listeners) {
    // Tested just before each call, because an earlier listener in this walk may have destroyed
    // this one.
    if (!*entry.life) continue;
    // Each live listener is called whatever the ones before it returned. The last one called sets
    // the result, which decides in DispatchEvent whether the event goes on.
    result = entry.listener->HandleEvent(key, paramList);
    // Life is tested again since the listener may have destroyed itself in HandleEvent, and typeid
    // reads the object.
    if (!result && *entry.life)
      engine::Log::Error("{} {} is Error", Tavek::GetTypeName(typeid(*entry.listener)), key);
  }
  return result;
}

// ---- the root's steps -----------------------------------------------------------------------

void LogicNode::ApplyDeferred() {
  while (!m_logicNodeToUpdate.empty()) {
    NodePack pack = std::move(m_logicNodeToUpdate.front());
    m_logicNodeToUpdate.pop_front();
    if (pack.addOrRemove)
      AttachLogicNode_Now(pack.logicNode.get());
    else
      DetachLogicNode_Now(pack.logicNode.get());
  }
  while (!m_logicToUpdate.empty()) {
    LogicPack pack = std::move(m_logicToUpdate.front());
    m_logicToUpdate.pop_front();
    if (pack.addOrRemove)
      AttachLogic_Now(pack.logicLeaf);
    else if (pack.logicLeaf)
      DetachLogic_Now(pack.logicLeaf->logic);
  }
  while (!m_listenerToUpdate.empty()) {
    ListenerPack pack = std::move(m_listenerToUpdate.front());
    m_listenerToUpdate.pop_front();
    if (!*pack.life) continue;  // gone before its turn came
    if (pack.addOrRemove)
      AttachListener_Now(pack.evenKey, pack.listener, pack.life);
    else
      DetachListener_Now(pack.evenKey, pack.listener);
  }
  // Children apply theirs too, whatever their active state.
  const size_t children = m_nodeList.size();
  for (size_t i = 0; i < children && i < m_nodeList.size(); ++i)
    if (LogicNode* child = m_nodeList[i].get()) child->ApplyDeferred();
}

void LogicNode::OnLogicFrameRoot() {
  ProcessingScope scope(m_bIsInProcessing);
  if (!IsRunning()) return;
  // Changes go in before delivery, so a listener attached during the last frame hears this step's
  // events. While the node is not running, both the changes and the events wait.
  ApplyDeferred();
  DispatchEventQueue();
}

// As in the other phase steps, the flag is up while leaves run, so what they attach to or detach
// from this node waits for the next OnLogicFrameRoot.
void LogicNode::OnUpdateRoot() {
  ProcessingScope scope(m_bIsInProcessing);
  if (IsRunning()) OnUpdate();
}

void LogicNode::OnFixedUpdateRoot() {
  ProcessingScope scope(m_bIsInProcessing);
  if (IsRunning()) OnFixedUpdate();
}

void LogicNode::OnLateUpdateRoot() {
  ProcessingScope scope(m_bIsInProcessing);
  if (IsRunning()) OnLateUpdate();
}

// One walk serves all three phases. Calling the phase on a child reaches its override, which
// enters RunPhase again for that subtree. The child's running state is tested here because those
// overrides do not test it.
void LogicNode::RunPhase(void (ILogic::*phase)(), LeafList LogicNode::*list) {
  const size_t children = m_nodeList.size();
  for (size_t i = 0; i < children && i < m_nodeList.size(); ++i) {
    LogicNode* child = m_nodeList[i].get();
    if (child && child->IsRunning()) (child->*phase)();
  }
  // The count is taken first; each step reads the list afresh.
  const size_t count = (this->*list).size();
  for (size_t i = 0; i < count && i < (this->*list).size(); ++i) {
    std::shared_ptr<LogicLeaf> leaf = (this->*list)[i];  // held while it runs
    if (leaf->alive()) (leaf->logic->*phase)();
  }
}

void LogicNode::OnFixedUpdate() {
  RunPhase(&ILogic::OnFixedUpdate, &LogicNode::logicOnFixedUpdateList);
}
void LogicNode::OnUpdate() { RunPhase(&ILogic::OnUpdate, &LogicNode::logicOnUpdateList); }
void LogicNode::OnLateUpdate() {
  RunPhase(&ILogic::OnLateUpdate, &LogicNode::logicOnLateUpdateList);
}

// ---- teardown -------------------------------------------------------------------------------

void LogicNode::ClearAll() {
  m_nodeList.clear();
  m_logicNodeToUpdate.clear();
  m_logicToUpdate.clear();
  m_listenerToUpdate.clear();
  logicOnFixedUpdateList.clear();
  logicOnUpdateList.clear();
  logicOnLateUpdateList.clear();
  logciLeafDict.clear();
  m_listenerList.clear();
  eventQueue_Now.clear();
  eventQueue_Next.clear();
}

void LogicNode::OnApplicationQuit() { ClearAll(); }
