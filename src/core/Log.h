/*
 * Passes log lines on by level; the template overloads build the text with fmt first and hand it
 * to the plain call of the same name.
 */
#pragma once
// The game's log: Debug, Warn and Error lines on the platform log, nothing more.
#include <fmt/format.h>

#include <string_view>
#include <utility>

class Log {
 public:
  static void Debug(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);

  // Requiring A0 keeps a lone message out of the template, so braces in it are not parsed as a
  // format.
  template <class A0, class... A>
  static void Debug(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Debug(std::string_view(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...)));
  }
  template <class A0, class... A>
  static void Warn(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Warn(std::string_view(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...)));
  }
  template <class A0, class... A>
  static void Error(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Error(std::string_view(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...)));
  }
};
