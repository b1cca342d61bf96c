/*
 * Works out stateless helper values: distances and angles, time stamps, colour and number text,
 * and easing curves. GetEaseValue picks a curve by EaseType and passes start, end and normalised
 * time straight on to it. The curves rescale or shift that time and return a value that runs from
 * start towards end, and some build on others, as the bounce family does on easeOutBounce. Bad
 * colour text and a missing camera give zero values instead of errors.
 */
#include "core/MathUtilLite.h"

#include "engine/camera/Camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Tavek.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace {
constexpr float kPi = engine::Mathf::PI;
}  // namespace

// The unnamed argument only picks the overload for this enum; its value is not read. The table is
// built on the first call and lasts for the whole program. A new easing needs an entry and a
// larger size here, and a case in GetEaseValue.
const std::array<std::pair<std::string_view, EaseType>, 32>& EnumEntries(EaseType) {
  static const std::array<std::pair<std::string_view, EaseType>, 32> kEntries{{
      {"easeInQuad", EaseType::easeInQuad},         {"easeOutQuad", EaseType::easeOutQuad},
      {"easeInOutQuad", EaseType::easeInOutQuad},   {"easeInCubic", EaseType::easeInCubic},
      {"easeOutCubic", EaseType::easeOutCubic},     {"easeInOutCubic", EaseType::easeInOutCubic},
      {"easeInQuart", EaseType::easeInQuart},       {"easeOutQuart", EaseType::easeOutQuart},
      {"easeInOutQuart", EaseType::easeInOutQuart}, {"easeInQuint", EaseType::easeInQuint},
      {"easeOutQuint", EaseType::easeOutQuint},     {"easeInOutQuint", EaseType::easeInOutQuint},
      {"easeInSine", EaseType::easeInSine},         {"easeOutSine", EaseType::easeOutSine},
      {"easeInOutSine", EaseType::easeInOutSine},   {"easeInExpo", EaseType::easeInExpo},
      {"easeOutExpo", EaseType::easeOutExpo},       {"easeInOutExpo", EaseType::easeInOutExpo},
      {"easeInCirc", EaseType::easeInCirc},         {"easeOutCirc", EaseType::easeOutCirc},
      {"easeInOutCirc", EaseType::easeInOutCirc},   {"linear", EaseType::linear},
      {"spring", EaseType::spring},                 {"easeInBounce", EaseType::easeInBounce},
      {"easeOutBounce", EaseType::easeOutBounce},   {"easeInOutBounce", EaseType::easeInOutBounce},
      {"easeInBack", EaseType::easeInBack},         {"easeOutBack", EaseType::easeOutBack},
      {"easeInOutBack", EaseType::easeInOutBack},   {"easeInElastic", EaseType::easeInElastic},
      {"easeOutElastic", EaseType::easeOutElastic}, {"easeInOutElastic", EaseType::easeInOutElastic},
  }};
  return kEntries;
}

// ---- geometry ---------------------------------------------------------------------------------

float MathUtilLite::Distance(const engine::Vector3& p1, const engine::Vector3& p2) {
  return glm::length(p1 - p2);
}
float MathUtilLite::Distance(const engine::Vector2& p1, const engine::Vector2& p2) {
  return glm::length(p1 - p2);
}
// Squared distance, which saves the square root. Compare it with a squared range: points 3 and 4
// apart on two axes give 25, where Distance gives 5.
float MathUtilLite::DistancePow(const engine::Vector3& a, const engine::Vector3& b) {
  engine::Vector3 d = a - b;
  return glm::dot(d, d);
}
float MathUtilLite::DistancePow(const engine::Vector2& a, const engine::Vector2& b) {
  engine::Vector2 d = a - b;
  return glm::dot(d, d);
}
// Height (y) is left out, so two points one above the other are at distance 0.
float MathUtilLite::DistanceXZ(const engine::Vector3& p1, const engine::Vector3& p2) {
  return Distance(engine::Vector2(p1.x, p1.z), engine::Vector2(p2.x, p2.z));
}
float MathUtilLite::DistanceXY(const engine::Vector3& p1, const engine::Vector3& p2) {
  return Distance(engine::Vector2(p1.x, p1.y), engine::Vector2(p2.x, p2.y));
}
// Degrees from -180 to 180, measured from +x towards +z. A target straight along +z gives 90, and
// two equal points give 0.
float MathUtilLite::GetAngleXZ(const engine::Vector3& from, const engine::Vector3& to) {
  return std::atan2(to.z - from.z, to.x - from.x) * 180.0f / kPi;
}
float MathUtilLite::GetAngleXY(const engine::Vector3& from, const engine::Vector3& to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / kPi;
}

// Scales the vector in place and returns the length it had before. A zero vector is left as it is,
// which avoids dividing by zero, and 0 is returned.
float MathUtilLite::Normalize(engine::Vector3& v) {
  float length = glm::length(v);
  if (length > 0) v /= length;
  return length;
}

engine::Vector3 MathUtilLite::TryToMoveToPosWithSpeed(const engine::Vector3& dest,
                                                      const engine::Vector3& cur, float speed,
                                                      float time, bool& isarrive) {
  engine::Vector3 direction = dest - cur;
  float step = speed * time;
  // Turns direction into a unit vector as well as giving the distance, so it must come before the
  // step below uses direction.
  float distance = Normalize(direction);
  // With 10 to go, speed 4 and time 0.5, the step is 2 and the point moves by 2. With 2 or less to
  // go it lands exactly on dest, so it does not overshoot. Starting at dest counts as arrived,
  // even with a zero step.
  if (distance > step) {
    isarrive = false;
    return cur + direction * step;
  }
  isarrive = true;
  return dest;
}

// The comparison is strict: a difference equal to e is not equal, and with e at 0 nothing matches.
bool MathUtilLite::IsEqualFloat(float a, float b, float e) { return std::fabs(a - b) < e; }

// Tests each axis by itself, so the tolerance is a box and not a sphere: being 0.9 e off on all
// three axes passes, though the distance is about 1.56 e.
bool MathUtilLite::IsEqualVector3(const engine::Vector3& a, const engine::Vector3& b, float e) {
  return IsEqualFloat(a.x, b.x, e) && IsEqualFloat(a.y, b.y, e) && IsEqualFloat(a.z, b.z, e);
}

void MathUtilLite::SetChildIndexInParent(engine::Transform* parent, engine::Transform* child,
                                         int index) {
  // A negative index returns before the move, so the child keeps its present parent too.
  if (index < 0 || !engine::Alive(child)) return;
  child->SetParent(parent, true);
  // Clamped against the children counted after the move.
  Tavek::SetGameObjectChildOrder(child, index);
}

// For a probability of 0.25 the drawn value must exceed 0.75. The test is strict, so a probability
// of 0 would need a value above 1.
bool MathUtilLite::Guess(float probability) {
  return engine::Random::Global().Value() > 1.0f - probability;
}

// ---- time stamps ------------------------------------------------------------------------------

int64_t MathUtilLite::GetTimeStamp() { return engine::Engine::Get().clock().UtcNowMs(); }

int64_t MathUtilLite::GetTimeStamp(int year, int month, int day, int hour, int minute, int second,
                                   int millisecond) {
  return engine::MsFromCivil(engine::CivilTime{year, month, day, hour, minute, second, millisecond});
}

// The day is the current UTC day, which near midnight can differ from the player's local one. The
// clock is read once, so year, month and day belong together.
int64_t MathUtilLite::GetTodayTimeStamp(int hour, int minute, int second, int millisecond) {
  engine::CivilTime today = engine::Engine::Get().clock().UtcNow();
  return GetTimeStamp(today.year, today.month, today.day, hour, minute, second, millisecond);
}

// ---- colours and text -------------------------------------------------------------------------

namespace {
// rgb holds red in the high byte and blue in the low one, with no alpha. Names must be lower case,
// because Color16ToColor lowers the text before it compares.
struct NamedColour {
  std::string_view name;
  uint32_t rgb;
};
// The colour names that colour text may use.
constexpr NamedColour kColourNames[] = {
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},  {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
};

engine::Color FromBytes(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// Clamping keeps the result within 0 to 255, so it always fits two hex digits. Halves round up:
// 0.5 becomes 127.5 and then 128.
int ToByte(float c) { return static_cast<int>(std::lround(engine::Mathf::Clamp01(c) * 255.0f)); }
}  // namespace

// Takes #RRGGBB, #RRGGBBAA or a colour name in any case. Anything else, empty text included, gives
// a colour with all four parts 0; a named black differs from that by its full alpha.
engine::Color MathUtilLite::Color16ToColor(std::string_view text) {
  const engine::Color none(0, 0, 0, 0);
  if (!text.empty() && text[0] == '#') {
    std::string_view digits = text.substr(1);
    // Eight digits fill the 32 bits of value exactly, so the length is checked before any digit is
    // shifted in.
    if (digits.size() != 6 && digits.size() != 8) return none;
    uint32_t value = 0;
    for (char c : digits) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return none;
      value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                     ? c - '0'
                                                     : std::tolower(c) - 'a' + 10);
    }
    // Six digits get an opaque alpha byte, which lets both forms share the unpacking below:
    // #FF8000 becomes 0xFF8000FF, read as red 255, green 128, blue 0, alpha 255.
    if (digits.size() == 6) value = value << 8 | 0xFF;
    return FromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
  }
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const NamedColour& named : kColourNames)
    if (named.name == lower)
      return FromBytes(named.rgb >> 16, named.rgb >> 8 & 0xFF, named.rgb & 0xFF, 0xFF);
  return none;
}

// Writes neither alpha nor a leading #, so the text needs a # in front before Color16ToColor can
// read it. Red 1, green 0.5, blue 0 gives FF8000.
std::string MathUtilLite::ColorToColor16(const engine::Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string MathUtilLite::FormatNum(int num) {
  // Divided in single precision, as the amounts are shown.
  const float n = static_cast<float>(num);
  // Largest unit first, since a billion also passes the smaller tests. The limits are strict: 1000
  // stays "1000", 1500 gives "1.5K" and 2500000 gives "2.5M". Negative numbers fall through and
  // are written in full.
  if (num > 1000000000) return fmt::format("{:.1f}B", n / 1000000000.0f);
  if (num > 1000000) return fmt::format("{:.1f}M", n / 1000000.0f);
  if (num > 1000) return fmt::format("{:.1f}K", n / 1000.0f);
  return std::to_string(num);
}

// Minutes are not carried into hours: 75 gives "01:15" and 3725 gives "62:05".
std::string MathUtilLite::FormatTime(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// ---- easing -----------------------------------------------------------------------------------
// Penner's equations in start/end/normalised-time form: c = end - start.

float MathUtilLite::GetEaseValue(EaseType easeType, float start, float end, float value) {
  switch (easeType) {
    case EaseType::easeInQuad: return easeInQuad(start, end, value);
    case EaseType::easeOutQuad: return easeOutQuad(start, end, value);
    case EaseType::easeInOutQuad: return easeInOutQuad(start, end, value);
    case EaseType::easeInCubic: return easeInCubic(start, end, value);
    case EaseType::easeOutCubic: return easeOutCubic(start, end, value);
    case EaseType::easeInOutCubic: return easeInOutCubic(start, end, value);
    case EaseType::easeInQuart: return easeInQuart(start, end, value);
    case EaseType::easeOutQuart: return easeOutQuart(start, end, value);
    case EaseType::easeInOutQuart: return easeInOutQuart(start, end, value);
    case EaseType::easeInQuint: return easeInQuint(start, end, value);
    case EaseType::easeOutQuint: return easeOutQuint(start, end, value);
    case EaseType::easeInOutQuint: return easeInOutQuint(start, end, value);
    case EaseType::easeInSine: return easeInSine(start, end, value);
    case EaseType::easeOutSine: return easeOutSine(start, end, value);
    case EaseType::easeInOutSine: return easeInOutSine(start, end, value);
    case EaseType::easeInExpo: return easeInExpo(start, end, value);
    case EaseType::easeOutExpo: return easeOutExpo(start, end, value);
    case EaseType::easeInOutExpo: return easeInOutExpo(start, end, value);
    case EaseType::easeInCirc: return easeInCirc(start, end, value);
    case EaseType::easeOutCirc: return easeOutCirc(start, end, value);
    case EaseType::easeInOutCirc: return easeInOutCirc(start, end, value);
    case EaseType::linear: return linear(start, end, value);
    case EaseType::spring: return spring(start, end, value);
    case EaseType::easeInBounce: return easeInBounce(start, end, value);
    case EaseType::easeOutBounce: return easeOutBounce(start, end, value);
    case EaseType::easeInOutBounce: return easeInOutBounce(start, end, value);
    case EaseType::easeInBack: return easeInBack(start, end, value);
    case EaseType::easeOutBack: return easeOutBack(start, end, value);
    case EaseType::easeInOutBack: return easeInOutBack(start, end, value);
    case EaseType::easeInElastic: return easeInElastic(start, end, value);
    case EaseType::easeOutElastic: return easeOutElastic(start, end, value);
    case EaseType::easeInOutElastic: return easeInOutElastic(start, end, value);
  }
  // Reached only by a value that matches no case; it returns 0, not start.
  return 0;
}

float MathUtilLite::linear(float start, float end, float value) {
  return engine::Mathf::Lerp(start, end, value);
}

// Turns the short way round between two angles in degrees. From 350 to 10 the difference is -340,
// so it moves up by 20 and ends at 370; from 10 to 350 it ends at -10. The result is not wrapped
// back into 0 to 360. A difference of exactly 180 goes the direct way.
float MathUtilLite::clerp(float start, float end, float value) {
  const float d = end - start;
  if (d < -180.0f) return start + (360.0f - start + end) * value;
  if (d > 180.0f) return start - (360.0f - end + start) * value;
  return start + d * value;
}

float MathUtilLite::spring(float start, float end, float value) {
  // The clamp matters for pow below: past 1 the base would be negative, and a fractional exponent
  // then gives NaN. At 0 the factor f is 0 and at 1 it is 1, so both ends are met.
  const float t = engine::Mathf::Clamp01(value);
  const float f = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                  (1.0f + 1.2f * (1.0f - t));
  return start + (end - start) * f;
}

// Slow at first: from 10 to 20, half the time gives 12.5, where easeOutQuad gives 17.5.
float MathUtilLite::easeInQuad(float start, float end, float t) {
  return (end - start) * t * t + start;
}
float MathUtilLite::easeOutQuad(float start, float end, float t) {
  return -(end - start) * t * (t - 2) + start;
}
float MathUtilLite::easeInOutQuad(float start, float end, float t) {
  const float c = end - start;
  // Time now runs from 0 to 2, and each half of the curve covers half the change. At the middle t
  // is 1, the second branch shifts it to 0, and the result is start plus c / 2, where the first
  // half ends.
  t /= 0.5f;
  if (t < 1) return c / 2 * t * t + start;
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + start;
}

float MathUtilLite::easeInCubic(float start, float end, float t) {
  return (end - start) * t * t * t + start;
}
float MathUtilLite::easeOutCubic(float start, float end, float t) {
  // Time now runs from -1 to 0, so its cube plus one climbs from 0 to 1 and flattens out at the
  // end.
  t -= 1;
  return (end - start) * (t * t * t + 1) + start;
}
float MathUtilLite::easeInOutCubic(float start, float end, float t) {
  const float c = end - start;
  t /= 0.5f;
  if (t < 1) return c / 2 * t * t * t + start;
  // Shifts the second half to -1 to 0. At the middle the cube is -1, which makes the bracket 1 and
  // the result start plus c / 2.
  t -= 2;
  return c / 2 * (t * t * t + 2) + start;
}

float MathUtilLite::easeInQuart(float start, float end, float t) {
  return (end - start) * t * t * t * t + start;
}
float MathUtilLite::easeOutQuart(float start, float end, float t) {
  t -= 1;
  // An even power is positive on -1 to 0, so the sign is turned here, unlike in the cubic and
  // quintic versions: the factor is 1 minus t to the fourth.
  return -(end - start) * (t * t * t * t - 1) + start;
}
float MathUtilLite::easeInOutQuart(float start, float end, float t) {
  const float c = end - start;
  t /= 0.5f;
  if (t < 1) return c / 2 * t * t * t * t + start;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + start;
}

float MathUtilLite::easeInQuint(float start, float end, float t) {
  return (end - start) * t * t * t * t * t + start;
}
float MathUtilLite::easeOutQuint(float start, float end, float t) {
  t -= 1;
  return (end - start) * (t * t * t * t * t + 1) + start;
}
float MathUtilLite::easeInOutQuint(float start, float end, float t) {
  const float c = end - start;
  t /= 0.5f;
  if (t < 1) return c / 2 * t * t * t * t * t + start;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + start;
}

float MathUtilLite::easeInSine(float start, float end, float t) {
  const float c = end - start;
  // A quarter of a cosine wave: at 0 the two c terms cancel, and at 1 the cosine is about 0, which
  // leaves the full change.
  return -c * std::cos(t * (kPi / 2)) + c + start;
}
float MathUtilLite::easeOutSine(float start, float end, float t) {
  return (end - start) * std::sin(t * (kPi / 2)) + start;
}
float MathUtilLite::easeInOutSine(float start, float end, float t) {
  return -(end - start) / 2 * (std::cos(kPi * t) - 1) + start;
}

float MathUtilLite::easeInExpo(float start, float end, float t) {
  // The power is 2 to the -10 at time 0, so the curve begins about a thousandth of the change past
  // start; from 0 to 1024 it begins at 1. It meets end exactly.
  return (end - start) * std::pow(2.0f, 10 * (t - 1)) + start;
}
float MathUtilLite::easeOutExpo(float start, float end, float t) {
  return (end - start) * (-std::pow(2.0f, -10 * t) + 1) + start;
}
float MathUtilLite::easeInOutExpo(float start, float end, float t) {
  const float c = end - start;
  t /= 0.5f;
  if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + start;
  t -= 1;
  return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + start;
}

float MathUtilLite::easeInCirc(float start, float end, float t) {
  // Time must stay within -1 to 1, or the square root is of a negative number and gives NaN. From
  // 0 to 10 at time 0.6, the root is 0.8 and the result 2.
  return -(end - start) * (std::sqrt(1 - t * t) - 1) + start;
}
float MathUtilLite::easeOutCirc(float start, float end, float t) {
  t -= 1;
  return (end - start) * std::sqrt(1 - t * t) + start;
}
float MathUtilLite::easeInOutCirc(float start, float end, float t) {
  const float c = end - start;
  t /= 0.5f;
  if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + start;
  t -= 2;
  return c / 2 * (std::sqrt(1 - t * t) + 1) + start;
}

// Four parabolas in a row, so the limits must be tested in rising order. Each time shift centres
// an arc on its lowest point, and the added constant lifts it so that both its edges reach the
// full change: in the second arc the edges give 0.25 + 0.75 = 1. That is why the arcs join and the
// curve ends on end.
float MathUtilLite::easeOutBounce(float start, float end, float t) {
  const float c = end - start;
  if (t < 1 / 2.75f) return c * (7.5625f * t * t) + start;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return c * (7.5625f * t * t + 0.75f) + start;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c * (7.5625f * t * t + 0.9375f) + start;
  }
  t -= 2.625f / 2.75f;
  return c * (7.5625f * t * t + 0.984375f) + start;
}
float MathUtilLite::easeInBounce(float start, float end, float t) {
  const float c = end - start;
  // The outward bounce played backwards and taken from the change. It is called with start 0, so
  // that start is added only once, here.
  return c - easeOutBounce(0, c, 1 - t) + start;
}
float MathUtilLite::easeInOutBounce(float start, float end, float t) {
  const float c = end - start;
  // Each half plays a whole bounce at double speed and half height; the second one is lifted by
  // half the change.
  if (t < 0.5f) return easeInBounce(0, c, t * 2) * 0.5f + start;
  return easeOutBounce(0, c, t * 2 - 1) * 0.5f + c * 0.5f + start;
}

namespace {
constexpr float kBack = 1.70158f;
}

// Dips before it rises: around time 0.42 the value lies about a tenth of the change on the far
// side of start. easeOutBack passes end by as much, so results are not confined to start and end.
float MathUtilLite::easeInBack(float start, float end, float t) {
  return (end - start) * t * t * ((kBack + 1) * t - kBack) + start;
}
float MathUtilLite::easeOutBack(float start, float end, float t) {
  t -= 1;
  return (end - start) * (t * t * ((kBack + 1) * t + kBack) + 1) + start;
}
float MathUtilLite::easeInOutBack(float start, float end, float t) {
  const float c = end - start;
  // Each half covers only half the change, so a larger factor is used; the overshoot comes to
  // about a tenth of the whole change again.
  const float s = kBack * 1.525f;
  t /= 0.5f;
  if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + start;
  t -= 2;
  return c / 2 * (t * t * ((s + 1) * t + s) + 2) + start;
}

namespace {
// Elastic curves: period 0.3, amplitude the change, a quarter-period phase offset.
constexpr float kPeriod = 0.3f;
constexpr float kPhase = kPeriod / 4;
// The phase offset makes Wave(0) equal -1. In easeOutElastic this cancels the added c at time 0,
// and in easeInElastic it gives the full change at time 1.
float Wave(float t) { return std::sin((t - kPhase) * (2 * kPi) / kPeriod); }
}  // namespace

// Gives a fading swing around 0 to add to a value, not a path from start to end. At 0.075, a
// quarter period, it is about 0.59 of the amplitude. The wave is not at zero when value is 1, so
// that end is returned as 0 outright.
float MathUtilLite::punch(float amplitude, float value) {
  if (value == 0 || value == 1) return 0;
  return amplitude * std::pow(2.0f, -10 * value) * std::sin(value * (2 * kPi) / kPeriod);
}

float MathUtilLite::easeInElastic(float start, float end, float t) {
  const float c = end - start;
  // Both ends are returned outright, because the decaying wave still leaves a small remainder at
  // the far end of its range.
  if (t == 0) return start;
  if (t == 1) return start + c;
  t -= 1;
  return -(c * std::pow(2.0f, 10 * t) * Wave(t)) + start;
}
float MathUtilLite::easeOutElastic(float start, float end, float t) {
  const float c = end - start;
  if (t == 0) return start;
  if (t == 1) return start + c;
  return c * std::pow(2.0f, -10 * t) * Wave(t) + c + start;
}
float MathUtilLite::easeInOutElastic(float start, float end, float t) {
  const float c = end - start;
  if (t == 0) return start;
  t /= 0.5f;
  // Time has been doubled, so 2 is the end. Halving and doubling are exact in floating point,
  // which lets an input of 1 match.
  if (t == 2) return start + c;
  t -= 1;
  if (t < 0) return -0.5f * (c * std::pow(2.0f, 10 * t) * Wave(t)) + start;
  // At the middle the wave is -1, so this gives c minus half of c, the same point that the branch
  // above approaches.
  return c * std::pow(2.0f, -10 * t) * Wave(t) * 0.5f + c + start;
}

engine::Vector2 MathUtilLite::ProjectToScreen(const engine::Camera* camera, const engine::Vector3& point) {
  // Without a camera the result is (0, 0), which a caller cannot tell from a point projected
  // there.
  if (!camera) return {0, 0};
  engine::Vector3 s = camera->WorldToScreenPoint(point);
  return {s.x, s.y};
}
