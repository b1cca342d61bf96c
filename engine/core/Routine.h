#pragma once
// Routines: C++20 coroutines stepped by the engine, started on a Behaviour.
//
//   engine::Routine Blink() { for (;;) { Toggle(); co_await engine::WaitForSeconds(0.5f); } }
//   StartRoutine(Blink(), "Blink");
//
// Start routines from member functions (or free functions taking arguments by value): a routine
// made from a temporary lambda would outlive the lambda's captures.
//
// GCC 12 may destroy a temporary of a co_await expression twice when it owns something (a
// lambda capturing a shared_ptr or a Ref, say). Give WaitUntil/WaitWhile lambdas that capture
// only plain pointers or values, or build the predicate in a local variable first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;         // Seconds / SecondsRealtime
  int64_t frame = 0;        // frame in which the wait began (or is due, for EndOfFrame)
  int64_t fixedStep = 0;    // fixed step after which it resumes
  std::function<bool()> predicate;
  bool resumeWhen = true;   // Until: resume when predicate() == resumeWhen
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitState wait;
    Handle child{};
    Handle parent{};
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        Handle p = h.promise().parent;
        if (p) {
          p.promise().child = {};
          return p;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it as a child until it finishes.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    h_.promise().parent = parent;
    parent.promise().child = h_;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_{};
};

namespace detail {
void BeginWait(WaitState& w, WaitKind kind, double seconds);
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate = {};
  bool resumeWhen = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    BeginWait(w, kind, seconds);
    w.predicate = std::move(predicate);
    w.resumeWhen = resumeWhen;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// Resumes once this many seconds of scaled time have passed (never while time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitKind::Seconds, s}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {WaitKind::SecondsRealtime, s}; }
// Resumes at the end of this frame, after LateUpdate.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }
// Resumes after the next fixed step (or the current one, when awaited inside FixedUpdate).
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedStep}; }
// Polled once a frame after Update, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) {
  return {WaitKind::Until, 0, std::move(p), true};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> p) {
  return {WaitKind::Until, 0, std::move(p), false};
}

// Identifies a started routine; a default handle names none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
