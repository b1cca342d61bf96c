/*
 * Tests how an Image turns its fill settings and sprite into geometry, and how sprites are looked
 * up. The fill test compares polygon corners and areas with values worked out from the rectangle's
 * size. The other two start an engine on a resource root, one with fixture data holding good and
 * bad entries, the other with the shipped data, and read the captured log as well as the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UISystem.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
EngineConfig FixtureConfig() {
  EngineConfig c;
  c.resourceRoot = STILLWATER_TEST_FIXTURES "/ui";
  return c;
}

// Shoelace formula, with the modulo joining the last point to the first. The absolute value makes
// winding order irrelevant, and an empty fan gives 0. For the corners (-100,-50), (-50,-50),
// (-50,50), (-100,50) the sum is 10000, halved to 5000, which is 50 x 100.
float Area(const std::vector<Vector2>& fan) {
  float a = 0;
  for (size_t i = 0; i < fan.size(); ++i) {
    const Vector2& p = fan[i];
    const Vector2& q = fan[(i + 1) % fan.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) * 0.5f;
}

// Both anchors sit at the parent's centre, so `size` is the image's actual size whatever the
// canvas measures.
Image* MakeImage(Transform* parent, Vector2 size) {
  RectTransform* rt = MakeRect("image", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rt->gameObject()->AddComponent<Image>();
}
}  // namespace

TEST(Image, FillAmountIsClampedAndShapesTheVisiblePart) {
  Engine e;
  Image* img = MakeImage(MakeCanvas()->transform(), {200, 100});
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);

  // NAN needs its own case because every comparison with it is false, so a clamp built on
  // comparisons alone can let it through.
  struct Case {
    float set, want;
  } clamps[] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
  for (auto c : clamps) {
    img->SetFillAmount(c.set);
    EXPECT_EQ(img->fillAmount(), c.want) << c.set;
  }

  // Horizontal from the left: a quarter of the width, starting at the left edge.
  img->SetFillAmount(0.25f);
  auto poly = img->GetFillPolygon();
  ASSERT_EQ(poly.size(), 4u);
  // Points 0 and 2 are opposite corners. A quarter of 200 is 50, so the strip runs from x = -100
  // to -50; filled from the right it runs from 50 to 100.
  EXPECT_EQ(poly[0], Vector2(-100, -50));
  EXPECT_EQ(poly[2], Vector2(-50, 50));
  img->SetFillOrigin(1);  // from the right
  poly = img->GetFillPolygon();
  EXPECT_EQ(poly[0], Vector2(50, -50));
  EXPECT_EQ(poly[2], Vector2(100, 50));

  img->SetFillMethod(Image::FillMethod::Vertical);
  img->SetFillOrigin(0);
  img->SetFillAmount(0.5f);
  EXPECT_NEAR(Area(img->GetFillPolygon()), 200 * 50, 1e-2f);

  img->SetFillAmount(0);
  // Nothing to draw means no points at all, not a polygon of zero width.
  EXPECT_TRUE(img->GetFillPolygon().empty());

  // Radial fills cover the matching share of a square image.
  img->transform()->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
  const struct {
    Image::FillMethod method;
    int origin;
    float amount, area;
  } radial[] = {
      {Image::FillMethod::Radial360, 0, 0.25f, 2500}, {Image::FillMethod::Radial360, 2, 0.5f, 5000},
      {Image::FillMethod::Radial360, 1, 1.0f, 10000}, {Image::FillMethod::Radial180, 0, 0.5f, 5000},
      {Image::FillMethod::Radial180, 3, 1.0f, 10000}, {Image::FillMethod::Radial90, 0, 0.5f, 5000},
      {Image::FillMethod::Radial90, 2, 1.0f, 10000},
  };
  for (auto r : radial) {
    img->SetFillMethod(r.method);
    img->SetFillOrigin(r.origin);
    img->SetFillAmount(r.amount);
    EXPECT_NEAR(Area(img->GetFillPolygon()), r.area, 1.0f)
        << "method " << static_cast<int>(r.method) << " origin " << r.origin << " amount " << r.amount;
  }

  img->SetType(Image::Type::Simple);
  EXPECT_NEAR(Area(img->GetFillPolygon()), 10000, 1e-2f);
}

TEST(Image, SpritesComeFromTheCatalogueAndMissingOnesFallBackOnce) {
  // Set up before the engine, so that errors logged while it starts and reads the catalogue are
  // captured too.
  LogCapture log;
  Engine e(FixtureConfig());
  Image* img = MakeImage(MakeCanvas()->transform(), {10, 10});
  img->SetSprite("UI/world_card_1");
  const Sprite& s = *img->sprite();
  EXPECT_EQ(s.path, "UI/world_card_1");
  EXPECT_EQ(s.size, Vector2(200, 100));
  EXPECT_EQ(s.shape, SpriteShape::Rounded);
  EXPECT_EQ(s.label, "1");
  EXPECT_EQ(s.border, Vector4(8, 8, 8, 8));
  // Colour bytes are scaled to the 0 to 1 range: 0x82 is 130, and 130 / 255 is about 0.51.
  EXPECT_NEAR(s.color.r, 0x82 / 255.0f, 1e-6f);
  EXPECT_FALSE(s.isDefault);
  EXPECT_NEAR(UISystem::Get().sprites().Get("UI/bar")->color.a, 0xCC / 255.0f, 1e-6f);

  // Bad entries are named and skipped; the good ones load.
  EXPECT_TRUE(log.Contains("'UI/bad_size'", LogLevel::Error));
  EXPECT_TRUE(log.Contains("'UI/bad_color'", LogLevel::Error));
  EXPECT_TRUE(log.Contains("'UI/bad_type'", LogLevel::Error));
  EXPECT_EQ(UISystem::Get().sprites().size(), 2u);

  img->SetNativeSize();
  auto* rt = img->rectTransform();
  EXPECT_EQ(rt->rect().size(), Vector2(200, 100));

  // Keeping the aspect inside a square rect leaves a 2:1 band around the pivot.
  rt->SetSizeDelta({100, 100});
  img->SetPreserveAspect(true);
  // The sprite is 200 x 100, so at the full width of 100 its height is 50, centred on the pivot
  // from y = -25 to 25.
  EXPECT_EQ(img->GetDrawingRect(), Rect(-50, -25, 100, 50));

  log.Clear();
  img->SetSprite("UI/nowhere");
  // The second request for the same missing path must add no further warning; the log was cleared
  // above so that the count covers just these two.
  img->SetSprite("UI/nowhere");
  ASSERT_NE(img->sprite(), nullptr);
  EXPECT_TRUE(img->sprite()->isDefault);
  // The path stays as asked for even though the default sprite stands in for it.
  EXPECT_EQ(img->spritePath(), "UI/nowhere");
  size_t warnings = 0;
  for (auto& l : log.lines()) warnings += l.text.find("UI/nowhere") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

TEST(Image, ShippedCatalogueLoads) {
  EngineConfig c;
  c.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
  LogCapture log;
  Engine e(c);
  SpriteCatalog& sprites = UISystem::Get().sprites();
  EXPECT_GT(sprites.size(), 0u);
  EXPECT_TRUE(sprites.Has("UI/white"));
  // Checked line by line so that a failure prints the offending message; warnings are allowed.
  for (auto& l : log.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}
