/*
 * Types a text into a label, a little more on each fixed step. Play prepares the characters, the
 * indent and the pace for a voice clip, then starts Typing, which rebuilds the visible text from a
 * running position, waits for the sound to end, removes the audio source and calls back. Stop ends
 * the routine, so a stopped text does not reach the callback.
 */
#include "ui/TrendsText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
constexpr const char* kFullWidthSpace = "\u3000";

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> chars;
  for (unsigned char c : text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character: in C3 A9 the first byte opens an
    // entry and the second joins it.
    if (chars.empty() || (c & 0xC0) != 0x80)
      chars.emplace_back(1, static_cast<char>(c));
    else
      chars.back().push_back(static_cast<char>(c));
  }
  return chars;
}

bool CostsNoTime(const std::string& c) { return c == "\n" || c == " " || c == kFullWidthSpace; }
}  // namespace

void TrendsText::Awake() {
  if (!m_Conetnt) m_Conetnt = GetComponent<engine::Text>();
}

void TrendsText::OnEnable() {
  if (m_Enable) Play();
}

void TrendsText::Play(const std::string& text) {
  // Drops a clip left by an earlier call, so this text isn't timed to it.
  m_AudioClip.reset();
  m_Text = text;
  Play();
}

void TrendsText::Play(const std::string& text, std::shared_ptr<engine::AudioClip> clip) {
  m_Text = text;
  m_AudioClip = std::move(clip);
  Play();
}

void TrendsText::Play() {
  suspend = false;
  std::string text = m_Text;
  if (m_TextIndent > 0) {
    std::string indent;
    for (unsigned i = 0; i < m_TextIndent; ++i) indent += kFullWidthSpace;
    text = indent;
    for (char c : m_Text) {
      text.push_back(c);
      if (c == '\n') text += indent;
    }
  }
  m_Text_Char = SplitCharacters(text);
  if (m_AudioClip) {
    engine::AudioSource* source = m_AudioSource.get();
    if (!source) source = gameObject()->GetOrAddComponent<engine::AudioSource>();
    m_AudioSource = source;
    source->SetClip(m_AudioClip);
    // Typing ends with the sound; a clip without length leaves the pace as it was.
    if (m_AudioClip->length() > 0)
      m_ShowSpeed = static_cast<float>(m_Text_Char.size()) / m_AudioClip->length();
  }
  // A second Play while one types starts a second typing beside it.
  StartRoutine(Typing());
}

void TrendsText::Stop() { StopAllRoutines(); }

engine::Routine TrendsText::Typing() {
  if (engine::Text* label = m_Conetnt.get()) label->SetText("");
  co_await engine::NextFrame();
  if (engine::AudioSource* source = m_AudioSource.get()) source->Play();
  // A copy, because a later Play replaces m_Text_Char while this routine may still run.
  const std::vector<std::string> chars = m_Text_Char;
  const float n = static_cast<float>(chars.size());
  float p = 0;
  while (p <= n) {
    co_await engine::WaitForFixedUpdate();
    if (suspend) continue;
    p += engine::Time::fixedDeltaTime() * m_ShowSpeed;
    std::string shown;
    for (size_t i = 0; i < chars.size(); ++i) {
      // With p at 2.5, entries 0 to 2 show. If entry 3 is a space, it shows too and p becomes 3.5,
      // so a letter at entry 4 ends the loop.
      if (static_cast<float>(i) > p) {
        if (!CostsNoTime(chars[i])) break;
        p += 1;
      }
      shown += chars[i];
    }
    if (engine::Text* label = m_Conetnt.get()) label->SetText(shown);
  }
  while (m_AudioSource && m_AudioSource->isPlaying()) co_await engine::WaitForFixedUpdate();
  if (engine::AudioSource* source = m_AudioSource.get()) engine::Destroy(source);
  co_await engine::NextFrame();
  m_AudioSource.reset();
  if (CallBackEnable) m_FinishCallBack.Invoke();
}
