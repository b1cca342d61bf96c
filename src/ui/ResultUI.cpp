/*
 * Activates the result object on request and ties the retry button to a level reload, guarding
 * against the component being gone when tapped.
 */
#include "ui/ResultUI.h"

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "core/UIServices.h"

void ResultUI::Start() {
  engine::Ref<ResultUI> self(this);
  if (retryButton)
    retryButton->onClick.AddListener([self] {
      if (self) self->Retry();
    });
}

void ResultUI::ShowResult() { gameObject()->SetActive(true); }

void ResultUI::Retry() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  UIServices::Current().ReloadLevel();
}
