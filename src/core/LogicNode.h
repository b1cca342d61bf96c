#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/GameEvent.h"
#include "core/IEventListener.h"
#include "core/ILogic.h"
#include "engine/core/Component.h"

// A node of the game's update tree and event bus: prioritised child nodes, update leaves in three
// phases, listeners per key in priority order and two event queues. Changes asked for while the
// root walks its lists are deferred to its next frame step.
//
// Listeners, leaves and child nodes are held by reference and never kept alive by the node,
// except leaves attached through a shared pointer (timers), which the node owns while attached.
// One that is destroyed without detaching is skipped, never called.
//
// A delivery walks a key's listeners as they were when it began: a listener attached or detached
// while that key is being delivered outside the root's steps (SendEventNow from a button) takes
// part from the next delivery on. Inside the root's steps such changes wait for the next frame
// step anyway.
class LogicNode : public engine::Behaviour, public ILogic {
 public:
  enum class LogicType { Default = 0, PerFrame = 1, PhysicsStep = 2, LateFrame = 3 };

  struct LogicLeaf {
    ILogic* logic = nullptr;
    int logicPriority = 0;
    LogicType type = LogicType::Default;
    std::shared_ptr<ILogic> owned;  // set when the node keeps the logic alive
    std::shared_ptr<bool> life;
    bool alive() const { return logic && life && *life; }
  };
  struct NodePack {
    engine::Ref<LogicNode> logicNode;
    bool addOrRemove;
  };
  struct LogicPack {
    std::shared_ptr<LogicLeaf> logicLeaf;
    bool addOrRemove;
  };
  struct ListenerPack {
    uint32_t evenKey;
    IEventListener* listener;
    std::shared_ptr<bool> life;
    bool addOrRemove;
  };

  void AttachLogicNode(LogicNode* node);
  void DetachLogicNode(LogicNode* node);
  void AttachLogic(ILogic* logic, LogicType type, int priority);
  // The node keeps the logic alive until it is detached (or the node goes).
  void AttachLogic(std::shared_ptr<ILogic> logic, LogicType type, int priority);
  void DetachLogic(ILogic* logic);
  void AttachListener(uint32_t eventKey, IEventListener* listener);
  void DetachListener(uint32_t eventKey, IEventListener* listener);
  // Whether this node or a child has ever had a listener of the key (so a delivery finds one).
  bool HasListener(uint32_t eventKey) const;

  // Queues the event; the root delivers it at its next frame step when sent during a delivery,
  // otherwise at the one after.
  void SendEvent(uint32_t eventKey);
  void SendEvent(uint32_t eventKey, ParamList paramList);
  // Delivers before returning.
  void SendEventNow(uint32_t eventKey);
  void SendEventNow(uint32_t eventKey, ParamList paramList);

  int NodePriority() const { return m_iNodePriority; }
  void SetNodePriority(int p) { m_iNodePriority = p; }
  bool EventDispatcher() const { return m_bIsEventDispatcher; }
  void SetEventDispatcher(bool d) { m_bIsEventDispatcher = d; }

  // The root's four steps: deferred changes and queued events, then the three phases.
  void OnLogicFrameRoot();
  void OnUpdateRoot();
  void OnFixedUpdateRoot();
  void OnLateUpdateRoot();

  void DispatchEventQueue();
  bool DispatchEvent(uint32_t key, const ParamList* paramList);
  bool TriggerEvent(uint32_t key, const ParamList* paramList);

  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void OnApplicationQuit() override;

 protected:
  void AttachLogicNode_Now(LogicNode* node);
  void DetachLogicNode_Now(LogicNode* node);
  void AttachLogic_Now(const std::shared_ptr<LogicLeaf>& leaf);
  void DetachLogic_Now(ILogic* logic);
  void AttachListener_Now(uint32_t eventKey, IEventListener* listener,
                          const std::shared_ptr<bool>& life);
  void DetachListener_Now(uint32_t eventKey, IEventListener* listener);

 private:
  struct ListenerEntry {
    IEventListener* listener;
    std::shared_ptr<bool> life;
  };
  using ListenerArray = std::vector<ListenerEntry>;
  using LeafList = std::vector<std::shared_ptr<LogicLeaf>>;

  bool IsRunning() const;
  void ApplyDeferred();
  void RunPhase(void (ILogic::*phase)(), LeafList LogicNode::*list);
  void AttachLeaf(const std::shared_ptr<LogicLeaf>& leaf);
  void ClearAll();
  // A key's list for changing: copied first while a delivery walks it, so that the walk goes on
  // over the list as it was when the delivery began.
  ListenerArray& WritableListeners(std::shared_ptr<ListenerArray>& list);
  static void InsertLeaf(LeafList& list, const std::shared_ptr<LogicLeaf>& leaf);

  bool m_bIsInProcessing = false;
  int m_iNodePriority = 0;
  bool m_bIsEventDispatcher = true;
  std::vector<engine::Ref<LogicNode>> m_nodeList;
  std::deque<NodePack> m_logicNodeToUpdate;
  std::deque<LogicPack> m_logicToUpdate;
  LeafList logicOnFixedUpdateList;
  LeafList logicOnUpdateList;
  LeafList logicOnLateUpdateList;
  std::unordered_map<ILogic*, std::shared_ptr<LogicLeaf>> logciLeafDict;
  std::unordered_map<uint32_t, std::shared_ptr<ListenerArray>> m_listenerList;
  std::deque<ListenerPack> m_listenerToUpdate;
  std::vector<GameEvent> eventQueue_Now;
  std::vector<GameEvent> eventQueue_Next;
};
