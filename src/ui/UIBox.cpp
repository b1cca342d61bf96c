/*
 * Entries go in through AddItem, which clones a further page through AddPage when the existing
 * ones are full. TransferPage starts Slide, which writes the strip's offsets over several frames,
 * while Update reads the left offset back each frame to choose the lit dot. Selection and
 * unlocking work on items, the filled slots, whereas GetItem walks the children of the pages.
 */
#include "ui/UIBox.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"

namespace {
engine::Vector2 Lerp2(const engine::Vector2& a, const engine::Vector2& b, float t) {
  // The factor is clamped because Slide's last step can overshoot: with 0.01 s left and a 0.016 s
  // frame, t is 1.03.
  return glm::mix(a, b, engine::Mathf::Clamp01(t));
}
}  // namespace

engine::RectTransform* UIBox::Strip() {
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  return rectTransform.get();
}

// Zero without a template or its RectTransform; PageSignUpdate tests for that before dividing.
float UIBox::PageWidth() const {
  engine::GameObject* page = zeroPage.get();
  auto* rect = page ? dynamic_cast<engine::RectTransform*>(page->transform()) : nullptr;
  return rect ? rect->rect().width : 0.0f;
}

void UIBox::Start() {
  if (pages.empty()) AddPage();
  // Called to fill the cached rectTransform, which PageSignUpdate reads directly and cannot work
  // without.
  Strip();
  if (!pages.empty())
    if (Page* first = pages.front().get()) first->PlayItemAnimation();
}

void UIBox::Update() { PageSignUpdate(); }

void UIBox::ShowBox() {
  gameObject()->SetActive(true);
  if (PageSign* sign = pageSign.get()) sign->gameObject()->SetActive(true);
}

void UIBox::HideBox() {
  gameObject()->SetActive(false);
  if (PageSign* sign = pageSign.get()) sign->gameObject()->SetActive(false);
}

void UIBox::InitBox(const std::vector<UnlockData>& entries) {
  for (const UnlockData& entry : entries) AddItem(entry);
}

Item* UIBox::AddItem(const UnlockData& entry) {
  const Page* first = pages.empty() ? nullptr : pages.front().get();
  const int perPage = first ? first->size : 0;
  // With six slots a page, one page and count 6, the seventh entry opens page two.
  if (pages.empty() || count >= static_cast<int>(pages.size()) * perPage) AddPage();
  if (pages.empty()) return nullptr;
  ++count;
  Page* last = pages.back().get();
  Item* item = last ? last->AddItem(entry) : nullptr;
  if (item) items.emplace_back(item);
  return item;
}

engine::GameObject* UIBox::AddPage() {
  engine::GameObject* tmpl = zeroPage.get();
  if (!tmpl) {
    engine::Log::Error("UIBox {} has no template page", gameObject()->name());
    return nullptr;
  }
  engine::GameObject* clone = engine::Instantiate(tmpl, tmpl->transform()->parent());
  clone->SetActive(true);
  clone->SetName("Page_" + std::to_string(count));
  // Stored before the strip is sized, so the new page is counted: a second page 300 wide gives a
  // right offset of 300. The left offset of 0 puts the strip back at its first page.
  pages.emplace_back(clone->GetOrAddComponent<Page>());
  if (engine::RectTransform* strip = Strip()) {
    strip->SetOffsetMax({PageWidth() * static_cast<float>(pages.size() - 1), 0});
    strip->SetOffsetMin({0, 0});
  }
  if (pages.size() > 1)
    if (PageSign* sign = pageSign.get()) {
      if (engine::GameObject* dot = sign->AddPageSign()) {
        const int index = static_cast<int>(sign->buttons.size()) - 1;
        if (auto* button = dot->GetComponent<engine::Button>()) {
          // The listener keeps a Ref instead of a raw pointer, so a click does nothing once the
          // Ref yields null.
          engine::Ref<UIBox> self(this);
          button->onClick.AddListener([self, index] {
            if (UIBox* box = self.get()) box->TransferPage(index);
          });
        }
      }
    }
  return clone;
}

Item* UIBox::GetItem(const std::string& name) const {
  for (const auto& ref : pages) {
    Page* page = ref.get();
    if (!page) continue;
    for (engine::Transform* child : page->transform()->children())
      if (Item* item = child->gameObject()->GetComponent<Item>(); item && item->Check(name)) return item;
  }
  return nullptr;
}

void UIBox::ChoiceFirst() {
  Item* first = items.empty() ? nullptr : items.front().get();
  if (!first) {
    engine::Log::Error("选择第一个item失败");
    return;
  }
  first->Selected();
}

void UIBox::ChoiceRecord(const std::string& name) {
  for (const auto& ref : items) {
    Item* item = ref.get();
    if (item && item->Check(name)) {
      // Clearing comes first, or it would also drop the new selection. Without a match the current
      // selection stays.
      CancelAllItem();
      item->Selected();
      return;
    }
  }
}

void UIBox::CancelAllItem() {
  for (const auto& ref : items)
    if (Item* item = ref.get()) item->CancelSelected();
}

void UIBox::InitPageSignOnClick() {
  PageSign* sign = pageSign.get();
  if (!sign) return;
  engine::Ref<UIBox> self(this);
  for (size_t i = 0; i < sign->buttons.size(); ++i) {
    engine::Button* button = sign->buttons[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    button->onClick.AddListener([self, index] {
      if (UIBox* box = self.get()) box->TransferPage(index);
    });
  }
}

void UIBox::TransferPage(int index) {
  // An earlier slide is stopped first, or two routines would write the same offsets.
  StopRoutine(slide_);
  slide_ = StartRoutine(Slide(index));
}

engine::Routine UIBox::Slide(int index) {
  if (PageSign* sign = pageSign.get()) sign->ChangeImage(index);
  engine::RectTransform* strip = Strip();
  if (!strip) co_return;
  // Pages 300 wide give a pitch of 310, and three of them a length of 620. Sliding to index 2 ends
  // with left at -620 and right at 0.
  const float pitch = PageWidth() + kPageGap;
  const float length = pitch * static_cast<float>(pages.empty() ? 0 : pages.size() - 1);
  const engine::Vector2 fromLeft = strip->offsetMin();
  const engine::Vector2 fromRight = strip->offsetMax();
  const engine::Vector2 toLeft{-static_cast<float>(index) * pitch, 0};
  float remaining = kSlideSeconds;
  while (remaining > 0) {
    remaining -= engine::Time::deltaTime();
    const float t = 1 - remaining / kSlideSeconds;
    const engine::Vector2 left = Lerp2(fromLeft, toLeft, t);
    strip->SetOffsetMin(left);
    strip->SetOffsetMax(Lerp2(fromRight, left + engine::Vector2(length, 0), t));
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

void UIBox::PageSignUpdate() {
  engine::RectTransform* strip = rectTransform.get();
  PageSign* sign = pageSign.get();
  const float w = PageWidth();
  if (!strip || !sign || w <= 0) return;
  offsetMin = strip->offsetMin().x;
  // Adding 0.4 of a page before truncating moves the dot on after about 60% of a page: at width
  // 300, offset -150 gives 0.9 and dot 0, offset -200 gives 1.07 and dot 1.
  sign->ChangeImage(static_cast<int>((std::fabs(offsetMin) + 0.4f * w) / w));
}

void UIBox::RandomUnlockItem() {
  if (!items.empty()) {
    auto& random = engine::Random::Global();
    // The bound ends the search when no entry is both shown and locked.
    for (int draw = 0; draw < 1000; ++draw) {
      Item* item = items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))].get();
      if (item && item->isShow && !item->isUnlock) {
        item->Unlock();
        item->Selected();
        return;
      }
    }
  }
  engine::Log::Error("没有可以解锁的");
}

bool UIBox::Unlocked() const {
  for (const auto& ref : items)
    if (const Item* item = ref.get(); item && !item->isUnlock) return false;
  return true;
}
