/*
 * ShowUI, HideUI and ExitUI look a panel up by name, change its status and then call its lifecycle
 * methods according to its show type. Only ShowUI can load a missing panel, through GetUIBase.
 * With A and then B shown as stack panels, A is paused before B enters; hiding B pops it and
 * resumes A. InitUIMessage must run first for loaded panels to land under the canvas.
 */
#include "ui/UIManager.h"

#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"

void UIManager::InitUIMessage() {
  m_gobjUIParent = engine::GameObject::Find("Canvas");
  for (const auto& ref : UIList)
    if (UIBase* ui = ref.get()) AddUIBase(ui);
}

void UIManager::AddUIBase(UIBase* uIBase) {
  if (!uIBase) return;
  m_nameUIDict.try_emplace(uIBase->GetName(), uIBase);
}

UIBase* UIManager::Registered(const std::string& uiName) const {
  auto it = m_nameUIDict.find(uiName);
  return it == m_nameUIDict.end() ? nullptr : it->second.get();
}

UIBase* UIManager::GetUIBase(const std::string& uiName) {
  if (UIBase* ui = Registered(uiName)) return ui;
  // Resource paths are relative to the resource root, so the folder's leading "/" goes.
  std::string path = m_strUIPath + uiName;
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) return nullptr;
  engine::GameObject* parent = m_gobjUIParent.get();
  engine::GameObject* go = engine::Instantiate(*prefab, parent ? parent->transform() : nullptr);
  if (!go) return nullptr;
  go->SetActive(false);
  UIBase* ui = go->GetComponent<UIBase>();
  // Assignment instead of try_emplace, so an entry whose Ref has become null is replaced by the
  // new panel.
  if (ui) m_nameUIDict[uiName] = ui;
  return ui;
}

void UIManager::ShowUI(const std::string& uiName, const UIBase::Args& args) {
  UIBase* ui = GetUIBase(uiName);
  if (!ui) {
    engine::Log::Error("ShowUI {} 不存在！", uiName);
    return;
  }
  // Read before the status is overwritten, because None means a first show, or one after ExitUI,
  // and leads to OnEnter whatever the show type.
  const UIStatus before = ui->m_UIStatus;
  if (before == UIStatus::Show) return;
  if (ui->IsIntoStack()) PushStack(ui);
  ui->m_UIStatus = UIStatus::Show;
  if (before == UIStatus::None) {
    ui->OnEnter(args);
    return;
  }
  switch (ui->GetShowType()) {
    case UIShowType::PopUp: ui->OnEnter(args); break;
    case UIShowType::Normal:
      ui->OnResume();
      ui->OnUpdate(args);
      break;
    case UIShowType::Fixed: break;
  }
}

void UIManager::HideUI(const std::string& uiName) {
  UIBase* ui = Registered(uiName);
  if (!ui || ui->m_UIStatus != UIStatus::Show) return;
  ui->m_UIStatus = UIStatus::Hide;
  if (ui->IsIntoStack()) PopStack(ui);
  switch (ui->GetShowType()) {
    case UIShowType::PopUp: ui->OnExit(); break;
    case UIShowType::Normal: ui->OnPause(); break;
    case UIShowType::Fixed: break;
  }
}

void UIManager::ExitUI(const std::string& uiName) {
  UIBase* ui = Registered(uiName);
  // Only a shown panel can exit; one that is already hidden keeps its Hide status and gets no
  // OnExit.
  if (!ui || ui->m_UIStatus != UIStatus::Show) return;
  ui->m_UIStatus = UIStatus::None;
  if (ui->IsIntoStack()) PopStack(ui);
  ui->OnExit();
}

void UIManager::PushStack(UIBase* ui) {
  if (UIBase* top = Top()) {
    if (top == ui) return;
    top->OnPause();
  }
  m_uiStack.emplace_back(ui);
}

void UIManager::PopStack(UIBase* ui) {
  // Only the top panel is popped, so the panel resumed next is the one directly below it.
  if (!ui || Top() != ui) return;
  m_uiStack.pop_back();
  if (UIBase* top = Top()) top->OnResume();
}
