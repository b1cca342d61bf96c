/*
 * Init fills the panel and shows it, and the return button hides it without destroying it, so the
 * same panel serves the next entry.
 */
#include "ui/ExplainPanel.h"

#include "engine/core/GameObject.h"

void ExplainPanel::Start() {
  engine::Ref<ExplainPanel> self(this);
  if (RrturnBtn)
    RrturnBtn->onClick.AddListener([self] {
      if (self) self->ReturnBtnClick();
    });
}

void ExplainPanel::Init(const std::string& icon, const std::string& name, const std::string& explain) {
  if (Icon) Icon->SetSprite(icon);
  if (Name) Name->SetText(name);
  if (Explain) Explain->SetText(explain);
  gameObject()->SetActive(true);
}

void ExplainPanel::ReturnBtnClick() { gameObject()->SetActive(false); }
