/*
 * Checks the field tables that UI components expose through Fields(), by name and by member
 * pointer. The first test gathers each component's names into a set, which shows up duplicates,
 * and looks for a chosen few. The second writes through the member pointers as loading does,
 * bypassing the setters, then calls OnAfterRead and checks that the component has caught up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
// The table must be a constexpr tuple. The fold inserts every name into a set, where repeats
// collapse, while `count` keeps the tuple's size: five fields with one repeated name give 4 names
// against a count of 5.
template <class T>
std::set<std::string> Names(size_t& count) {
  std::set<std::string> names;
  constexpr auto fields = T::Fields();
  count = std::tuple_size_v<decltype(fields)>;
  std::apply([&](auto... f) { (names.insert(f.name), ...); }, fields);
  return names;
}

// `some` need not be complete, so adding a field breaks nothing here, while renaming a listed one
// does. An empty list still checks for duplicates.
template <class T>
void ExpectFields(std::initializer_list<const char*> some) {
  size_t count = 0;
  auto names = Names<T>(count);
  EXPECT_EQ(names.size(), count) << "duplicate field names";
  for (const char* n : some) EXPECT_TRUE(names.count(n)) << n;
}
}  // namespace

// The scene format binds component fields by these names.
TEST(UiFields, ComponentsListTheirDataFields) {
  ExpectFields<RectTransform>({"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
  ExpectFields<Canvas>({"renderMode", "sortingOrder", "referenceResolution", "matchWidthOrHeight"});
  ExpectFields<CanvasGroup>({"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
  ExpectFields<Image>({"color", "raycastTarget", "sprite", "type", "fillAmount", "fillMethod", "fillOrigin"});
  ExpectFields<Text>({"color", "text", "font", "fontSize", "fontStyle", "alignment", "lineSpacing"});
  ExpectFields<Button>({"interactable", "targetGraphic", "colors"});
  ExpectFields<Toggle>({"interactable", "isOn", "group", "graphic"});
  ExpectFields<ToggleGroup>({"allowSwitchOff"});
  ExpectFields<ScrollRect>({"content", "viewport", "horizontal", "vertical", "movementType", "inertia"});
  ExpectFields<Mask>({"showMaskGraphic"});
  ExpectFields<RectMask2D>({});
  ExpectFields<HorizontalLayoutGroup>({"padding", "spacing", "childAlignment", "childForceExpandWidth"});
  ExpectFields<VerticalLayoutGroup>({"padding", "spacing", "childControlHeight"});
  ExpectFields<GridLayoutGroup>({"padding", "cellSize", "spacing", "constraint", "constraintCount"});
  ExpectFields<ContentSizeFitter>({"horizontalFit", "verticalFit"});
  ExpectFields<LayoutElement>({"ignoreLayout", "minWidth", "preferredHeight", "flexibleWidth"});
}

// Loading writes fields directly and then calls OnAfterRead, which must re-derive what the
// setters would have.
TEST(UiFields, AfterReadRepairsAndReapplies) {
  Engine e;
  auto* go = GameObject::Create("img");
  auto* img = go->AddComponent<Image>();
  auto* rt = img->rectTransform();
  constexpr auto rtFields = RectTransform::Fields();
  // The index follows the order of the table, so sizeDelta has to stay fifth; another Vector2
  // field in its place would compile and be written instead.
  rt->*(std::get<4>(rtFields).member) = Vector2(300, 40);  // sizeDelta
  rt->OnAfterRead();
  EXPECT_EQ(rt->rect().size(), Vector2(300, 40));

  constexpr auto imgFields = Image::Fields();
  // Stops the build if the table is reordered, before the write below could hit another float
  // field.
  static_assert(std::string_view(std::get<5>(imgFields).name) == "fillAmount");
  // Beyond the 0 to 1 range that SetFillAmount would enforce, so OnAfterRead has to bring it down
  // to 1.
  img->*(std::get<5>(imgFields).member) = 3.0f;
  img->OnAfterRead();
  EXPECT_EQ(img->fillAmount(), 1.0f);
}
